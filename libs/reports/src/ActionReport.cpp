#include <reports/ActionReport.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <morrowfell/Units.h>

namespace Morrowfell {

int ActionReport::Visit(const ForceAction& action) {
  RecordComponents(action, action.GetVariability().str());
  return 1;
}

int ActionReport::Visit(const MomentAction& action) {
  RecordComponents(action, action.GetVariability().str());
  return 1;
}

int ActionReport::Visit(const CombinationOfActions& combination) {
  RecordComponents(combination, "-");
  std::string names;
  std::size_t count = 0;
  for (const auto& member : combination.Actions()) {
    if (!member) continue;
    if (count++ > 0) names += ", ";
    names += member->Name();
  }
  Record(combination, "actions", names);
  Record(combination, "no_of_actions", Count(count));
  return 1;
}

void ActionReport::RecordComponents(const Action& action, const std::string& variability) {
  BeginItem(action);
  Record(action, "variability", variability);
  RecordGuarded(action, "fx", [&] { return Text(action.F_x(), SIUnits::kN); });
  RecordGuarded(action, "fy", [&] { return Text(action.F_y(), SIUnits::kN); });
  RecordGuarded(action, "fz", [&] { return Text(action.F_z(), SIUnits::kN); });
  RecordGuarded(action, "mx", [&] { return Text(action.M_x(), SIUnits::kNm); });
  RecordGuarded(action, "my", [&] { return Text(action.M_y(), SIUnits::kNm); });
  RecordGuarded(action, "mz", [&] { return Text(action.M_z(), SIUnits::kNm); });
  RecordGuarded(action, "f", [&] { return Text(action.F(), SIUnits::kN); });
  RecordGuarded(action, "m", [&] { return Text(action.M(), SIUnits::kNm); });
}

}  // namespace Morrowfell
