#include <scenarios/ScenarioCommand.h>

#include "ComponentLists.h"
#include "Texts.h"

#include <scenarios/ConstructionStage.h>
#include <standards/DesignStandard.h>

namespace Morrowfell {

ScenarioCommand::ScenarioCommand(const std::string& name, std::weak_ptr<ConstructionStage> stage,
                                 std::weak_ptr<DesignStandard> standard, const std::string& notes)
    : Item(name, notes), Command(), stage_(std::move(stage)), standard_(std::move(standard)) {}

void ScenarioCommand::SetStage(std::weak_ptr<ConstructionStage> stage) { stage_ = std::move(stage); }

void ScenarioCommand::SetStandard(std::weak_ptr<DesignStandard> standard) { standard_ = std::move(standard); }

std::weak_ptr<ConstructionStage> ScenarioCommand::GetStage() const { return stage_; }

std::weak_ptr<DesignStandard> ScenarioCommand::GetStandard() const { return standard_; }

std::string ScenarioCommand::StageName() const {
  const auto stage = stage_.lock();
  return stage ? stage->Name() : std::string();
}

std::string ScenarioCommand::StandardName() const {
  const auto standard = standard_.lock();
  return standard ? standard->Name() : std::string();
}

std::string ScenarioCommand::Kind() const { return ScenariosString(ScenariosText::calculation); }

BitmapResource ScenarioCommand::KindImage(bool large) const {
  return BitmapResource(ScenariosPicture::calculation, ScenariosDLL::Instance(), large);
}

std::string ScenarioCommand::LogTitle() const { return Description(); }

void ScenarioCommand::Reset() { Command::Reset(); }

void ScenarioCommand::PreExecute() {
  // The checks of every calculation read the stage without a test of their own.
  if (stage_.expired()) {
    Error error(ScenariosString(ScenariosText::no_stage));
    error.Replace("<Calculation/>", Name());
    throw error;
  }
}

void ScenarioCommand::PostExecute() {}

void ScenarioCommand::Stop() {}

const ScenarioCommand::ComponentList& ScenarioCommand::Components() const { return components_; }

void ScenarioCommand::InsertComponent(std::shared_ptr<Item> component) {
  ComponentLists::Insert(components_, std::move(component));
}

bool ScenarioCommand::RemoveComponent(std::shared_ptr<Item> component) {
  return ComponentLists::Remove(components_, component);
}

bool ScenarioCommand::FindComponent(std::shared_ptr<Item> component) const {
  return ComponentLists::Find(components_, component);
}

void ScenarioCommand::ClearComponents() { components_.clear(); }

}  // namespace Morrowfell
