#pragma once
// The inspector of forces, moments and combinations of actions: the components of a force or moment,
// the variability of a direct action, and which direct actions a combination holds, grouped by their
// variability.

#include <inspector/ItemInspector.h>

#include <morrowfell/Visitor.h>

#include <string>
#include <vector>

namespace Morrowfell {

class CombinationOfActions;
class DirectAction;
class ForceAction;
class MomentAction;

class ActionInspector : public SpaceItemInspector,
                        public Visitor<ForceAction, int>,
                        public Visitor<MomentAction, int>,
                        public Visitor<CombinationOfActions, int> {
 public:
  ActionInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~ActionInspector() override;

  int Visit(ForceAction& action) override;
  int Visit(MomentAction& action) override;
  int Visit(CombinationOfActions& combination) override;

  // The common and location rows, then the variability of the action (surcharges included); returns 1.
  int AddActionRows(DirectAction& action);
  void SetVariabilityByName(DirectAction* action, const std::string& name);

  // The texts of the four variability options, in option order.
  static std::vector<std::string> VariabilityNames();

  CategoryRow* ActionsCategory() const { return actions_; }

 private:
  CategoryRow* actions_ = nullptr;
};

}  // namespace Morrowfell
