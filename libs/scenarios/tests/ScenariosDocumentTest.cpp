#include "Fixtures.h"

#include <morrowfell/SignalManager.h>
#include <scenarios/ConstructionSequence.h>

#include <boost/signals2/connection.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace ScenariosTest;

namespace {

struct DocumentFixture : ::testing::Test {
  Document document;
  std::shared_ptr<Stage> s1 = std::make_shared<Stage>("S1");
  std::shared_ptr<ConstructionSequence> q = std::make_shared<ConstructionSequence>("Q", "");
  std::shared_ptr<Stage> s2 = std::make_shared<Stage>("S2");
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  std::vector<std::string> selected;
  boost::signals2::scoped_connection recorder;

  void SetUp() override {
    // Other items between the scenarios: they are not scenarios.
    document.AddItem(std::make_shared<Thing>("T1"));
    document.AddItem(s1);
    document.AddItem(q);
    document.AddItem(std::make_shared<Thing>("T2"));
    document.AddItem(s2);
    recorder = SignalManager::Instance().ConnectToItemSelected(
        [this](ItemSignalPtr item) { selected.push_back(item ? item->Name() : "<none>"); });
  }

  std::shared_ptr<CheckCommand> AddCheck(const std::string& name, const std::shared_ptr<Stage>& stage) {
    auto command = std::make_shared<CheckCommand>(name, stage, journal);
    document.AddItem(command);
    return command;
  }

