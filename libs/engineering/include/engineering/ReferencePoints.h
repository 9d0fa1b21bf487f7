#pragma once

#include <engineering/Classification.h>
#include <engineering/SpaceItem.h>

#include <string>

namespace Morrowfell {

// The level reference of the site.
class OrdnanceDatum : public ItemOf<OrdnanceDatum, SpaceItem, SpaceItem>, public GeometricalObject {
 public:
  OrdnanceDatum(const std::string& name, const std::string& notes);

  std::string DefaultName() const override;
  std::string Type() const override;
  std::string Category() const override;
  BitmapResource TypeImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  bool IsValid() const override;
};

// A point of interest of the site.
class ObservationPoint : public ItemOf<ObservationPoint, SpaceItem, SpaceItem>, public GeometricalObject {
 public:
  ObservationPoint(const std::string& name, const std::string& notes);

  std::string DefaultName() const override;
  std::string Type() const override;
  std::string Category() const override;
  BitmapResource TypeImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  bool IsValid() const override;
};

}  // namespace Morrowfell
