#pragma once
// The inspector of construction sequences and stages. A stage shows its design situation, chosen by
// name, and one check box per item of the project that a stage can hold, ticked while the stage holds
// it: this is where a person puts boreholes, footings, actions and the like into a stage.

#include <inspector/ItemInspector.h>

#include <morrowfell/Visitor.h>

#include <memory>
#include <string>

namespace Morrowfell {

class ConstructionSequence;
class ConstructionStage;

namespace Corvale {
class Stage;
}

class ScenarioInspector : public ItemInspector,
                          public Visitor<ConstructionSequence, int>,
                          public Visitor<Corvale::Stage, int> {
 public:
  ScenarioInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~ScenarioInspector() override;

  int Visit(ConstructionSequence& sequence) override;
  int Visit(Corvale::Stage& stage) override;

  // The common rows, the design situation and the four membership categories; returns 1.
  int AddStageRows(Corvale::Stage& stage);

  // One check box for the item under the category when the item is a T; nothing otherwise.
  template <class T>
  void AddStageMembershipRow(const std::shared_ptr<Item>& item, GridRow* category, ConstructionStage* stage);

  // A name that is no design situation is refused and the stage keeps its situation.
  void SetDesignSituationByName(ConstructionStage* stage, const std::string& name);
};

}  // namespace Morrowfell
