#include <scenarios/ScenariosDocument.h>

#include <morrowfell/SignalManager.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/Scenario.h>
#include <scenarios/ScenarioCommand.h>

#include <algorithm>

namespace Morrowfell {

ScenariosDocument::ScenariosDocument() { ConnectTracker(); }

ScenariosDocument::ScenariosDocument(const ScenariosDocument& other) : BaseDocument(other), current_(other.current_) {
  ConnectTracker();
}

ScenariosDocument::~ScenariosDocument() = default;

void ScenariosDocument::ConnectTracker() {
  // At the front, so that a pane reacting to the same selection already finds the scenario current.
  tracker_ = SignalManager::Instance().ConnectToItemSelected([this](ItemSignalPtr item) { OnItemSelected(item.get()); },
                                                             boost::signals2::at_front);
}

void ScenariosDocument::OnItemSelected(const Item* item) {
  if (item == nullptr) {
    return;
  }
  for (const auto& held : Items()) {
    if (held.get() == item) {
      if (auto scenario = std::dynamic_pointer_cast<Scenario>(held)) {
        current_ = scenario;
      }
      return;
    }
  }
}

void ScenariosDocument::Swap(ScenariosDocument& other) { current_.swap(other.current_); }

std::vector<std::shared_ptr<Scenario>> ScenariosDocument::Scenarios() const {
  std::vector<std::shared_ptr<Scenario>> scenarios;
  for (const auto& item : Items()) {
    if (auto scenario = std::dynamic_pointer_cast<Scenario>(item)) {
      scenarios.push_back(std::move(scenario));
    }
  }
  return scenarios;
}

std::vector<std::shared_ptr<ScenarioCommand>> ScenariosDocument::CommandsOf(
    const std::shared_ptr<Scenario>& scenario) const {
  std::vector<std::shared_ptr<ScenarioCommand>> commands;
  if (!scenario) {
    return commands;
  }
  for (const auto& item : Items()) {
    auto command = std::dynamic_pointer_cast<ScenarioCommand>(item);
    if (!command) {
      continue;
    }
    const auto stage = command->GetStage().lock();
    if (stage && static_cast<const Scenario*>(stage.get()) == scenario.get()) {
      commands.push_back(std::move(command));
    }
  }
  return commands;
}

void ScenariosDocument::Refresh() {
  const auto scenarios = Scenarios();
  const auto current = current_.lock();
  if (!current || std::find(scenarios.begin(), scenarios.end(), current) == scenarios.end()) {
    current_ = scenarios.empty() ? std::weak_ptr<Scenario>() : std::weak_ptr<Scenario>(scenarios.front());
  }
}

std::shared_ptr<Scenario> ScenariosDocument::CurrentScenario() const {
  const auto scenarios = Scenarios();
  if (scenarios.empty()) {
    return {};
  }
  const auto current = current_.lock();
  if (current && std::find(scenarios.begin(), scenarios.end(), current) != scenarios.end()) {
    return current;
  }
  return scenarios.front();
}

std::shared_ptr<Scenario> ScenariosDocument::FirstScenario() const {
  const auto scenarios = Scenarios();
  return scenarios.empty() ? nullptr : scenarios.front();
}

std::shared_ptr<Scenario> ScenariosDocument::LastScenario() const {
  const auto scenarios = Scenarios();
  return scenarios.empty() ? nullptr : scenarios.back();
}

std::shared_ptr<Scenario> ScenariosDocument::PreviousScenario() const {
  const auto scenarios = Scenarios();
  const auto found = std::find(scenarios.begin(), scenarios.end(), CurrentScenario());
  if (found == scenarios.end() || found == scenarios.begin()) {
    return {};
  }
  return *(found - 1);
}

std::shared_ptr<Scenario> ScenariosDocument::NextScenario() const {
  const auto scenarios = Scenarios();
  const auto found = std::find(scenarios.begin(), scenarios.end(), CurrentScenario());
  if (found == scenarios.end() || found + 1 == scenarios.end()) {
    return {};
  }
  return *(found + 1);
}

bool ScenariosDocument::HasScenario() const { return FirstScenario() != nullptr; }

void ScenariosDocument::Select(const std::shared_ptr<Scenario>& scenario) {
  if (!scenario) {
    return;
  }
  current_ = scenario;
  if (emits_signals) {
    SignalManager::Instance().ItemSelected(scenario);
  }
}

void ScenariosDocument::SelectFirstScenario() { Select(FirstScenario()); }

void ScenariosDocument::SelectPreviousScenario() { Select(PreviousScenario()); }

void ScenariosDocument::SelectNextScenario() { Select(NextScenario()); }

void ScenariosDocument::SelectLastScenario() { Select(LastScenario()); }

bool ScenariosDocument::CanBuild() const { return !CommandsOf(CurrentScenario()).empty(); }

void ScenariosDocument::ScheduleCurrent() {
  for (const auto& command : CommandsOf(CurrentScenario())) {
    command->Schedule();
  }
}

void ScenariosDocument::ValidateCurrent() {
  for (const auto& command : CommandsOf(CurrentScenario())) {
    command->Validate();
  }
}

void ScenariosDocument::BuildCurrent() {
  for (const auto& command : CommandsOf(CurrentScenario())) {
    command->Run(false);
  }
}

void ScenariosDocument::RebuildCurrent() {
  for (const auto& command : CommandsOf(CurrentScenario())) {
    command->Rerun();
  }
}

void ScenariosDocument::ValidateAll() {
  for (const auto& scenario : Scenarios()) {
    for (const auto& command : CommandsOf(scenario)) {
      command->Validate();
    }
  }
}

void ScenariosDocument::BuildAll() {
  for (const auto& scenario : Scenarios()) {
    for (const auto& command : CommandsOf(scenario)) {
      command->Run(false);
    }
  }
}

void ScenariosDocument::RebuildAll() {
  for (const auto& scenario : Scenarios()) {
    for (const auto& command : CommandsOf(scenario)) {
      command->Rerun();
    }
  }
}

}  // namespace Morrowfell
