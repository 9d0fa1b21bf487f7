#include <tavml/WaterTableXML.h>

#include <morrowfell/Units.h>

namespace Morrowfell::XML {

WaterTableWriter::WaterTableWriter(ObjectModel& model) : SpaceItemWriter(model) {
  SetBranch(CreateBranch(Root(), "WaterTables"));
}

Writer* WaterTableWriter::Create(ObjectModel& model) { return new WaterTableWriter(model); }

void WaterTableWriter::WriteGroundWaterTable(const GroundWaterTable& item) {
  VisitSpaceItem(item);
  AddQuantity("WaterTable.density", item.Density(), SIUnits::kg_per_m3);
  // The getters hide a stored value that is switched off; a copy with both switched on gives it,
  // so switching the flag on after reopening shows what was entered.
  GroundWaterTable stored(item);
  stored.SpecifyHydraulicGradient(true);
  stored.SpecifyHydraulicPressure(true);
  AddQuantity("GroundWaterTable.hydraulicGradient", stored.HydraulicGradient(), SIUnits::N_per_m3);
  AddQuantity("GroundWaterTable.hydraulicPressure", stored.HydraulicPressure(), SIUnits::Pa);
  AddValue("GroundWaterTable.hydraulicGradientSpecified", item.IsHydraulicGradientSpecified());
  AddValue("GroundWaterTable.hydraulicPressureSpecified", item.IsHydraulicPressureSpecified());
}

int WaterTableWriter::Visit(const GroundWaterTable& item) {
  WriteGroundWaterTable(item);
  return 1;
}

int WaterTableWriter::Visit(const LinearSeepageWaterTable& item) {
  WriteGroundWaterTable(item);
  return 1;
}

int WaterTableWriter::Visit(const StandingWaterTable& item) {
  VisitSpaceItem(item);
  AddQuantity("WaterTable.density", item.Density(), SIUnits::kg_per_m3);
  StandingWaterTable stored(item);
  stored.SetTidal(true);
  AddQuantity("StandingWaterTable.springTidalRange", stored.SpringTidalRange(), SIUnits::m);
  AddQuantity("StandingWaterTable.neapTidalRange", stored.NeapTidalRange(), SIUnits::m);
  AddValue("StandingWaterTable.tidal", item.IsTidal());
  return 1;
}

int WaterTableWriter::Visit(const BishopRuWaterTable& item) {
  VisitSpaceItem(item);
  AddQuantity("WaterTable.density", item.Density(), SIUnits::kg_per_m3);
  AddQuantity("BishopRuWaterTable.ru", item.Ru());
  return 1;
}

int WaterTableWriter::Visit(const SlopeFlowWaterTable& item) {
  VisitSpaceItem(item);
  AddQuantity("WaterTable.density", item.Density(), SIUnits::kg_per_m3);
  AddOption("SlopeFlowWaterTable.flow", item.Flow(), item.FlowName());
  return 1;
}

WaterTableReader::WaterTableReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                   const std::filesystem::path& path)
    : SpaceItemReader(model, std::move(document), path) {}

Reader* WaterTableReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                 const std::filesystem::path& path) {
  return new WaterTableReader(model, std::move(document), path);
}

std::shared_ptr<Item> WaterTableReader::CreateItem(const std::string& elementName) {
  if (elementName == "GroundWaterTable") return std::make_shared<GroundWaterTable>("", "");
  if (elementName == "StandingWaterTable") return std::make_shared<StandingWaterTable>("", "");
  if (elementName == "LinearSeepageWaterTable") return std::make_shared<LinearSeepageWaterTable>("", "");
  if (elementName == "BishopRuWaterTable") return std::make_shared<BishopRuWaterTable>("", "");
  if (elementName == "SlopeFlowWaterTable") return std::make_shared<SlopeFlowWaterTable>("", "");
  return Reader::CreateItem(elementName);
}

void WaterTableReader::ReadDensity(WaterTable& item) {
  Quantity<1, -3, 0> density;
  if (TrySelectQuantity("WaterTable.density", density)) item.SetDensity(density);
}

void WaterTableReader::ReadGroundWaterTable(GroundWaterTable& item) {
  VisitSpaceItem(item);
  ReadDensity(item);
  Quantity<1, -2, -2> gradient;
  if (TrySelectQuantity("GroundWaterTable.hydraulicGradient", gradient)) item.SetHydraulicGradient(gradient);
  Quantity<1, -1, -2> pressure;
  if (TrySelectQuantity("GroundWaterTable.hydraulicPressure", pressure)) item.SetHydraulicPressure(pressure);
  bool flag = false;
  if (TrySelectBool("GroundWaterTable.hydraulicGradientSpecified", flag)) item.SpecifyHydraulicGradient(flag);
  if (TrySelectBool("GroundWaterTable.hydraulicPressureSpecified", flag)) item.SpecifyHydraulicPressure(flag);
}

int WaterTableReader::Visit(GroundWaterTable& item) {
  ReadGroundWaterTable(item);
  return 1;
}

int WaterTableReader::Visit(LinearSeepageWaterTable& item) {
  ReadGroundWaterTable(item);
  return 1;
}

int WaterTableReader::Visit(StandingWaterTable& item) {
  VisitSpaceItem(item);
  ReadDensity(item);
  Quantity<0, 1, 0> range;
  if (TrySelectQuantity("StandingWaterTable.springTidalRange", range)) item.SetSpringTidalRange(range);
  if (TrySelectQuantity("StandingWaterTable.neapTidalRange", range)) item.SetNeapTidalRange(range);
  bool tidal = false;
  if (TrySelectBool("StandingWaterTable.tidal", tidal)) item.SetTidal(tidal);
  return 1;
}

int WaterTableReader::Visit(BishopRuWaterTable& item) {
  VisitSpaceItem(item);
  ReadDensity(item);
  Quantity<0, 0, 0> ru;
  if (TrySelectQuantity("BishopRuWaterTable.ru", ru)) item.SetRu(ru);
  return 1;
}

int WaterTableReader::Visit(SlopeFlowWaterTable& item) {
  VisitSpaceItem(item);
  ReadDensity(item);
  int flow = 0;
  if (TrySelectOption("SlopeFlowWaterTable.flow", SlopeFlowWaterTable::no_of_flows, flow))
    item.SetFlow(static_cast<unsigned>(flow));
  return 1;
}

}  // namespace Morrowfell::XML
