#include <tavml/InterfaceXML.h>

#include <morrowfell/Units.h>

namespace Morrowfell::XML {

InterfaceWriter::InterfaceWriter(ObjectModel& model) : Writer(model) { SetBranch(CreateBranch(Root(), "Algorithms")); }

Writer* InterfaceWriter::Create(ObjectModel& model) { return new InterfaceWriter(model); }

int InterfaceWriter::Visit(const Eurocode7Interface& item) {
  BeginItem(item);
  return 1;
}

int InterfaceWriter::Visit(const CustomInterfaceRatios& item) {
  BeginItem(item);
  AddQuantity("CustomInterfaceRatios.frictionRatio", item.FrictionRatio());
  AddQuantity("CustomInterfaceRatios.adhesionRatio", item.AdhesionRatio());
  AddQuantity("CustomInterfaceRatios.undrainedAdhesionRatio", item.UndrainedAdhesionRatio());
  AddAngle("CustomInterfaceRatios.frictionLimit", item.FrictionLimit());
  AddQuantity("CustomInterfaceRatios.adhesionLimit", item.AdhesionLimit(), SIUnits::Pa);
  AddQuantity("CustomInterfaceRatios.undrainedAdhesionLimit", item.UndrainedAdhesionLimit(), SIUnits::Pa);
  return 1;
}

int InterfaceWriter::Visit(const CustomInterfaceValues& item) {
  BeginItem(item);
  AddAngle("CustomInterfaceValues.friction", item.Friction());
  AddQuantity("CustomInterfaceValues.adhesion", item.Adhesion(), SIUnits::Pa);
  AddQuantity("CustomInterfaceValues.undrainedAdhesion", item.UndrainedAdhesion(), SIUnits::Pa);
  return 1;
}

int InterfaceWriter::Visit(const SoilStructureInterface& item) {
  BeginItem(item);
  return 1;
}

InterfaceReader::InterfaceReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                 const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

Reader* InterfaceReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                const std::filesystem::path& path) {
  return new InterfaceReader(model, std::move(document), path);
}

std::shared_ptr<Item> InterfaceReader::CreateItem(const std::string& elementName) {
  if (elementName == "Eurocode7Interface") return std::make_shared<Eurocode7Interface>("", "");
  if (elementName == "CustomInterfaceRatios") return std::make_shared<CustomInterfaceRatios>("", "");
  if (elementName == "CustomInterfaceValues") return std::make_shared<CustomInterfaceValues>("", "");
  if (elementName == "BS8002Interface") return std::make_shared<BS8002Interface>("", "");
  if (elementName == "CIRIA104Interface") return std::make_shared<CIRIA104Interface>("", "");
  if (elementName == "CIRIAC580Interface") return std::make_shared<CIRIAC580Interface>("", "");
  if (elementName == "CP2Interface") return std::make_shared<CP2Interface>("", "");
  if (elementName == "Geoguide1Interface") return std::make_shared<Geoguide1Interface>("", "");
  if (elementName == "PilingHandbookInterface") return std::make_shared<PilingHandbookInterface>("", "");
  return Reader::CreateItem(elementName);
}

int InterfaceReader::Visit(Eurocode7Interface&) { return 1; }

int InterfaceReader::Visit(CustomInterfaceRatios& item) {
  Quantity<0, 0, 0> ratio;
  if (TrySelectQuantity("CustomInterfaceRatios.frictionRatio", ratio)) item.SetFrictionRatio(ratio);
  if (TrySelectQuantity("CustomInterfaceRatios.adhesionRatio", ratio)) item.SetAdhesionRatio(ratio);
  if (TrySelectQuantity("CustomInterfaceRatios.undrainedAdhesionRatio", ratio)) item.SetUndrainedAdhesionRatio(ratio);
  Angle angle;
  if (TrySelectAngle("CustomInterfaceRatios.frictionLimit", angle)) item.SetFrictionLimit(angle);
  Quantity<1, -1, -2> stress;
  if (TrySelectQuantity("CustomInterfaceRatios.adhesionLimit", stress)) item.SetAdhesionLimit(stress);
  if (TrySelectQuantity("CustomInterfaceRatios.undrainedAdhesionLimit", stress)) item.SetUndrainedAdhesionLimit(stress);
  return 1;
}

int InterfaceReader::Visit(CustomInterfaceValues& item) {
  Angle angle;
  if (TrySelectAngle("CustomInterfaceValues.friction", angle)) item.SetFriction(angle);
  Quantity<1, -1, -2> stress;
  if (TrySelectQuantity("CustomInterfaceValues.adhesion", stress)) item.SetAdhesion(stress);
  if (TrySelectQuantity("CustomInterfaceValues.undrainedAdhesion", stress)) item.SetUndrainedAdhesion(stress);
  return 1;
}

int InterfaceReader::Visit(SoilStructureInterface&) { return 1; }

}  // namespace Morrowfell::XML