  std::shared_ptr<SumCalculation> AddSum(const std::string& name, const std::shared_ptr<Stage>& stage) {
    auto command = std::make_shared<SumCalculation>(name, false, stage, false, journal);
    document.AddItem(command);
    return command;
  }
};

TEST_F(DocumentFixture, NavigationInItemOrder) {
  EXPECT_TRUE(document.HasScenario());
  EXPECT_EQ(document.CurrentScenario(), s1);  // the first, before any choice
  EXPECT_EQ(document.FirstScenario(), s1);
  EXPECT_EQ(document.LastScenario(), s2);
  EXPECT_EQ(document.PreviousScenario(), nullptr);
  EXPECT_EQ(document.NextScenario(), q);

  document.SelectNextScenario();
  EXPECT_EQ(document.CurrentScenario(), q);
  EXPECT_EQ(document.PreviousScenario(), s1);
  EXPECT_EQ(document.NextScenario(), s2);

  document.SelectLastScenario();
  EXPECT_EQ(document.CurrentScenario(), s2);
  EXPECT_EQ(document.NextScenario(), nullptr);
  document.SelectNextScenario();  // at the end: nothing happens, nothing is announced
  EXPECT_EQ(document.CurrentScenario(), s2);

  document.SelectPreviousScenario();
  EXPECT_EQ(document.CurrentScenario(), q);
  document.SelectFirstScenario();
  EXPECT_EQ(document.CurrentScenario(), s1);
  document.SelectPreviousScenario();
  EXPECT_EQ(selected, (std::vector<std::string>{"Q", "S2", "Q", "S1"}));
}

TEST_F(DocumentFixture, WithoutScenariosEverythingIsEmpty) {
  Document empty;
  empty.AddItem(std::make_shared<Thing>("T"));
  EXPECT_FALSE(empty.HasScenario());
  EXPECT_EQ(empty.CurrentScenario(), nullptr);
  EXPECT_EQ(empty.FirstScenario(), nullptr);
  EXPECT_EQ(empty.LastScenario(), nullptr);
  EXPECT_EQ(empty.NextScenario(), nullptr);
  EXPECT_EQ(empty.PreviousScenario(), nullptr);
  EXPECT_FALSE(empty.CanBuild());
  empty.SelectFirstScenario();
  empty.SelectLastScenario();
  empty.BuildCurrent();
  empty.ValidateAll();
  EXPECT_TRUE(selected.empty());
}

TEST_F(DocumentFixture, RemovedCurrentScenarioFallsBackToTheFirst) {
  document.SelectLastScenario();
  document.RemoveItem(s2);
  EXPECT_EQ(document.CurrentScenario(), s1);
  EXPECT_EQ(document.NextScenario(), q);

  document.SelectNextScenario();
  ASSERT_EQ(document.CurrentScenario(), q);
  q.reset();
  document.Items().erase(document.Items().begin() + 2);  // the sequence, gone from list and memory
  document.Refresh();
  EXPECT_EQ(document.CurrentScenario(), s1);
}

TEST_F(DocumentFixture, SelectionWithoutSignalsStillMovesTheCurrentScenario) {
  document.emits_signals = false;
  document.SelectLastScenario();
  EXPECT_EQ(document.CurrentScenario(), s2);
  EXPECT_TRUE(selected.empty());
}

TEST(ScenariosDocument, TrackerMakesASelectedScenarioCurrentBeforeAnEarlierPaneSlot) {
  auto first = std::make_shared<Stage>("First");
  auto second = std::make_shared<Stage>("Second");
  std::unique_ptr<Document> document;
  std::string seenByPane;
  // The pane connects before the document exists, as the drawing board does at start-up.
  boost::signals2::scoped_connection pane = SignalManager::Instance().ConnectToItemSelected([&](ItemSignalPtr) {
    seenByPane = document && document->CurrentScenario() ? document->CurrentScenario()->Name() : "";
  });
  document = std::make_unique<Document>();
  document->AddItem(first);
  document->AddItem(second);
  SignalManager::Instance().ItemSelected(second);
  EXPECT_EQ(seenByPane, "Second");
  EXPECT_EQ(document->CurrentScenario(), second);

  // A copy tracks on its own.
  Document copy(*document);
  EXPECT_EQ(copy.CurrentScenario(), second);
  SignalManager::Instance().ItemSelected(first);
  EXPECT_EQ(copy.CurrentScenario(), first);
  document.reset();  // its tracker goes with it
  SignalManager::Instance().ItemSelected(second);
  EXPECT_EQ(copy.CurrentScenario(), second);
}

TEST_F(DocumentFixture, TrackerIgnoresOtherItemsAndOtherDocumentsScenarios) {
  document.SelectLastScenario();
  auto foreign = std::make_shared<Stage>("Elsewhere");
  SignalManager::Instance().ItemSelected(foreign);
  SignalManager::Instance().ItemSelected(document.Items().front());  // a thing, not a scenario
  SignalManager::Instance().ItemSelected(nullptr);
  EXPECT_EQ(document.CurrentScenario(), s2);
}

TEST_F(DocumentFixture, SwapExchangesTheCurrentScenario) {
  Document other;
  auto t = std::make_shared<Stage>("T");
  other.AddItem(t);
  other.AddItem(s2);
  other.SelectLastScenario();  // s2 in both documents
  document.SelectFirstScenario();
  document.Swap(other);
  EXPECT_EQ(document.CurrentScenario(), s2);
  EXPECT_EQ(other.CurrentScenario(), t);  // s1 is not in its list: its first
}

TEST_F(DocumentFixture, CommandsOfAScenarioAndCanBuild) {
  EXPECT_FALSE(document.CanBuild());
  auto a = AddCheck("A", s1);
  auto b = AddSum("B", s2);
  auto c = AddCheck("C", s1);
  auto loose = AddCheck("Loose", nullptr);
  auto commands = document.CommandsOf(s1);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0], a);
  EXPECT_EQ(commands[1], c);
  EXPECT_TRUE(document.CommandsOf(q).empty());  // a sequence has none
  EXPECT_TRUE(document.CanBuild());
  document.SelectNextScenario();
  EXPECT_FALSE(document.CanBuild());
  document.SelectNextScenario();
  EXPECT_TRUE(document.CanBuild());
}

