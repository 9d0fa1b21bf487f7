/*
 * Runs a limit state calculation as a fixed sequence: a validation first, then actions, vertical
 * stresses, pore pressures and bearing pressure, with the factors of a design standard applied in
 * between. PreExecute logs the validation and Execute drives the steps. Stage and standard are
 * reached through weak pointers and locked when needed: a run without a stage ends in a logged
 * error, while one without a standard merely skips the factors.
 */
#include <corvale/LimitState.h>

#include "CalcTexts.h"

#include <corvale/Stage.h>
#include <corvale/Validation.h>

#include <engineering/Situation.h>
#include <scenarios/ScenariosDLL.h>
#include <standards/DesignStandard.h>
#include <vizerive/SpreadFoundation.h>

#include <utility>

namespace Morrowfell::Corvale {

namespace {

using CalcTexts::Text;

enum LimitStateText : int {
  design_options = 22502,
  vertical_stresses = 22633,
  pore_pressures = 22637,
  bearing_pressure = 22647,
};

constexpr int command_without_stage = 9533;  // scenarios: "<Calculation/>" is the command

}  // namespace

LimitState::LimitState(const std::string& name, std::weak_ptr<ConstructionStage> stage,
                       std::weak_ptr<DesignStandard> standard, bool flag, const std::string& notes)
    : Calculation(name, false, std::move(stage), std::move(standard), flag, notes) {
  Initialize();
}

void LimitState::Initialize() {}

std::string LimitState::Category() const { return Text(design_options); }

BitmapResource LimitState::CategoryImage(bool large) const { return TypeImage(large); }

// Null both when the stage has expired and when it is a ConstructionStage but not a Stage, so
// callers need to test only one result.
std::shared_ptr<Stage> LimitState::ProductStage() const { return std::dynamic_pointer_cast<Stage>(GetStage().lock()); }

std::shared_ptr<SpreadFoundation> LimitState::GetFoundation() const {
  const auto stage = ProductStage();
  return stage ? stage->FindFoundation() : nullptr;
}

std::string LimitState::FoundationName() const {
  const auto foundation = GetFoundation();
  return foundation ? foundation->Name() : std::string();
}

void LimitState::Reset() { ScenarioCommand::Reset(); }

void LimitState::Stop() {}

void LimitState::PreExecute() {
  ScenarioCommand::PreExecute();
  // The calculation goes on whatever the validation found; its findings stay in this log.
  auto validation = std::make_shared<Validation>(Name(), GetStage(), GetStandard(), "");
  validation->Schedule();
  validation->Run(true);
  LogMessage(validation->RootLog());
}

void LimitState::Execute() {
  const auto stage = ProductStage();
  if (!stage) {
    LogError(ReplaceFirst(ScenariosDLL::Instance().LoadString(command_without_stage), "<Calculation/>", Name()));
    return;
  }
  // Locked once, so the standard stays alive throughout and all three factor steps see the same
  // one. Material factors come before the actions, action factors before the stresses and
  // resistance factors after the bearing pressure.
  const auto standard = GetStandard().lock();
  if (standard) ApplyMaterialFactors(*standard, stage->DesignSituation());
  CalculateActions();
  if (standard) ApplyActionFactors(*standard, stage->DesignSituation());
  CalculateVerticalStresses();
  CalculatePorePressures();
  CalculateBearingPressure();
  if (standard) ApplyResistanceFactors(*standard, stage->DesignSituation());
}

void LimitState::ApplyMaterialFactors(const DesignStandard& /*standard*/, const Situation& /*situation*/) {}

void LimitState::CalculateVerticalStresses() { const Logger section(logs, Text(vertical_stresses)); }

void LimitState::CalculatePorePressures() { const Logger section(logs, Text(pore_pressures)); }

void LimitState::CalculateBearingPressure() { const Logger section(logs, Text(bearing_pressure)); }

}  // namespace Morrowfell::Corvale
