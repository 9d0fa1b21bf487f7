#pragma once

#include <engineering/SpaceItem.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

// Writes the item element of a positioned item and its position; leaves the element current.
class SpaceItemWriter : public Writer {
 public:
  explicit SpaceItemWriter(ObjectModel& model);
  int VisitSpaceItem(const SpaceItem& item);
};

// Reads the position of a positioned item (each length when present).
class SpaceItemReader : public Reader {
 public:
  SpaceItemReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  int VisitSpaceItem(SpaceItem& item);
};

}  // namespace Morrowfell::XML
