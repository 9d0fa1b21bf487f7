#include <reports/DesignStandardReport.h>

#include <actions/Variability.h>
#include <engineering/Situation.h>
#include <morrowfell/Units.h>
#include <standards/DesignStandard.h>
#include <standards/EN1997.h>
#include <standards/ENV1997.h>
#include <standards/OtherStandards.h>
#include <standards/WorkingStressStandards.h>

#include <any>

namespace Morrowfell {

int DesignStandardReport::Visit(const CP2& standard) { return RecordStandard(standard); }
int DesignStandardReport::Visit(const PilingHandbook& standard) { return RecordStandard(standard); }
int DesignStandardReport::Visit(const CIRIA104& standard) { return RecordStandard(standard); }
int DesignStandardReport::Visit(const CIRIAC580& standard) { return RecordStandard(standard); }
int DesignStandardReport::Visit(const Geoguide1& standard) { return RecordStandard(standard); }

int DesignStandardReport::Visit(const ENV1997& standard) {
  RecordStandard(standard);
  RecordGuarded(standard, "design_case", [&] { return standard.DesignCaseName(); });
  return 1;
}

int DesignStandardReport::Visit(const BS8002& standard) {
  RecordStandard(standard);
  RecordGuarded(standard, "design_case", [&] { return standard.DesignCaseName(); });
  return 1;
}

int DesignStandardReport::Visit(const BS8004& standard) { return RecordStandard(standard); }
int DesignStandardReport::Visit(const EN1997& standard) { return RecordEN1997(standard); }
int DesignStandardReport::Visit(const BSEN1997& standard) { return RecordEN1997(standard); }

int DesignStandardReport::Visit(const CustomWorkingStressDesignStandard& standard) { return RecordStandard(standard); }

int DesignStandardReport::RecordStandard(const DesignStandard& standard) {
  const Situation persistent(Situation::persistent);
  const auto action = [&](Variability::OptionType option) {
    return Text(standard.FactorOnStructuralAction(persistent, Variability(option), false, std::any()),
                FundamentalUnits::unity);
  };
  BeginItem(standard);
  RecordGuarded(standard, "description", [&] { return standard.DescriptiveText1(); });
  RecordGuarded(standard, "description2", [&] { return standard.DescriptiveText2(); });
  RecordGuarded(standard, "number", [&] { return std::to_string(standard.DescriptiveNumber()); });
  RecordGuarded(standard, "gamma_g", [&] { return action(Variability::OptionType(0)); });
  RecordGuarded(standard, "gamma_q", [&] { return action(Variability::OptionType(1)); });
  RecordGuarded(standard, "gamma_phi",
                [&] { return Text(standard.FactorOnShearing(persistent), FundamentalUnits::unity); });
  RecordGuarded(standard, "gamma_c",
                [&] { return Text(standard.FactorOnCohesion(persistent), FundamentalUnits::unity); });
  RecordGuarded(standard, "gamma_cu",
                [&] { return Text(standard.FactorOnUndrainedStrength(persistent), FundamentalUnits::unity); });
  for (const char* field : {"limit_state", "design_approach", "combination", "design_case"})
    Record(standard, field, "-");
  return 1;
}

int DesignStandardReport::RecordEN1997(const EN1997& standard) {
  RecordStandard(standard);
  RecordGuarded(standard, "limit_state", [&] { return standard.LimitStateName(); });
  RecordGuarded(standard, "design_approach", [&] { return standard.DesignApproachName(); });
  RecordGuarded(standard, "combination", [&] { return standard.CombinationName(); });
  return 1;
}

}  // namespace Morrowfell
