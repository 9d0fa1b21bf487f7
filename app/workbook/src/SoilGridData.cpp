/*
 * Fills a grid with one row per soil of a document. The constructor creates the columns, then
 * connects to the signals and loads the rows, which are the document's items that are Soils, in
 * the document's order. A changed, created or destroyed soil rebuilds the whole list from the
 * document and then tells the grid, while such signals about other items are ignored. The document
 * is held weakly, so a load after it has gone leaves the table empty.
 */
#include <workbook/SoilGridData.h>

#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/Units.h>
#include <soils/CohesiveSoil.h>
#include <soils/SoilsDLL.h>

namespace Morrowfell {

SoilGridData::SoilGridData(TMfGrid* grid, std::weak_ptr<const BaseDocument> document)
    : GridData<Soil>(grid), document(document) {
  const Module& core = MorrowfellDLL::Instance();
  const Module& soils = SoilsDLL::Instance();
  GridCategory* general = grid->CreateCategory(0, core.LoadString(1668));
  AddTextColumn(general, core.LoadString(1669), GetTextValue(&NameInterface::Name), SetUniqueNameValue(document), true);
  AddTextColumn(general, core.LoadString(1672), GetTextValue(&TypeInterface::Type), Setter(), true);
  AddTextColumn(general, soils.LoadString(5021), GetTextValue(&Soil::Class), Setter(), true);
  AddTextColumn(general, soils.LoadString(5022), GetTextValue(&Soil::State), Setter(), true);

  GridCategory* properties = grid->CreateCategory(0, core.LoadString(1683));
  // Getter and setter are given the same unit whose name the column gets, so a number is shown and
  // read back on one scale: the dry weight is in kN_per_m3 both ways. The last argument sets
  // whether the column shows at first; the grid's header menu can change it later.
  const auto quantity = [&](int text, auto get, auto set, auto unit, bool visible) {
    AddQuantityColumn(properties, soils.LoadString(text), unit.GetUnits(), GetQuantityValue(get, unit),
                      SetQuantityValue(set, unit), visible);
  };
  quantity(5036, &Soil::DryWeight, &Soil::SetDryWeight, SIUnits::kN_per_m3, false);
  quantity(5037, &Soil::WetWeight, &Soil::SetWetWeight, SIUnits::kN_per_m3, true);
  quantity(5039, &Soil::DryDensity, &Soil::SetDryDensity, SIUnits::kg_per_m3, false);
  quantity(5040, &Soil::WetDensity, &Soil::SetWetDensity, SIUnits::kg_per_m3, false);
  AddQuantityColumn(properties, soils.LoadString(5046), "°", GetAngleValue(&Soil::PeakAngleOfShearing),
                    SetAngleValue(&Soil::SetPeakAngleOfShearing), true);
  quantity(5048, &Soil::PeakCohesion, &Soil::SetPeakCohesion, SIUnits::kPa, true);
  AddCheckColumn(properties, soils.LoadString(5027), GetFlagValue(&Soil::ClassificationFlag),
                 SetFlagValue(&Soil::SetClassificationFlag), false);

  // Rows are Soils but these properties belong to CohesiveSoil, so the accessors are told both
  // types, the derived one first.
  const auto derived = [&](int text, auto get, auto set, auto unit, bool visible) {
    AddQuantityColumn(properties, soils.LoadString(text), unit.GetUnits(), GetDerived<CohesiveSoil, Soil>(get, unit),
                      SetDerived<CohesiveSoil, Soil>(set, unit), visible);
  };
  derived(5063, &CohesiveSoil::MinimumUndrainedStrength, &CohesiveSoil::SetMinimumUndrainedStrength, SIUnits::kPa,
          true);
  derived(5065, &CohesiveSoil::UndrainedStrengthIncrease, &CohesiveSoil::SetUndrainedStrengthIncrease, SIUnits::kPa,
          true);
  derived(5064, &CohesiveSoil::MaximumUndrainedStrength, &CohesiveSoil::SetMaximumUndrainedStrength, SIUnits::kPa,
          true);
  derived(5066, &CohesiveSoil::DepthOfMinimumUndrainedStrength, &CohesiveSoil::SetDepthOfMinimumUndrainedStrength,
          SIUnits::m, false);
  derived(5068, &CohesiveSoil::UndrainedStrengthIncreaseDistance, &CohesiveSoil::SetUndrainedStrengthIncreaseDistance,
          SIUnits::m, false);
  derived(5067, &CohesiveSoil::DepthOfMaximumUndrainedStrength, &CohesiveSoil::SetDepthOfMaximumUndrainedStrength,
          SIUnits::m, false);
  derived(5070, &CohesiveSoil::UndrainedHalfStrain, &CohesiveSoil::SetUndrainedHalfStrain, FundamentalUnits::unity,
          false);

  SignalManager& hub = SignalManager::Instance();
  documentClosedConnection = hub.ConnectToDocumentClosed([this](BaseDocumentSignalPtr) { OnDocumentClosed(); });
  itemChangedConnection = hub.ConnectToItemChanged([this](ItemSignalPtr item) { OnItemChanged(item); });
  // Rows are held weakly; a soil that appears or goes is shown at once rather than at the next edit.
  itemCreatedConnection = hub.ConnectToItemCreated([this](ItemSignalPtr item) { OnItemChanged(item); });
  itemDestroyedConnection = hub.ConnectToItemDestroyed([this](ItemSignalPtr item) { OnItemDestroyed(item); });
  LoadSoils();
}

SoilGridData::~SoilGridData() = default;

void SoilGridData::LoadSoils() {
  items.clear();
  const std::shared_ptr<const BaseDocument> held = document.lock();
  if (!held) return;
  // With a borehole, a soil and a second soil in the document, two rows result; the cast drops the
  // borehole.
  for (const std::shared_ptr<Item>& item : held->Items()) {
    if (auto soil = std::dynamic_pointer_cast<Soil>(item)) items.push_back(soil);
  }
}

void SoilGridData::OnDocumentClosed() {
  items.clear();
  DataChanged();
}

// Also serves created and destroyed items. A null item fails the cast and is ignored like an item
// of another type.
void SoilGridData::OnItemChanged(const ItemSignalPtr& item) {
  if (!std::dynamic_pointer_cast<const Soil>(item)) return;
  LoadSoils();
  DataChanged();
}

// The row goes only if the document's list no longer holds the soil when this signal comes, since
// the reload reads that list.
void SoilGridData::OnItemDestroyed(const ItemSignalPtr& item) { OnItemChanged(item); }

}  // namespace Morrowfell
