#include <corvale/BearingULS.h>

#include "CalcTexts.h"

#include <corvale/CorvaleDLL.h>
#include <corvale/Stage.h>

#include <actions/Action.h>
#include <actions/ActionsDLL.h>
#include <actions/Variability.h>
#include <algorithms/WallFriction.h>
#include <engineering/Situation.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/Units.h>
#include <quorvane/BearingCapacityAlgorithm.h>
#include <standards/DesignStandard.h>

#include <any>
#include <locale>
#include <sstream>
#include <utility>

namespace Morrowfell::Corvale {

namespace {

using CalcTexts::Text;

enum BearingText : int {
  bearing_uls = 22505,
  description = 22610,
  calculating_actions = 22625,
  action_factors = 22626,
  resistance_factors = 22628,
};

constexpr int bearing_picture = 22503;
constexpr int representative_action = 6070;  // actions: "<Symbol/>", "<Value/>"
constexpr int design_action = 6071;          // actions: "<Symbol/>", "<Value/>"
constexpr int missing_item = 1515;           // core

// A force as the log shows it: the number in kilonewtons and the unit.
std::string ForceText(const Quantity<1, 1, -2>& force) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << force.ConvertedTo(SIUnits::kN);
  return out.str();
}

std::string ActionLine(int text, const std::string& symbol, const Quantity<1, 1, -2>& force) {
  const std::string line = ReplaceFirst(ActionsDLL::Instance().LoadString(text), "<Symbol/>", symbol);
  return ReplaceFirst(line, "<Value/>", ForceText(force));
}

std::string NameOrMissing(const std::shared_ptr<const Item>& item) {
  return item ? item->Name() : "[" + MorrowfellDLL::Instance().LoadString(missing_item) + "]";
}

}  // namespace

BearingULS::BearingULS(const std::string& name, std::weak_ptr<ConstructionStage> stage,
                       std::weak_ptr<DesignStandard> standard, bool flag, const std::string& notes)
    : ItemOf(name, std::move(stage), std::move(standard), flag, notes) {}

std::string BearingULS::Type() const { return Text(bearing_uls); }

BitmapResource BearingULS::TypeImage(bool large) const {
  return BitmapResource(bearing_picture, CorvaleDLL::Instance(), large);
}

std::string BearingULS::Description() const {
  const std::string text = ReplaceFirst(Text(description), "<Stage/>", NameOrMissing(GetStage().lock()));
  return ReplaceFirst(text, "<Standard/>", NameOrMissing(GetStandard().lock()));
}

void BearingULS::Execute() { LimitState::Execute(); }

void BearingULS::Stop() {}

void BearingULS::CalculateActions() {
  const Logger section(logs, Text(calculating_actions));
  const auto stage = ProductStage();
  const auto action = stage ? stage->FindAction() : nullptr;
  frep_ = action ? action->RepresentativeVerticalForce() : Force(0.0);
  LogInfo(ActionLine(representative_action, "Fvrep", frep_));
}

void BearingULS::ApplyActionFactors(const DesignStandard& standard, const Situation& situation) {
  const Logger section(logs, Text(action_factors));
  const auto stage = ProductStage();
  const auto action = stage ? stage->FindAction() : nullptr;
  Force total(0.0);
  if (action) {
    for (int k = Variability::Permanent; k < Variability::End; ++k) {
      const Variability variability(static_cast<Variability::OptionType>(k));
      const auto factor = standard.FactorOnStructuralAction(situation, variability, false, std::any());
      const auto force = action->VerticalForce(variability);
      total = total + Force(force.SIValue() * factor.SIValue());
    }
  }
  fd_ = total;
  LogInfo(ActionLine(design_action, "Fvd", fd_));
}

void BearingULS::ApplyResistanceFactors(const DesignStandard& /*standard*/, const Situation& /*situation*/) {
  const Logger section(logs, Text(resistance_factors));
}

void BearingULS::SetBearingCapacityAlgorithm(std::shared_ptr<BearingCapacityAlgorithm> algorithm) {
  if (algorithm) {
    Schedule();
  } else {
    Suspend();
  }
  algorithm_ = std::move(algorithm);
}

std::string BearingULS::BearingCapacityAlgorithmName() const { return algorithm_ ? algorithm_->Name() : std::string(); }

void BearingULS::SetBaseFriction(std::shared_ptr<WallFriction> friction) {
  if (friction) {
    Schedule();
  } else {
    Suspend();
  }
  base_friction_ = std::move(friction);
}

std::string BearingULS::BaseFrictionName() const { return base_friction_ ? base_friction_->Name() : std::string(); }

}  // namespace Morrowfell::Corvale
