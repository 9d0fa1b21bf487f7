#pragma once

#include <morrowfell/BaseDocument.h>

#include <boost/signals2/connection.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Morrowfell {

class Scenario;
class ScenarioCommand;

// A document with scenarios: its items that are Scenarios, in item order. One of them is current. The
// commands of a scenario are the document's ScenarioCommands whose stage is that scenario, in item order.
// Where the scenarios and the commands stand in the item list is kept from one change of the list to
// the next, so that the questions the commands' states ask every time the window goes idle cost no
// walk over the items.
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
  std::size_t ScenarioCount() const;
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
  // The scenarios and the commands of the list as it was at a revision, each by its place in the list.
  struct Kept;
  // Gathered anew when the list changed since.
  const Kept& Gathered() const;
  // The question's answer from the kept places; a question that finds a place changed behind the
  // revision answers nothing and is asked again after a fresh gathering.
  template <class Answer>
  Answer Ask(const std::function<std::optional<Answer>(const Kept&)>& question) const;
  static constexpr std::size_t no_rank = static_cast<std::size_t>(-1);
  // The scenario of that rank among the scenarios; empty for a rank past the last (or no_rank).
  std::shared_ptr<Scenario> ScenarioAt(std::size_t rank) const;
  // The rank of the current scenario among the scenarios; no_rank when there is no scenario.
  std::size_t CurrentRank() const;
  void ConnectTracker();
  void OnItemSelected(const Item* item);
  void Select(const std::shared_ptr<Scenario>& scenario);

  std::weak_ptr<Scenario> current_;
  boost::signals2::scoped_connection tracker_;
  mutable std::unique_ptr<Kept> kept_;
};

}  // namespace Morrowfell
