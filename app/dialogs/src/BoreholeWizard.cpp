/*
 * Shows the borehole form and builds one borehole from its answers, with a layer and a soil for
 * each row, then inserts it into the chosen construction stages. Run first offers the form the
 * soil types of the factory and the stages of the document, and calls CreateBorehole only on
 * result 1. An Error within a layer is reported and the next layer follows; other standard
 * exceptions end the creation, and Run reports them and returns 2.
 */
#include <dialogs/BoreholeWizard.h>

#include <dialogs/WizardSupport.h>

#include <boreholes/Borehole.h>
#include <boreholes/BoreholesDLL.h>
#include <boreholes/SoilLayer.h>
#include <morrowfell/Angle.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/Units.h>
#include <platform/Error.h>
#include <scenarios/ConstructionStage.h>
#include <soils/CohesiveSoil.h>
#include <soils/DrainedStrength.h>
#include <soils/Soil.h>

#include <stdexcept>

namespace Morrowfell {

namespace {

void Report(const std::exception& e) { BroadcastWizardFailure(e.what()); }

}  // namespace

BoreholeWizard::Impl::Impl(BoreholeWizard* owner) : TMfBoreholeWizard(), wizard(owner) {}

BoreholeWizard::BoreholeWizard() : impl_(std::make_shared<Impl>(this)) {}

BoreholeWizard::~BoreholeWizard() = default;

int BoreholeWizard::Run(const std::shared_ptr<BaseDocument>& document, const BaseApplication::Factory& factory) {
  auto& data = impl_->data;
  for (const auto& [name, prototype] : factory) {
    // The factory holds prototypes of many kinds; the cast picks out the soils by type, and the
    // name is kept because CreateBorehole looks the prototype up by it.
    if (dynamic_cast<const Soil*>(prototype.get())) data.soilTypes.push_back(name);
  }
  if (document) {
    for (const auto& item : document->Items()) {
      if (dynamic_cast<const ConstructionStage*>(item.get())) data.stageNames.push_back(item->Name());
    }
  }
  try {
    const int result = impl_->Execute(data);
    if (result == 1) CreateBorehole(document, factory);
    return result;
  } catch (const std::exception& e) {
    Report(e);
    return 2;
  }
}

void BoreholeWizard::CreateBorehole(const std::shared_ptr<BaseDocument>& document,
                                    const BaseApplication::Factory& factory) {
  using Length = Quantity<0, 1, 0>;
  if (!document) throw std::logic_error("BoreholeWizard::CreateBorehole");
  const auto& boreholes = BoreholesDLL::Instance();
  const auto& hub = SignalManager::Instance();
  const auto& data = impl_->data;

  const std::string notes = WizardNotes(10038);

  const auto borehole_item = document->Create(FindWizardPrototype(factory, boreholes.LoadString(8000)));
  // The reference cast throws std::bad_cast on a wrong type. It stands outside the layer loop, so
  // without a borehole no layer is made.
  auto& borehole = dynamic_cast<Borehole&>(*borehole_item);
  borehole.SetNotes(notes);

  // Depth of the top of the current layer, the sum of the thicknesses above it: layers of 2 and 3
  // put the third layer at 5.
  Length depth(0.0);
  for (const auto& row : data.layers) {
    try {
      const auto layer_item = document->Create(FindWizardPrototype(factory, boreholes.LoadString(8010)));
      const auto layer = std::dynamic_pointer_cast<SoilLayer>(layer_item);
      if (!layer) throw std::bad_cast();
      layer->SetNotes(notes);
      layer->SetThickness(Length(row.thickness));
      // The layer joins the borehole before its soil is made, so an Error in the soil leaves a
      // layer of the right thickness in place.
      Borehole::AppendLayer(borehole, layer);

      const auto soil_item = document->Create(FindWizardPrototype(factory, row.soilType));
      const auto soil = std::dynamic_pointer_cast<Soil>(soil_item);
      if (!soil) throw std::bad_cast();
      soil->SetNotes(notes);
      soil->SetStrictValidation(false);

      // Dry weight never exceeds wet weight between the two calls.
      const Soil::Weight w(row.weightDensity, SIUnits::kN_per_m3);
      try {
        // With dry 17 and wet 19, a new weight of 21 must go to wet first, and one of 15 to dry
        // first.
        if (w > soil->WetWeight()) {
          soil->SetWetWeight(w);
          soil->SetDryWeight(w);
        } else {
          soil->SetDryWeight(w);
          soil->SetWetWeight(w);
        }
      } catch (const Error& e) {
        Report(e);
      }

      soil->SetPeakDrainedStrength(
          DrainedStrength(Angle(row.angleOfShearing), Soil::Stress(row.cohesion, SIUnits::kPa)));

      // Undrained strength applies to cohesive soils alone. It is given by two points: with the
      // layer top at 3, a strength of 50, an increase of 20 and a depth increase of 4, it is 50
      // kPa at depth 3 and 70 kPa at depth 7.
      if (const auto cohesive = std::dynamic_pointer_cast<CohesiveSoil>(soil)) {
        cohesive->SetMinimumUndrainedStrength(Soil::Stress(row.undrainedStrength, SIUnits::kPa));
        cohesive->SetDepthOfMinimumUndrainedStrength(depth);
        cohesive->SetMaximumUndrainedStrength(
            Soil::Stress(row.undrainedStrength + row.undrainedStrengthIncrease, SIUnits::kPa));
        cohesive->SetDepthOfMaximumUndrainedStrength(depth + Length(row.undrainedStrengthDepthIncrease));
      }

      layer->SetSoil(soil);
    } catch (const Error& e) {
      Report(e);
    }
    // Outside the try block, so a layer that failed with an Error still moves the next one down by
    // its thickness.
    depth += Length(row.thickness);
  }

  for (const auto& name : data.stageNames) {
    const auto stage = std::dynamic_pointer_cast<ConstructionStage>(document->FindItem(name));
    // The names were read from the document just before the form opened; one that no longer gives a
    // stage is a fault of ours, not the user's.
    if (!stage) throw std::logic_error("BoreholeWizard::CreateBorehole");
    // A stage that took the borehole is announced as changed, so that what draws it shows the borehole.
    if (stage->InsertElement(std::weak_ptr<Item>(borehole_item))) hub.ItemChanged(stage);
  }

  // Selected last, when the layers and stages are complete, so that listeners find a finished
  // borehole.
  hub.ItemSelected(borehole_item);
}

}  // namespace Morrowfell
