/*
 * Builds the rows for boreholes, soil and rigid layers and standard penetration tests, and carries
 * out the edits that have to search the document. A borehole lists its layers as collapsed
 * entries, followed by a choice row that appends one more layer and has the rows rebuilt. A
 * layer's coefficients, algorithms and soil are chosen by name: the lists are filled when the rows
 * are built, and the setters at the end look the chosen name up again and pass the item to the
 * layer. InspectLayer must run before a soil layer adds its own rows, because it creates the
 * category they go into.
 */
#include <inspectors/BoreholeInspector.h>

#include <inspectors/ItemReferences.h>

#include <algorithms/AlgorithmsDLL.h>
#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/StressLimit.h>
#include <algorithms/WallFriction.h>
#include <boreholes/Borehole.h>
#include <boreholes/BoreholesDLL.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <boreholes/StandardPenetrationTest.h>
#include <engineering/EngineeringDLL.h>
#include <materials/MaterialsDLL.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>
#include <soils/Soil.h>
#include <tilvern/ActiveCoefficients.h>
#include <tilvern/AtRestCoefficients.h>
#include <tilvern/PassiveCoefficients.h>
#include <tilvern/TilvernDLL.h>

#include <algorithm>
#include <unordered_set>

namespace Morrowfell {

namespace {

std::string CoreText(int id) { return MorrowfellDLL::Instance().LoadString(id); }
std::string EngineeringText(int id) { return EngineeringDLL::Instance().LoadString(id); }
std::string BoreholesText(int id) { return BoreholesDLL::Instance().LoadString(id); }
std::string TilvernText(int id) { return TilvernDLL::Instance().LoadString(id); }
std::string AlgorithmsText(int id) { return AlgorithmsDLL::Instance().LoadString(id); }

using Length = Quantity<0, 1, 0>;

}  // namespace

const std::string BoreholeInspector::next_caption = "Next";
// The row shows this text whatever was picked last: it works as a command that appends a layer,
// not as a stored value.
const std::string BoreholeInspector::select_text = "<Select>";

BoreholeInspector::BoreholeInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : SpaceItemInspector(grid, document) {}

BoreholeInspector::~BoreholeInspector() = default;

// ---- borehole ----

int BoreholeInspector::Visit(Borehole& borehole) {
  const int result = AddLocationRows(borehole);
  Borehole* b = &borehole;
  AddReadOnlyQuantityRow(LocationCategory(), EngineeringText(2554), [b] { return b->Length(); });
  CategoryRow* layers = AddCategoryRow(LocationCategory(), BoreholesText(8009), 45);
  const Borehole::LayerList& held = borehole.Layers();
  int counter = 0;
  // The counter is passed by reference and raised by each call, which numbers the entries.
  for (const auto& layer : held) AddLayerEntry(layer, layers, counter, static_cast<int>(held.size()));

  // Every layer of the project except this borehole's own: a layer of another borehole is offered too.
  std::unordered_set<std::string> own;
  for (const auto& layer : held) {
    // A null layer has no name to collect and is skipped. The comparison goes by name, so a layer
    // elsewhere in the project that shares its name with one of this borehole's layers is left out
    // as well.
    if (layer) own.insert(layer->Name());
  }
  std::vector<std::string> options = ItemNames<Layer>(Document(), {std::string()});
  // The filter starts after the first entry, the blank handed to ItemNames, so that the blank
  // stays as the choice that does nothing. remove_if moves the kept names forward and erase cuts
  // off the rest: with the options blank, A, B, C and B already in the borehole, blank, A, C
  // remain.
  options.erase(std::remove_if(options.begin() + 1, options.end(),
                               [&own](const std::string& name) { return own.count(name) != 0; }),
                options.end());
  AddChoiceRow(
      layers, next_caption, options, [] { return select_text; },
      [this, b](const std::string& name) { AddLayerByName(b, name); });
  return result;
}

// Adds one collapsed entry for a layer, with its name as the only row. A null layer still gets an
// entry, with an empty name, so the numbering agrees with the count.
void BoreholeInspector::AddLayerEntry(const std::shared_ptr<Layer>& layer, GridRow* parent, int& counter, int count) {
  // The counter starts at zero and the caption at one: for three layers the captions end in "1 of
  // 3", "2 of 3" and "3 of 3".
  const std::string caption = BoreholesText(8008) + " " + std::to_string(counter + 1) + " of " + std::to_string(count);
  CategoryRow* entry = AddSubCategoryRow(parent, caption, 45);
  Grid().CollapseRow(entry);
  // Held weakly, so the entry does not keep a deleted layer alive; its name then reads as empty.
  std::weak_ptr<Layer> shown = layer;
  AddReadOnlyTextRow(entry, CoreText(1669), [shown] {
    auto held = shown.lock();
    return held ? held->Name() : std::string();
  });
  ++counter;
}

// Appends the named layer and rebuilds the rows, so that the new entry appears and the layer
// leaves the list of choices.
void BoreholeInspector::AddLayerByName(Borehole* borehole, const std::string& name) {
  // The blank choice ends here, with no change and no rebuild.
  if (name.empty()) return;
  const std::shared_ptr<Layer> layer = FindItemOf<Layer>(Document(), name);
  // The change is signalled only when AppendLayer reports success. shared_from_this requires the
  // borehole to be owned by a shared pointer.
  if (layer && Borehole::AppendLayer(*borehole, layer)) {
    SignalManager::Instance().ItemChanged(borehole->shared_from_this());
  }
  // Inside the grid's write of this row the rebuild waits until the write has returned; outside one it
  // runs at once and drops this inspector, so nothing of it is touched afterwards.
  Grid().RebuildInspector();
  // Thrown last, so the rows are rebuilt for an unknown name too. This line uses only the
  // arguments, a local pointer and a static caption, because the inspector itself may be gone by
  // now.
  if (!layer) throw NoSuchItemError(name, next_caption);
}

// ---- layers ----

int BoreholeInspector::InspectLayer(Layer& layer) {
  const int result = InspectItem(layer);
  // Both members are set anew for each layer. Visit(SoilLayer&) relies on layer_materials_ as soon
  // as this method returns.
  layer_materials_ = AddCategoryRow(LocationCategory(), MaterialsDLL::Instance().LoadString(3000), 32);
  layer_engineering_ = AddCategoryRow(layer_materials_, EngineeringText(2628), 34);
  Layer* l = &layer;
  AddQuantityRow(
      LocationCategory(), BoreholesText(8013), [l] { return l->Thickness(); },
      [l](const Length& t) { l->SetThickness(t); });
  AddQuantityRow(
      LocationCategory(), BoreholesText(8014), [l] { return l->Dip(); }, [l](const Angle& a) { l->SetDip(a); });
  GridRow* design = SecondCategory();
  // The blank at the head of each list offers the choice of no item. The lists are fixed when the
  // rows are built, so an item added to the project later appears only after a rebuild.
  const std::vector<std::string> none{std::string()};
  AddChoiceRow(
      design, TilvernText(5517), ItemNames<ActiveCoefficients>(Document(), none),
      [l] { return l->ActiveCoefficientsName(); },
      [this, l](const std::string& name) { SetActiveCoefficientsByName(l, name); });
  AddChoiceRow(
      design, TilvernText(5518), ItemNames<PassiveCoefficients>(Document(), none),
      [l] { return l->PassiveCoefficientsName(); },
      [this, l](const std::string& name) { SetPassiveCoefficientsByName(l, name); });
  AddChoiceRow(
      design, TilvernText(5532), ItemNames<AtRestCoefficients>(Document(), none),
      [l] { return l->AtRestCoefficientsName(); },
      [this, l](const std::string& name) { SetAtRestCoefficientsByName(l, name); });
  AddChoiceRow(
      design, AlgorithmsText(4061), ItemNames<SkinFrictionLimit>(Document(), none),
      [l] { return l->SkinFrictionLimitName(); },
      [this, l](const std::string& name) { SetSkinFrictionLimitByName(l, name); });
  AddChoiceRow(
      design, AlgorithmsText(4062), ItemNames<BearingPressureLimit>(Document(), none),
      [l] { return l->BearingPressureLimitName(); },
      [this, l](const std::string& name) { SetBearingPressureLimitByName(l, name); });
  return result;
}

int BoreholeInspector::Visit(SoilLayer& layer) {
  const int result = InspectLayer(layer);
  SoilLayer* l = &layer;
  // No blank is passed here, in contrast to the other references, because SetSoilByName requires
  // an item.
  AddChoiceRow(
      layer_materials_, BoreholesText(8018), ItemNames<Soil>(Document()), [l] { return l->SoilName(); },
      [this, l](const std::string& name) { SetSoilByName(l, name); });
  // The type is read through the layer and cannot be edited; choosing a soil is the way to change
  // it.
  AddReadOnlyTextRow(layer_materials_, CoreText(1672), [l] { return l->SoilType(); });
  AddCheckRow(
      layer_materials_, BoreholesText(8019), [l] { return l->IsFlagged(); }, [l](bool on) { l->SetFlagged(on); });
  AddCheckRow(
      layer_materials_, BoreholesText(8020), [l] { return l->IsDrained(); }, [l](bool on) { l->SetDrained(on); });
  // This is the category InspectLayer has already filled with the coefficients and limits common
  // to all layers, so these three rows follow them.
  GridRow* design = SecondCategory();
  const std::vector<std::string> none{std::string()};
  AddChoiceRow(
      design, AlgorithmsText(4140), ItemNames<AlphaAlgorithm>(Document(), none),
      [l] { return l->AlphaAlgorithmName(); },
      [this, l](const std::string& name) { SetAlphaAlgorithmByName(l, name); });
  AddChoiceRow(
      design, AlgorithmsText(4072), ItemNames<WallFriction>(Document(), none), [l] { return l->WallFrictionName(); },
      [this, l](const std::string& name) { SetWallFrictionByName(l, name); });
  AddChoiceRow(
      design, AlgorithmsText(4104), ItemNames<LateralEarthPressureCoefficient>(Document(), none),
      [l] { return l->LateralEarthPressureCoefficientName(); },
      [this, l](const std::string& name) { SetLateralEarthPressureCoefficientByName(l, name); });
  return result;
}

int BoreholeInspector::Visit(RigidLayer& layer) {
  const int result = InspectLayer(layer);
  RigidLayer* l = &layer;
  // A rigid layer gets no soil choice; its unit weight is typed in directly, in a category of its
  // own.
  CategoryRow* rigid = AddCategoryRow(GeneralCategory(), EngineeringText(2567), 38);
  AddQuantityRow(
      rigid, EngineeringText(2563), [l] { return l->UnitWeight(); },
      [l](const Layer::WeightDensity& w) { l->SetUnitWeight(w); });
  return result;
}

int BoreholeInspector::Visit(StandardPenetrationTest& test) {
  const int result = InspectItem(test);
  StandardPenetrationTest* t = &test;
  AddQuantityRow(
      LocationCategory(), EngineeringText(2573), [t] { return t->Depth(); }, [t](const Length& z) { t->SetDepth(z); });
  CategoryRow* spt = AddCategoryRow(LocationCategory(), BoreholesText(8027), 38);
  // The count is passed as an unsigned number, so the setter never receives a negative one.
  AddUnsignedRow(
      spt, BoreholesText(8028), [t] { return t->BlowCount(); }, [t](unsigned n) { t->SetBlowCount(n); });
  return result;
}

// ---- references by name ----

void BoreholeInspector::SetActiveCoefficientsByName(Layer* layer, const std::string& name) {
  // The text id is the one InspectLayer gives the row, here 5517, so the two places have to change
  // together. The same holds for the setters below and their rows. The generic lambda accepts
  // whatever pointer type the lookup hands over.
  SetReferenceByName<ActiveCoefficients>(Document(), name, TilvernText(5517),
                                         [layer](auto item) { layer->SetActiveCoefficients(item); });
}

void BoreholeInspector::SetPassiveCoefficientsByName(Layer* layer, const std::string& name) {
  SetReferenceByName<PassiveCoefficients>(Document(), name, TilvernText(5518),
                                          [layer](auto item) { layer->SetPassiveCoefficients(item); });
}

void BoreholeInspector::SetAtRestCoefficientsByName(Layer* layer, const std::string& name) {
  SetReferenceByName<AtRestCoefficients>(Document(), name, TilvernText(5532),
                                         [layer](auto item) { layer->SetAtRestCoefficients(item); });
}

void BoreholeInspector::SetSkinFrictionLimitByName(Layer* layer, const std::string& name) {
  SetReferenceByName<SkinFrictionLimit>(Document(), name, AlgorithmsText(4061),
                                        [layer](auto item) { layer->SetSkinFrictionLimit(item); });
}

void BoreholeInspector::SetBearingPressureLimitByName(Layer* layer, const std::string& name) {
  SetReferenceByName<BearingPressureLimit>(Document(), name, AlgorithmsText(4062),
                                           [layer](auto item) { layer->SetBearingPressureLimit(item); });
}

void BoreholeInspector::SetAlphaAlgorithmByName(SoilLayer* layer, const std::string& name) {
  SetReferenceByName<AlphaAlgorithm>(Document(), name, AlgorithmsText(4140),
                                     [layer](auto item) { layer->SetAlphaAlgorithm(item); });
}

void BoreholeInspector::SetWallFrictionByName(SoilLayer* layer, const std::string& name) {
  SetReferenceByName<WallFriction>(Document(), name, AlgorithmsText(4072),
                                   [layer](auto item) { layer->SetWallFriction(item); });
}

void BoreholeInspector::SetLateralEarthPressureCoefficientByName(SoilLayer* layer, const std::string& name) {
  // This reference and the two before it exist on soil layers only, hence the SoilLayer parameter;
  // their rows are added in Visit(SoilLayer&).
  SetReferenceByName<LateralEarthPressureCoefficient>(
      Document(), name, AlgorithmsText(4104), [layer](auto item) { layer->SetLateralEarthPressureCoefficient(item); });
}

void BoreholeInspector::SetSoilByName(SoilLayer* layer, const std::string& name) {
  // The lookup finishes before SetSoil is called, so if it throws, the layer keeps the soil it
  // had.
  layer->SetSoil(RequireItemOf<Soil>(Document(), name, BoreholesText(8018)));
}

}  // namespace Morrowfell
