/*
 * Finds the scenarios and commands in a document's item list, keeps track of the current scenario
 * and runs commands scenario by scenario. Gathered scans the list and keeps the places found until
 * the revision or size changes; Ask puts a question to those places, and Held checks a place
 * before its item is handed out. Navigation works on ranks, the positions among the scenarios
 * alone. Select and the selection tracker both write current_, a weak pointer, so a scenario that
 * has left the list must be expected wherever it is read.
 */
#include <scenarios/ScenariosDocument.h>

#include <morrowfell/SignalManager.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/Scenario.h>
#include <scenarios/ScenarioCommand.h>

#include <algorithm>
#include <unordered_map>

namespace Morrowfell {

namespace {

// Where an item was when the list was scanned. The raw pointer keeps nothing alive; Held turns it
// into an owning one.
template <class T>
struct Place {
  std::size_t position;  // in the item list
  T* item;
};

// The item of the place, sharing the list's ownership; empty when the place no longer holds it.
template <class T>
std::shared_ptr<T> Held(const BaseDocument::ItemList& items, const Place<T>& place) {
  if (place.position >= items.size() || items[place.position].get() != place.item) return nullptr;
  // Shares the count of the list's pointer while pointing at the derived type, which saves a
  // second dynamic cast.
  return std::shared_ptr<T>(items[place.position], place.item);
}

}  // namespace

// The result of one scan, with the revision and size it was made at. For the items T1, S1, Q, T2,
// S2, where S1, Q and S2 are scenarios, the positions are 1, 2 and 4 and the ranks 0, 1 and 2.
struct ScenariosDocument::Kept {
  std::uint64_t revision = 0;
  std::size_t size = 0;
  std::vector<Place<Scenario>> scenarios;
  std::unordered_map<const Item*, std::size_t> rank;  // of each scenario among the scenarios
  std::vector<Place<ScenarioCommand>> commands;
};

ScenariosDocument::ScenariosDocument() { ConnectTracker(); }

// The tracker's slot captures this, so a copy needs a connection of its own. The kept places are
// not taken over; the copy gathers them when first asked.
ScenariosDocument::ScenariosDocument(const ScenariosDocument& other) : BaseDocument(other), current_(other.current_) {
  ConnectTracker();
}

// Defined here, where Kept is a complete type.
ScenariosDocument::~ScenariosDocument() = default;

void ScenariosDocument::ConnectTracker() {
  // At the front, so that a pane reacting to the same selection already finds the scenario current.
  tracker_ = SignalManager::Instance().ConnectToItemSelected([this](ItemSignalPtr item) { OnItemSelected(item.get()); },
                                                             boost::signals2::at_front);
}

void ScenariosDocument::OnItemSelected(const Item* item) {
  // Through the index and the const list: a selection changes nothing of the list.
  if (const auto held = HeldItem(item)) {
    // A selected item that is no scenario leaves the current one as it was.
    if (auto scenario = std::dynamic_pointer_cast<Scenario>(held)) current_ = scenario;
  }
}

// Exchanges the current scenarios and leaves the item lists alone. A scenario that is missing from
// the list it arrives at is answered by the first one there, see CurrentRank.
void ScenariosDocument::Swap(ScenariosDocument& other) { current_.swap(other.current_); }

const ScenariosDocument::Kept& ScenariosDocument::Gathered() const {
  const ItemList& items = Items();
  // The size is compared too, since a list reference kept by a caller can add or erase items
  // without a new revision.
  if (kept_ && kept_->revision == ListRevision() && kept_->size == items.size()) return *kept_;
  auto kept = std::make_unique<Kept>();
  kept->revision = ListRevision();
  kept->size = items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    Item* item = items[i].get();
    if (auto* scenario = dynamic_cast<Scenario*>(item)) {
      // The rank is taken before the scenario is appended, so it equals the index the scenario is
      // about to get. For a scenario listed twice emplace keeps the first rank.
      kept->rank.emplace(item, kept->scenarios.size());
      kept->scenarios.push_back({i, scenario});
    } else if (auto* command = dynamic_cast<ScenarioCommand*>(item)) {
      kept->commands.push_back({i, command});
    }
  }
  // Stored after the scan is complete, so an exception during it leaves the earlier places intact.
  kept_ = std::move(kept);
  return *kept_;
}

// An empty optional from the question means that a place is out of date; an empty pointer or list
// inside the optional is a proper answer.
template <class Answer>
Answer ScenariosDocument::Ask(const std::function<std::optional<Answer>(const Kept&)>& question) const {
  // An item replaced in place through a list reference kept across changes leaves the revision as it
  // was; the question then finds a place that no longer holds its item and is asked again of the list
  // gathered afresh, which holds every place it names.
  for (;;) {
    if (auto answer = question(Gathered())) return *std::move(answer);
    kept_.reset();
  }
}

// The result owns its scenarios, so a caller may loop over it while the item list changes. One
// outdated place discards the whole partial result.
std::vector<std::shared_ptr<Scenario>> ScenariosDocument::Scenarios() const {
  typedef std::vector<std::shared_ptr<Scenario>> List;
  return Ask<List>([this](const Kept& kept) -> std::optional<List> {
    List scenarios;
    scenarios.reserve(kept.scenarios.size());
    for (const auto& entry : kept.scenarios) {
      auto scenario = Held(Items(), entry);
      if (!scenario) return std::nullopt;
      scenarios.push_back(std::move(scenario));
    }
    return scenarios;
  });
}

