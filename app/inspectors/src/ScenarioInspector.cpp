#include <inspectors/ScenarioInspector.h>

#include <actions/Action.h>
#include <actions/ActionsDLL.h>
#include <corvale/Stage.h>
#include <engineering/Classification.h>
#include <engineering/EngineeringDLL.h>
#include <engineering/Situation.h>
#include <morrowfell/BaseDocument.h>
#include <scenarios/ConstructionSequence.h>

#include <vector>

namespace Morrowfell {

namespace {

std::string EngineeringText(int id) { return EngineeringDLL::Instance().LoadString(id); }

// The texts of every design situation in persistence order.
std::vector<std::string> SituationNames() {
  std::vector<std::string> names;
  for (Situation s(Situation::persistent); s != Situation(Situation::end); ++s) names.push_back(s.str());
  return names;
}

}  // namespace

ScenarioInspector::ScenarioInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : ItemInspector(grid, document) {}

ScenarioInspector::~ScenarioInspector() = default;

int ScenarioInspector::Visit(ConstructionSequence& sequence) { return InspectItem(sequence); }

int ScenarioInspector::Visit(Corvale::Stage& stage) { return AddStageRows(stage); }

int ScenarioInspector::AddStageRows(Corvale::Stage& stage) {
  const int result = InspectItem(stage);
  ConstructionStage* s = &stage;
  AddChoiceRow(
      GeneralCategory(), EngineeringText(2604), SituationNames(), [s] { return s->DesignSituation().str(); },
      [this, s](const std::string& name) { SetDesignSituationByName(s, name); });

  // One pass sorts the items into the four kinds (an item of several kinds goes into each); each
  // category is then made and filled before the next, so the rows stand under their own category in
  // the document's order.
  std::vector<std::shared_ptr<Item>> kinds[4];
  for (const auto& item : Document().Items()) {
    Item* held = item.get();
    if (dynamic_cast<GeotechnicalConstituent*>(held)) kinds[0].push_back(item);
    if (dynamic_cast<StructuralElement*>(held)) kinds[1].push_back(item);
    if (dynamic_cast<GeometricalObject*>(held)) kinds[2].push_back(item);
    if (dynamic_cast<Action*>(held)) kinds[3].push_back(item);
  }
  CategoryRow* geotechnical = AddCategoryRow(GeneralCategory(), EngineeringText(2503), 38);
  for (const auto& item : kinds[0]) AddStageMembershipRow<GeotechnicalConstituent>(item, geotechnical, s);
  CategoryRow* structural = AddCategoryRow(geotechnical, EngineeringText(2504), 39);
  for (const auto& item : kinds[1]) AddStageMembershipRow<StructuralElement>(item, structural, s);
  CategoryRow* geometrical = AddCategoryRow(structural, EngineeringText(2502), 40);
  for (const auto& item : kinds[2]) AddStageMembershipRow<GeometricalObject>(item, geometrical, s);
  CategoryRow* actions = AddCategoryRow(geometrical, ActionsDLL::Instance().LoadString(6001), 41);
  for (const auto& item : kinds[3]) AddStageMembershipRow<Action>(item, actions, s);
  return result;
}

template <class T>
void ScenarioInspector::AddStageMembershipRow(const std::shared_ptr<Item>& item, GridRow* category,
                                              ConstructionStage* stage) {
  if (!std::dynamic_pointer_cast<T>(item)) return;
  // The stage refuses what it cannot hold (and a new ground, borehole, footing or action displaces
  // the old one): the refresh after the edit shows what it holds then.
  AddCheckRow(
      category, item->Name(), [item, stage] { return stage->FindElement(item); },
      [item, stage](bool on) {
        if (on)
          stage->InsertElement(item);
        else
          stage->RemoveElement(item);
      });
}

void ScenarioInspector::SetDesignSituationByName(ConstructionStage* stage, const std::string& name) {
  stage->SetDesignSituationByName(name);
}

}  // namespace Morrowfell
