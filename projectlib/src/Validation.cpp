/*
 * Checks a construction stage before it is calculated and logs what it finds as errors or
 * warnings. Execute first makes sure that the stage exists, then runs the checks one after
 * another, and each opens its own log section. The checks share no results: each fetches the stage
 * again, so it can also be called alone. They report findings to the log and return nothing.
 */
#include <corvale/Validation.h>

#include "CalcTexts.h"

#include <corvale/Stage.h>

#include <boreholes/Borehole.h>
#include <boreholes/BoreholesDLL.h>
#include <boreholes/Layer.h>
#include <morrowfell/MorrowfellDLL.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <scenarios/ScenariosDLL.h>
#include <standards/DesignStandard.h>
#include <vizerive/SpreadFoundation.h>

#include <algorithm>
#include <utility>

namespace Morrowfell::Corvale {

namespace {

using CalcTexts::Text;

// String table ids of this library's texts. Some texts hold a tag such as "<Stage/>", which
// ReplaceFirst swaps for a name before the text is logged.
enum ValidationText : int {
  description = 22568,
  ground_section = 22569,
  ground_missing = 22570,
  boreholes_section = 22573,
  borehole_missing = 22574,
  water_section = 22581,
  ground_water_above = 22582,
  standing_water_below = 22583,
  no_water_table = 22585,
  surcharges_section = 22589,
  actions_section = 22593,
  actions_missing = 22594,
  foundation_section = 22597,
  foundation_missing = 22598,
  foundation_below_borehole = 22599,
  standard_section = 22601,
  standard_missing = 22602,
};

// Texts of the other libraries used by the checks.
constexpr int borehole_without_layers = 8021;    // boreholes: "<Name/>" is the borehole
constexpr int layer_weight_not_positive = 8022;  // boreholes: "<Name/>" is the layer
constexpr int not_implemented = 1501;            // core
constexpr int command_without_stage = 9533;      // scenarios: "<Calculation/>" is the command

// Water tables are judged against formation level, depth 0.
const Quantity<0, 1, 0> formation_level{0.0};

}  // namespace

Validation::Validation(const std::string& name, std::weak_ptr<ConstructionStage> stage,
                       std::weak_ptr<DesignStandard> standard, const std::string& notes)
    : ItemOf(name, std::move(stage), std::move(standard), notes) {}

std::string Validation::DefaultName() const { return Category(); }

std::string Validation::Type() const { return Category(); }

BitmapResource Validation::TypeImage(bool large) const { return CategoryImage(large); }

std::string Validation::Description() const { return ReplaceFirst(Text(description), "<Stage/>", StageName()); }

// The result is null both when the stage has been deleted and when it is a ConstructionStage of
// another class than Stage.
std::shared_ptr<Stage> Validation::ProductStage() const { return std::dynamic_pointer_cast<Stage>(GetStage().lock()); }

// Logs an error naming this validation whenever there is no usable stage. Callers need only return
// on null, without a message of their own.
std::shared_ptr<Stage> Validation::RequireStage() {
  auto stage = ProductStage();
  if (!stage) {
    LogError(ReplaceFirst(ScenariosDLL::Instance().LoadString(command_without_stage), "<Calculation/>", Name()));
  }
  return stage;
}

void Validation::Execute() {
  // Users may delete the stage a validation names: then there is nothing to check.
  if (!RequireStage()) return;
  // The order of these calls is the order of the sections in the log. An error in one check does
  // not keep the later ones from running.
  CheckGround();
  CheckBoreholes();
  CheckPelmuir();
  CheckSurcharges();
  CheckFoundation();
  CheckActions();
  CheckDesignStandard();
}

void Validation::Stop() {}

void Validation::CheckGround() {
  // The logger must be a named local: it lives until the function returns, so the messages below
  // fall inside its section, even on an early return.
  const Logger section(logs, Text(ground_section));
  const auto stage = RequireStage();
  if (!stage) return;
  if (!stage->HasGround()) LogError(Text(ground_missing));
}

void Validation::CheckBoreholes() {
  const Logger section(logs, Text(boreholes_section));
  const auto stage = RequireStage();
  if (!stage) return;
  // The borehole examined is the one nearest to the origin of the plan, (0, 0). Other boreholes
  // are not looked at here.
  const auto borehole = stage->FindNearestBoreholeTo(Quantity<0, 1, 0>(0.0), Quantity<0, 1, 0>(0.0));
  if (!borehole) {
    LogError(Text(borehole_missing));
    return;
  }
  const auto& layers = borehole->Layers();
  if (layers.empty()) {
    LogError(ReplaceFirst(BoreholesDLL::Instance().LoadString(borehole_without_layers), "<Name/>", borehole->Name()));
  }
  // Finds the first layer whose unit weight is zero or negative, skipping null entries. With no
  // layers the search ends at once, so an empty borehole gets just the error above. Later
  // weightless layers go unreported until the first is corrected.
  const auto weightless = std::find_if(layers.begin(), layers.end(), [](const std::shared_ptr<Layer>& layer) {
    return layer && !(layer->UnitWeight() > Layer::WeightDensity(0.0));
  });
  if (weightless != layers.end()) {
    LogError(
        ReplaceFirst(BoreholesDLL::Instance().LoadString(layer_weight_not_positive), "<Name/>", (*weightless)->Name()));
  }
}

void Validation::CheckPelmuir() {
  const Logger section(logs, Text(water_section));
  const auto stage = RequireStage();
  if (!stage) return;
  // A stage without a water table is allowed, hence a warning, and the searches below then find
  // nothing.
  if (!stage->HasWaterTable()) LogWarning(Text(no_water_table));

  const auto& elements = stage->Elements();
  // Ground water must not lie above formation level, and standing water, further down, must not
  // lie below it. Each search reports the first offender by name.
  const auto above = std::find_if(elements.begin(), elements.end(), IsAboveDepth<GroundWaterTable>(formation_level));
  if (above != elements.end()) {
    LogError(ReplaceFirst(Text(ground_water_above), "<WaterTable/>", above->lock()->Name()));
  }
  const auto below = std::find_if(elements.begin(), elements.end(), IsBelowDepth<StandingWaterTable>(formation_level));
  if (below != elements.end()) {
    LogError(ReplaceFirst(Text(standing_water_below), "<WaterTable/>", below->lock()->Name()));
  }
}

void Validation::CheckSurcharges() {
  const Logger section(logs, Text(surcharges_section));
  // Surcharges are not examined in this release; the user is told so.
  LogWarning(MorrowfellDLL::Instance().LoadString(not_implemented));
}

void Validation::CheckFoundation() {
  const Logger section(logs, Text(foundation_section));
  const auto stage = RequireStage();
  if (!stage) return;
  if (!stage->HasFoundation()) {
    LogError(Text(foundation_missing));
    return;
  }
  const auto foundation = stage->FindFoundation();
  const auto borehole = stage->FindShallowestBorehole();
  // CheckBoreholes reports a stage without a borehole, so this check stays silent about it.
  if (!foundation || !borehole) return;

  // Depth grows downwards: the base lies at the foundation's depth plus its thickness, the bottom of
  // the borehole at its depth plus its length.
  const auto base = foundation->Depth() + foundation->Thickness();
  const auto bottom = borehole->Depth() + borehole->Length();
  // A foundation at 1 m that is 0.5 m thick has its base at 1.5 m, which passes for a borehole
  // from 0 to 10 m and fails for one ending at 1.2 m. A base exactly at the bottom passes.
  if (base > bottom) {
    // The text holds two tags, so the result of the first replacement goes into the second.
    std::string text = ReplaceFirst(Text(foundation_below_borehole), "<Foundation/>", foundation->Name());
    LogError(ReplaceFirst(text, "<Borehole/>", borehole->Name()));
  }
}

void Validation::CheckActions() {
  const Logger section(logs, Text(actions_section));
  const auto stage = RequireStage();
  if (!stage) return;
  if (!stage->HasAction()) LogWarning(Text(actions_missing));
}

void Validation::CheckDesignStandard() {
  const Logger section(logs, Text(standard_section));
  // This check needs no stage. A weak pointer counts as expired both when no standard was ever set
  // and when the standard has since been deleted.
  if (GetStandard().expired()) LogWarning(Text(standard_missing));
}

}  // namespace Morrowfell::Corvale
