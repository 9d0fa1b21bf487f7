#pragma once

#include <morrowfell/BaseDocument.h>

#include <boost/signals2/connection.hpp>

#include <memory>
#include <vector>

namespace Morrowfell {

class Scenario;
class ScenarioCommand;

// A document with scenarios: its items that are Scenarios, in item order. One of them is current. The
// commands of a scenario are the document's ScenarioCommands whose stage is that scenario, in item order.
class ScenariosDocument : public virtual BaseDocument {
 public:
  ScenariosDocument();
  // Copies the current scenario and makes its own selection tracker.
  ScenariosDocument(const ScenariosDocument& other);
  ~ScenariosDocument() override;

  // Swaps the current scenario only.
  void Swap(ScenariosDocument& other);

  // A current scenario that is gone or no longer in the list is replaced by the first.
  void Refresh() override;

  std::vector<std::shared_ptr<Scenario>> Scenarios() const;
  std::vector<std::shared_ptr<ScenarioCommand>> CommandsOf(const std::shared_ptr<Scenario>& scenario) const;

  // The current scenario when alive and in the list, else the first; empty without scenarios.
  std::shared_ptr<Scenario> CurrentScenario() const;
  std::shared_ptr<Scenario> FirstScenario() const;
  // The neighbours of the current scenario; empty at the ends.
  std::shared_ptr<Scenario> PreviousScenario() const;
  std::shared_ptr<Scenario> NextScenario() const;
  std::shared_ptr<Scenario> LastScenario() const;
  bool HasScenario() const;

  // Make that scenario current and announce it as selected; nothing when there is none.
  void SelectFirstScenario();
  void SelectPreviousScenario();
  void SelectNextScenario();
  void SelectLastScenario();

  // A current scenario exists and has at least one command.
  bool CanBuild() const;

  // Over the commands of the current scenario: Schedule, Validate, Run(false) (the scheduled ones) and
  // Rerun.
  void ScheduleCurrent();
  void ValidateCurrent();
  void BuildCurrent();
  void RebuildCurrent();
  // The same over the commands of every scenario, scenario by scenario in item order.
  void ValidateAll();
  void BuildAll();
  void RebuildAll();

 private:
  void ConnectTracker();
  void OnItemSelected(const Item* item);
  void Select(const std::shared_ptr<Scenario>& scenario);

  std::weak_ptr<Scenario> current_;
  boost::signals2::scoped_connection tracker_;
};

}  // namespace Morrowfell
