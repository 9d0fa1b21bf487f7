#include <inspector/ItemInspector.h>

#include <engineering/EngineeringDLL.h>
#include <engineering/EngineeringDocument.h>
#include <engineering/ReferencePoints.h>
#include <engineering/SpaceItem.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>
#include <morrowfell/MorrowfellDLL.h>

namespace Morrowfell {

namespace {

std::string CoreText(int id) { return MorrowfellDLL::Instance().LoadString(id); }
std::string EngineeringText(int id) { return EngineeringDLL::Instance().LoadString(id); }

}  // namespace

// ---- ItemInspector ----

void ItemInspector::CollectOtherItemNames::operator()(const std::shared_ptr<Item>& item) const {
  if (item && item->Name() != name_) names_.push_back(item->Name());
}

ItemInspector::ItemInspector(TMfVerticalGrid& grid, const BaseDocument& document) : Inspector(grid, document) {
  general_ = AddSubCategoryRow(nullptr, CoreText(1668), 24);
  second_ = AddSubCategoryRow(nullptr, CoreText(1697), 48);
  third_ = AddSubCategoryRow(nullptr, CoreText(1698), 29);
  fourth_ = AddSubCategoryRow(nullptr, CoreText(1696), 25);
}

ItemInspector::~ItemInspector() = default;

std::vector<std::string>& ItemInspector::OtherItemNames() {
  static std::vector<std::string> names;
  return names;
}

int ItemInspector::InspectItem(Item& item) {
  std::vector<std::string>& others = OtherItemNames();
  others.clear();
  const CollectOtherItemNames collect(item.Name(), others);
  for (const std::shared_ptr<Item>& each : Document().Items()) collect(each);

  Item* inspected = &item;
  AddTextRow(
      general_, CoreText(1669), [inspected] { return inspected->Name(); },
      [inspected](const std::string& name) { inspected->UniqueRename(name, OtherItemNames()); });
  AddReadOnlyTextRow(general_, CoreText(1672), [inspected] { return inspected->Type(); });
  const std::string kind = item.Kind();
  const std::string category = item.Category();
  if (kind != category) {
    AddReadOnlyTextRow(general_, CoreText(1671), [inspected] { return inspected->Category(); });
  }
  AddReadOnlyTextRow(general_, CoreText(1670), [inspected] { return inspected->Kind(); });
  AddMemoRow(
      general_, CoreText(1673), [inspected] { return inspected->Notes(); },
      [inspected](const std::string& notes) { inspected->SetNotes(notes); });
  AddLinkRow(fourth_, CoreText(1507), [] { return CoreText(1500); });
  Grid().CollapseRow(third_);
  Grid().CollapseRow(fourth_);
  return 1;
}

// ---- SpaceItemInspector ----

SpaceItemInspector::SpaceItemInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : ItemInspector(grid, document) {
  location_ = AddCategoryRow(GeneralCategory(), CoreText(1683), 27);
}

SpaceItemInspector::~SpaceItemInspector() = default;

int SpaceItemInspector::AddLocationRows(SpaceItem& item) {
  const int result = InspectItem(item);
  SpaceItem* inspected = &item;
  x_row_ = AddQuantityRow(
      location_, EngineeringText(2575), [inspected] { return inspected->GetX(); },
      [inspected](const SpaceItem::Length& x) { inspected->SetX(x); });
  y_row_ = AddQuantityRow(
      location_, EngineeringText(2576), [inspected] { return inspected->GetY(); },
      [inspected](const SpaceItem::Length& y) { inspected->SetY(y); });
  AddQuantityRow(
      location_, EngineeringText(2573), [inspected] { return inspected->GetDepth(); },
      [inspected](const SpaceItem::Length& depth) { inspected->SetDepth(depth); });
  // The level is read and written against the site datum of the moment, so a datum changed while the
  // item is inspected neither shows a stale level nor stores a wrong depth.
  const auto& document = dynamic_cast<const EngineeringDocument&>(Document());
  const EngineeringDocument* site = &document;
  AddQuantityRow(
      location_, EngineeringText(2574), [inspected, site] { return site->SiteDatum() - inspected->GetDepth(); },
      [inspected, site](const SpaceItem::Length& level) { inspected->SetLevel(level, site->SiteDatum()); });
  return result;
}

void SpaceItemInspector::SetRowVisible(bool visible) {
  if (x_row_) Grid().SetRowVisible(x_row_, visible);
  if (y_row_) Grid().SetRowVisible(y_row_, visible);
}

// ---- ReferencePointInspector ----

ReferencePointInspector::ReferencePointInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : SpaceItemInspector(grid, document) {}

ReferencePointInspector::~ReferencePointInspector() = default;

int ReferencePointInspector::Visit(OrdnanceDatum& datum) {
  const int result = AddLocationRows(datum);
  SetRowVisible(false);
  return result;
}

int ReferencePointInspector::Visit(ObservationPoint& point) { return AddLocationRows(point); }

// ---- CommonItemInspector ----

CommonItemInspector::CommonItemInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : SpaceItemInspector(grid, document) {}

CommonItemInspector::~CommonItemInspector() = default;

int CommonItemInspector::Visit(BaseVisitable<int>& visitable) {
  if (auto* space_item = dynamic_cast<SpaceItem*>(&visitable)) return AddLocationRows(*space_item);
  if (auto* item = dynamic_cast<Item*>(&visitable)) {
    Grid().SetRowVisible(LocationCategory(), false);
    return InspectItem(*item);
  }
  return 0;
}

}  // namespace Morrowfell
