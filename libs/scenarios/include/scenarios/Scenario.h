#pragma once

#include <morrowfell/Item.h>
#include <platform/Resource.h>

#include <string>

namespace Morrowfell {

// A scenario of the project: a construction stage or a construction sequence.
class Scenario : public Item {
 public:
  Scenario(const std::string& name, const std::string& notes);

  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;
};

}  // namespace Morrowfell
