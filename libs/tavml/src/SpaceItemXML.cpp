#include <tavml/SpaceItemXML.h>

#include <morrowfell/Units.h>

namespace Morrowfell::XML {

SpaceItemWriter::SpaceItemWriter(ObjectModel& model) : Writer(model) {}

int SpaceItemWriter::VisitSpaceItem(const SpaceItem& item) {
  BeginItem(item);
  AddQuantity("SpaceItem.depth", item.GetDepth(), SIUnits::m);
  AddQuantity("SpaceItem.x", item.GetX(), SIUnits::m);
  AddQuantity("SpaceItem.y", item.GetY(), SIUnits::m);
  return 1;
}

SpaceItemReader::SpaceItemReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                 const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

int SpaceItemReader::VisitSpaceItem(SpaceItem& item) {
  Quantity<0, 1, 0> length;
  if (TrySelectQuantity("SpaceItem.depth", length)) item.SetDepth(length);
  if (TrySelectQuantity("SpaceItem.x", length)) item.SetX(length);
  if (TrySelectQuantity("SpaceItem.y", length)) item.SetY(length);
  return 1;
}

}  // namespace Morrowfell::XML
