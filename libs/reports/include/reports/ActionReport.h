#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class Action;
class ForceAction;
class MomentAction;
class CombinationOfActions;

// Forces, moments and combinations of them: variability, components and resultants; a combination
// also its members.
class ActionReport : public virtual Report,
                     public Visitor<const ForceAction, int>,
                     public Visitor<const MomentAction, int>,
                     public Visitor<const CombinationOfActions, int> {
 public:
  using Report::Visit;
  int Visit(const ForceAction& action) override;
  int Visit(const MomentAction& action) override;
  int Visit(const CombinationOfActions& combination) override;

 private:
  void RecordComponents(const Action& action, const std::string& variability);
};

}  // namespace Morrowfell