// The places of the scenarios and commands are kept between changes of the list; every way the list
// or a command's stage changes must show in the answers.
TEST_F(DocumentFixture, KeptScenariosFollowEveryChangeOfTheList) {
  ASSERT_EQ(document.LastScenario(), s2);
  auto s3 = std::make_shared<Stage>("S3");
  document.AddItem(s3);
  EXPECT_EQ(document.LastScenario(), s3);
  EXPECT_EQ(document.ScenarioCount(), 4u);

  auto s4 = std::make_shared<Stage>("S4");
  document.Items().push_back(s4);  // straight into the list
  EXPECT_EQ(document.LastScenario(), s4);

  document.SelectLastScenario();
  document.RemoveItem(s4);
  EXPECT_EQ(document.CurrentScenario(), s1);  // the current one is gone: the first
  EXPECT_EQ(document.LastScenario(), s3);

  // Replaced in place through a reference kept across the questions: the size stays, the places lie.
  auto& items = document.Items();
  document.SelectLastScenario();
  ASSERT_EQ(document.CurrentScenario(), s3);
  auto s5 = std::make_shared<Stage>("S5");
  *std::find(items.begin(), items.end(), s3) = s5;
  EXPECT_EQ(document.LastScenario(), s5);
  EXPECT_EQ(document.CurrentScenario(), s1);
  EXPECT_EQ(document.Scenarios(), (std::vector<std::shared_ptr<Scenario>>{s1, q, s2, s5}));

  document.SortItemsByName();  // Q, S1, S2, S5, T1, T2
  EXPECT_EQ(document.FirstScenario(), q);
  EXPECT_EQ(document.CurrentScenario(), q);  // the chosen one is still gone
  document.SelectNextScenario();
  EXPECT_EQ(document.CurrentScenario(), s1);
  EXPECT_EQ(document.NextScenario(), s2);

  // A command moved to another stage changes no list.
  auto check = AddCheck("A", s2);
  EXPECT_FALSE(document.CanBuild());
  check->SetStage(s1);
  EXPECT_TRUE(document.CanBuild());
  document.RemoveItem(check);
  EXPECT_FALSE(document.CanBuild());
}

// A selection moves the current scenario and leaves the document's index as it is.
TEST_F(DocumentFixture, ASelectionRebuildsNoIndex) {
  ASSERT_EQ(document.FindItem("S2"), s2);
  const std::size_t builds = document.IndexBuilds();
  const std::uint64_t revision = document.ListRevision();
  for (const auto& item : {std::shared_ptr<Item>(s2), std::as_const(document).Items().front(), std::shared_ptr<Item>(q)}) {
    SignalManager::Instance().ItemSelected(item);
  }
  EXPECT_EQ(document.CurrentScenario(), q);
  EXPECT_EQ(document.FindItem("S1"), s1);
  EXPECT_EQ(document.IndexBuilds(), builds);
  EXPECT_EQ(document.ListRevision(), revision);
}

TEST_F(DocumentFixture, CurrentOperationsTouchOnlyTheCurrentScenario) {
  auto a = AddCheck("A", s1);
  auto b = AddSum("B", s1);
  auto other = AddSum("Other", s2);

  document.ScheduleCurrent();
  EXPECT_EQ(a->State(), Command::scheduled);
  EXPECT_EQ(b->State(), Command::scheduled);
  EXPECT_EQ(other->State(), Command::idle);

  document.ValidateCurrent();  // a validation executes its checks; a calculation only prepares
  EXPECT_EQ(*journal, std::vector<std::string>{"A"});
  EXPECT_EQ(a->State(), Command::scheduled);

  journal->clear();
  a->Reset();  // only B stays scheduled
  document.BuildCurrent();
  EXPECT_EQ(*journal, std::vector<std::string>{"B"});
  EXPECT_EQ(a->State(), Command::idle);
  EXPECT_EQ(b->State(), Command::done);
  EXPECT_EQ(other->State(), Command::idle);

  journal->clear();
  document.RebuildCurrent();
  EXPECT_EQ(*journal, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(a->State(), Command::done);
  EXPECT_EQ(other->State(), Command::idle);
}

TEST_F(DocumentFixture, AllOperationsGoScenarioByScenario) {
  // Item order of the commands differs from the order of their scenarios.
  auto late = AddCheck("OnS2", s2);
  auto early = AddCheck("OnS1", s1);
  auto sum = AddSum("SumOnS2", s2);

  document.ValidateAll();
  EXPECT_EQ(*journal, (std::vector<std::string>{"OnS1", "OnS2"}));

  journal->clear();
  sum->Schedule();
  document.BuildAll();
  EXPECT_EQ(*journal, std::vector<std::string>{"SumOnS2"});

  journal->clear();
  document.RebuildAll();
  EXPECT_EQ(*journal, (std::vector<std::string>{"OnS1", "OnS2", "SumOnS2"}));
  EXPECT_EQ(late->State(), Command::done);
  EXPECT_EQ(early->State(), Command::done);
}

}  // namespace
