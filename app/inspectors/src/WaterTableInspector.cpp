#include <inspectors/WaterTableInspector.h>

#include <pelmuir/BishopRuWaterTable.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/PelmuirDLL.h>
#include <pelmuir/SlopeFlowWaterTable.h>
#include <pelmuir/StandingWaterTable.h>

namespace Morrowfell {

namespace {

std::string PelmuirText(int id) { return PelmuirDLL::Instance().LoadString(id); }

using Length = Quantity<0, 1, 0>;

}  // namespace

WaterTableInspector::WaterTableInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : SpaceItemInspector(grid, document) {
  water_table_ = AddCategoryRow(LocationCategory(), PelmuirText(8509), 30);
}

WaterTableInspector::~WaterTableInspector() = default;

int WaterTableInspector::AddWaterTableRows(WaterTable& table) {
  const int result = AddLocationRows(table);
  WaterTable* t = &table;
  AddQuantityRow(
      water_table_, PelmuirText(8514), [t] { return t->Density(); },
      [t](const WaterTable::MassDensity& rho) { t->SetDensity(rho); });
  return result;
}

int WaterTableInspector::Visit(GroundWaterTable& table) {
  const int result = AddWaterTableRows(table);
  GroundWaterTable* t = &table;
  AddCheckRow(
      water_table_, PelmuirText(8510), [t] { return t->IsHydraulicGradientSpecified(); },
      [t](bool specified) { t->SpecifyHydraulicGradient(specified); });
  AddQuantityRow(
      water_table_, PelmuirText(8511), [t] { return t->HydraulicGradient(); },
      [t](const WaterTable::Weight& i) { t->SetHydraulicGradient(i); });
  AddCheckRow(
      water_table_, PelmuirText(8512), [t] { return t->IsHydraulicPressureSpecified(); },
      [t](bool specified) { t->SpecifyHydraulicPressure(specified); });
  AddQuantityRow(
      water_table_, PelmuirText(8513), [t] { return t->HydraulicPressure(); },
      [t](const WaterTable::Stress& u) { t->SetHydraulicPressure(u); });
  return result;
}

// Shown exactly as a ground water table, through this inspector's own visit of that kind.
int WaterTableInspector::Visit(LinearSeepageWaterTable& table) {
  return static_cast<Visitor<GroundWaterTable, int>&>(*this).Visit(table);
}

int WaterTableInspector::Visit(StandingWaterTable& table) {
  const int result = AddWaterTableRows(table);
  StandingWaterTable* t = &table;
  AddReadOnlyQuantityRow(water_table_, PelmuirText(8511), [t] { return t->HydraulicGradient(); });
  AddCheckRow(
      water_table_, PelmuirText(8515), [t] { return t->IsTidal(); }, [t](bool tidal) { t->SetTidal(tidal); });
  AddQuantityRow(
      water_table_, PelmuirText(8516), [t] { return t->SpringTidalRange(); },
      [t](const Length& r) { t->SetSpringTidalRange(r); });
  AddQuantityRow(
      water_table_, PelmuirText(8517), [t] { return t->NeapTidalRange(); },
      [t](const Length& r) { t->SetNeapTidalRange(r); });
  return result;
}

int WaterTableInspector::Visit(SlopeFlowWaterTable& table) {
  const int result = AddWaterTableRows(table);
  SlopeFlowWaterTable* t = &table;
  std::vector<std::string> flows;
  for (int id = 8525; id <= 8528; ++id) flows.push_back(PelmuirText(id));
  AddChoiceRow(
      water_table_, PelmuirText(8524), flows, [t] { return t->FlowName(); },
      [t](const std::string& name) { t->SetFlowByName(name); });
  return result;
}

int WaterTableInspector::Visit(BishopRuWaterTable& table) {
  const int result = AddWaterTableRows(table);
  BishopRuWaterTable* t = &table;
  AddQuantityRow(
      water_table_, PelmuirText(8528), [t] { return t->Ru(); }, [t](const WaterTable::Scalar& ru) { t->SetRu(ru); });
  return result;
}

}  // namespace Morrowfell
