/*
 * Saves boreholes and standard penetration tests to XML and restores them. The writer's
 * constructor makes a "Boreholes" branch for the output, and each Visit overload adds one item's
 * fields. On the way back, CreateItem turns an element name into a blank object and the matching
 * Visit fills it. Both directions find fields by name, so a name changed on one side must change
 * on the other.
 */
#include <tavml/BoreholeXML.h>

#include <boreholes/Layer.h>
#include <morrowfell/Units.h>

namespace Morrowfell::XML {

BoreholeWriter::BoreholeWriter(ObjectModel& model) : SpaceItemWriter(model) {
  SetBranch(CreateBranch(Root(), "Boreholes"));
}

Writer* BoreholeWriter::Create(ObjectModel& model) { return new BoreholeWriter(model); }

int BoreholeWriter::Visit(const Borehole& item) {
  VisitSpaceItem(item);
  // Layers are stored as references by name, not nested. A null layer is skipped because its name
  // is taken through the pointer.
  for (const auto& layer : item.Layers())
    if (layer) AddReference("Borehole.layer", layer->Name());
  return 1;
}

int BoreholeWriter::Visit(const StandardPenetrationTest& item) {
  BeginItem(item);
  AddQuantity("StandardPenetrationTest.depth", item.Depth(), SIUnits::m);
  AddValue("StandardPenetrationTest.blowCount", static_cast<long long>(item.BlowCount()));
  return 1;
}

BoreholeReader::BoreholeReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                               const std::filesystem::path& path)
    : SpaceItemReader(model, std::move(document), path) {}

Reader* BoreholeReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                               const std::filesystem::path& path) {
  return new BoreholeReader(model, std::move(document), path);
}

std::shared_ptr<Item> BoreholeReader::CreateItem(const std::string& elementName) {
  // Zero lengths satisfy the Borehole constructor; the item is filled later by Visit.
  const Quantity<0, 1, 0> zero;
  if (elementName == "Borehole") return std::make_shared<Borehole>("", zero, zero, zero, "");
  if (elementName == "StandardPenetrationTest") return std::make_shared<StandardPenetrationTest>("", "");
  return Reader::CreateItem(elementName);
}

int BoreholeReader::Visit(Borehole& item) {
  VisitSpaceItem(item);
  // Inserting at the current layer count appends, so the layers keep the order in which their
  // references are found.
  for (const auto& layer : FindAllReferenced<Layer>("Borehole.layer")) item.Insert(item.Layers().size(), layer);
  return 1;
}

int BoreholeReader::Visit(StandardPenetrationTest& item) {
  Quantity<0, 1, 0> depth;
  if (TrySelectQuantity("StandardPenetrationTest.depth", depth)) item.SetDepth(depth);
  unsigned blows = 0;
  if (TrySelectUnsigned("StandardPenetrationTest.blowCount", blows)) item.SetBlowCount(blows);
  return 1;
}

}  // namespace Morrowfell::XML
