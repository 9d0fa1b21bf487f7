/*
 * Adds the grid rows for one document item and, when that item is a scenario command, two choice
 * rows that tie it to a construction stage and a design standard. The rows keep closures: reading
 * asks the command for the current name, and writing goes through the two setters, which look the
 * name up in the document. Those closures hold the command's raw pointer, and the writing ones
 * also this, so both objects must outlive the rows.
 */
#include <inspectors/CalculationInspector.h>

#include <inspectors/ItemReferences.h>

#include <corvale/CorvaleDLL.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/ScenarioCommand.h>
#include <scenarios/ScenariosDLL.h>
#include <standards/DesignStandard.h>

namespace Morrowfell {

namespace {

std::string StageCaption() { return ScenariosDLL::Instance().LoadString(9504); }
std::string StandardCaption() { return Corvale::CorvaleDLL::Instance().LoadString(22761); }

}  // namespace

CalculationInspector::CalculationInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : ItemInspector(grid, document) {}

CalculationInspector::~CalculationInspector() = default;

int CalculationInspector::Visit(BaseVisitable<int>& visitable) {
  auto* item = dynamic_cast<Item*>(&visitable);
  // A visitable that is not an Item gets no rows, and the result is 0.
  if (!item) return 0;
  const int result = InspectItem(*item);
  auto* calculation = dynamic_cast<ScenarioCommand*>(item);
  // Other kinds of item keep the general rows from InspectItem and stop here.
  if (!calculation) return result;
  const std::vector<std::string> none{std::string()};
  AddChoiceRow(
      GeneralCategory(), StageCaption(), ItemNames<ConstructionStage>(Document(), none),
      [calculation] { return calculation->StageName(); },
      [this, calculation](const std::string& name) { SetStageByName(calculation, name); });
  AddChoiceRow(
      GeneralCategory(), StandardCaption(), ItemNames<DesignStandard>(Document(), none),
      [calculation] { return calculation->StandardName(); },
      [this, calculation](const std::string& name) { SetStandardByName(calculation, name); });
  return result;
}

// The caption is the same text that labels the row, and the generic lambda takes whatever
// reference type the lookup yields.
void CalculationInspector::SetStageByName(ScenarioCommand* calculation, const std::string& name) {
  SetReferenceByName<ConstructionStage>(Document(), name, StageCaption(),
                                        [calculation](auto stage) { calculation->SetStage(stage); });
}

void CalculationInspector::SetStandardByName(ScenarioCommand* calculation, const std::string& name) {
  SetReferenceByName<DesignStandard>(Document(), name, StandardCaption(),
                                     [calculation](auto standard) { calculation->SetStandard(standard); });
}

}  // namespace Morrowfell
