#pragma once
// The inspector of the calculations a person creates (validations and the like): the common rows,
// then the construction stage the calculation works on and the design standard it applies, both
// chosen by name.

#include <inspector/ItemInspector.h>

#include <morrowfell/Visitor.h>

#include <string>

namespace Morrowfell {

class ScenarioCommand;

// Visits every item through the catch-all, since a calculation class accepts visitors of its own
// class only; an item that is no calculation gets the common rows alone.
class CalculationInspector : public ItemInspector, public Visitor<BaseVisitable<int>, int> {
 public:
  CalculationInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~CalculationInspector() override;

  int Visit(BaseVisitable<int>& visitable) override;

  // An empty name detaches the calculation; any other name must be a construction stage's.
  void SetStageByName(ScenarioCommand* calculation, const std::string& name);
  // An empty name leaves the calculation without a standard; any other name must be a standard's.
  void SetStandardByName(ScenarioCommand* calculation, const std::string& name);
};

}  // namespace Morrowfell
