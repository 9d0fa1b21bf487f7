/*
 * Fills a grid with one row per layer of a borehole. The constructor creates the columns in the
 * grid, pairing each with a getter and a setter, loads the rows and then listens for a closed
 * document and changed items. The borehole is held weakly: each load locks it, and one that is
 * gone gives an empty table. After the row list changes, the handlers call DataChanged so that the
 * grid counts its rows again.
 */
#include <workbook/LayerGridData.h>

#include <boreholes/BoreholesDLL.h>
#include <boreholes/SoilLayer.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/Units.h>

namespace Morrowfell {

namespace {

// Rows are plain Layers, so the soil columns need a cast; a layer that is no SoilLayer shows "-"
// here and false in the two check columns.
QVariant GetSoilNameValue(const Layer& layer) {
  const auto* soil_layer = dynamic_cast<const SoilLayer*>(&layer);
  return QString::fromStdString(soil_layer ? soil_layer->SoilName() : std::string("-"));
}

QVariant GetSoilLayerFlagValue(const Layer& layer) {
  const auto* soil_layer = dynamic_cast<const SoilLayer*>(&layer);
  return soil_layer ? soil_layer->IsFlagged() : false;
}

QVariant GetDrainedValue(const Layer& layer) {
  const auto* soil_layer = dynamic_cast<const SoilLayer*>(&layer);
  return soil_layer ? soil_layer->IsDrained() : false;
}

}  // namespace

LayerGridData::LayerGridData(TMfGrid* grid, std::weak_ptr<const Borehole> borehole,
                             std::weak_ptr<const BaseDocument> document)
    : GridData<Layer>(grid), borehole(std::move(borehole)) {
  const Module& core = MorrowfellDLL::Instance();
  const Module& boreholes = BoreholesDLL::Instance();
  GridCategory* general = grid->CreateCategory(0, core.LoadString(1668));
  AddTextColumn(general, core.LoadString(1669), GetTextValue(&NameInterface::Name), SetUniqueNameValue(document), true);
  AddTextColumn(general, core.LoadString(1672), GetTextValue(&TypeInterface::Type), Setter(), true);
  GridCategory* location = grid->CreateCategory(0, core.LoadString(1683));
  AddQuantityColumn(location, boreholes.LoadString(8013), SIUnits::m.GetUnits(),
                    GetQuantityValue(&Layer::Thickness, SIUnits::m), SetQuantityValue(&Layer::SetThickness, SIUnits::m),
                    true);
  AddQuantityColumn(location, boreholes.LoadString(8014), "°", GetAngleValue(&Layer::Dip),
                    SetAngleValue(&Layer::SetDip), true);
  AddTextColumn(location, boreholes.LoadString(8018), GetSoilNameValue, Setter(), true);
  AddCheckColumn(location, boreholes.LoadString(8019), GetSoilLayerFlagValue, &LayerGridData::SetSoilLayerFlag, true);
  AddCheckColumn(location, boreholes.LoadString(8020), GetDrainedValue, &LayerGridData::SetDrained, true);
  LoadLayers();
  documentClosedConnection =
      SignalManager::Instance().ConnectToDocumentClosed([this](BaseDocumentSignalPtr) { OnDocumentClosed(); });
  itemChangedConnection =
      SignalManager::Instance().ConnectToItemChanged([this](ItemSignalPtr item) { OnItemChanged(item); });
}

LayerGridData::~LayerGridData() = default;

void LayerGridData::LoadLayers() {
  items.clear();
  const std::shared_ptr<const Borehole> shown = borehole.lock();
  if (!shown) return;
  items.reserve(shown->Layers().size());
  for (const std::shared_ptr<Layer>& layer : shown->Layers()) items.push_back(layer);
}

void LayerGridData::OnItemChanged(const ItemSignalPtr& item) {
  const std::shared_ptr<const Borehole> shown = borehole.lock();
  // Both sides are compared as Item addresses. A signal for one of the layers does not match and
  // leaves the row list alone; the grid itself re-reads its cells on any item change.
  if (!shown || item.get() != static_cast<const Item*>(shown.get())) return;
  LoadLayers();
  DataChanged();
}

// The rows go without a look at the borehole, which something else may still keep alive.
void LayerGridData::OnDocumentClosed() {
  items.clear();
  DataChanged();
}

// A layer that is no SoilLayer is left as it is, without a message.
void LayerGridData::SetSoilLayerFlag(Layer& layer, const QVariant& value) {
  if (auto* soil_layer = dynamic_cast<SoilLayer*>(&layer)) SetFlagValue (&SoilLayer::SetFlagged)(*soil_layer, value);
}

void LayerGridData::SetDrained(Layer& layer, const QVariant& value) {
  if (auto* soil_layer = dynamic_cast<SoilLayer*>(&layer)) SetFlagValue (&SoilLayer::SetDrained)(*soil_layer, value);
}

}  // namespace Morrowfell