std::size_t ScenariosDocument::ScenarioCount() const { return Gathered().scenarios.size(); }

// Gives the commands in item order. A null scenario has none, and a command whose stage is unset
// or destroyed belongs to no scenario.
std::vector<std::shared_ptr<ScenarioCommand>> ScenariosDocument::CommandsOf(
    const std::shared_ptr<Scenario>& scenario) const {
  typedef std::vector<std::shared_ptr<ScenarioCommand>> List;
  if (!scenario) return {};
  // The stages are read from the commands each time: a command's stage changes without a change of the
  // list.
  return Ask<List>([this, &scenario](const Kept& kept) -> std::optional<List> {
    List commands;
    for (const auto& entry : kept.commands) {
      auto command = Held(Items(), entry);
      if (!command) return std::nullopt;
      const auto stage = command->GetStage().lock();
      // Compared by address as Scenario, so a scenario that is not a construction stage matches no
      // command.
      if (stage && static_cast<const Scenario*>(stage.get()) == scenario.get()) commands.push_back(std::move(command));
    }
    return commands;
  });
}

// Writes the fallback into current_: the first scenario when the current one is gone or no longer
// listed, nothing when the list has no scenario.
void ScenariosDocument::Refresh() {
  const auto scenarios = Scenarios();
  const auto current = current_.lock();
  if (!current || std::find(scenarios.begin(), scenarios.end(), current) == scenarios.end()) {
    current_ = scenarios.empty() ? std::weak_ptr<Scenario>() : std::weak_ptr<Scenario>(scenarios.front());
  }
}

// Answers no_rank without scenarios and 0 when the current one is gone or not listed, but leaves
// current_ unchanged. With S1, Q, S2 and Q current the rank is 1; once Q is removed it is 0.
std::size_t ScenariosDocument::CurrentRank() const {
  return Ask<std::size_t>([this](const Kept& kept) -> std::optional<std::size_t> {
    if (kept.scenarios.empty()) return no_rank;
    if (const auto current = current_.lock()) {
      const auto found = kept.rank.find(current.get());
      if (found != kept.rank.end()) {
        // The rank map goes by address and may still know a scenario that has been replaced in the
        // list.
        if (!Held(Items(), kept.scenarios[found->second])) return std::nullopt;
        return found->second;
      }
    }
    return 0;
  });
}

std::shared_ptr<Scenario> ScenariosDocument::ScenarioAt(std::size_t rank) const {
  typedef std::shared_ptr<Scenario> Answer;
  return Ask<Answer>([this, rank](const Kept& kept) -> std::optional<Answer> {
    // Past the end is an answer, not an outdated place: the empty pointer goes out inside the
    // optional, and the question is not repeated.
    if (rank >= kept.scenarios.size()) return Answer();
    auto scenario = Held(Items(), kept.scenarios[rank]);
    if (!scenario) return std::nullopt;
    return scenario;
  });
}

// Without scenarios each rank, no_rank included, is past the end, so the result is empty.
std::shared_ptr<Scenario> ScenariosDocument::CurrentScenario() const { return ScenarioAt(CurrentRank()); }

std::shared_ptr<Scenario> ScenariosDocument::FirstScenario() const { return ScenarioAt(0); }

std::shared_ptr<Scenario> ScenariosDocument::LastScenario() const {
  const std::size_t count = ScenarioCount();
  return count == 0 ? nullptr : ScenarioAt(count - 1);
}

std::shared_ptr<Scenario> ScenariosDocument::PreviousScenario() const {
  const std::size_t rank = CurrentRank();
  // The rank is unsigned; the test for 0 keeps the subtraction from wrapping around.
  return rank != no_rank && rank > 0 ? ScenarioAt(rank - 1) : nullptr;
}

std::shared_ptr<Scenario> ScenariosDocument::NextScenario() const {
  const std::size_t rank = CurrentRank();
  // From the last scenario the sum is past the end: with three scenarios rank 2 asks for 3 and
  // gets an empty pointer.
  return rank != no_rank ? ScenarioAt(rank + 1) : nullptr;
}

bool ScenariosDocument::HasScenario() const { return ScenarioCount() != 0; }

// Null is ignored, which makes the navigation commands do nothing at either end of the list.
void ScenariosDocument::Select(const std::shared_ptr<Scenario>& scenario) {
  if (!scenario) {
    return;
  }
  // Set before the signal, so slots already find the new scenario current, and the choice holds
  // with signals turned off.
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
  // The list returned owns its commands, so they outlive any change of the document made while
  // they are handled.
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
    // With false an idle command stays idle; Rerun in RebuildCurrent runs it as well.
    command->Run(false);
  }
}

void ScenariosDocument::RebuildCurrent() {
  for (const auto& command : CommandsOf(CurrentScenario())) {
    command->Rerun();
  }
}

// Goes by the order of the scenarios, then by that of their commands. A command on the second
// scenario listed before one on the first is still validated after it. Commands without a listed
// stage are not reached.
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
