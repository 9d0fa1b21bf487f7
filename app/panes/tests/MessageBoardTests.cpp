/*
 * Drives the message board through broadcasts and action calls, then reads the outcome from its
 * tree, its held messages, the clipboard or a saved file. Tests build leaf or composite messages
 * and send them through the shared signal hub, which hands them to the board. The same broadcast
 * reaches the recorder of the base fixture, so a test that counts what the board itself says must
 * empty that record after its own sends. Enabled and checked states are read by passing a
 * throwaway QAction to an update method.
 */
#include "PaneFixture.h"

#include <panes/TMfMessageBoard.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>

#include <algorithm>
#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>

namespace Morrowfell::Testing {
namespace {

class MessageBoardTest : public PaneTest {
 protected:
  // The base set-up has to run first because it makes the application that the board is given
  // here. Clearing the record last drops anything said while the board was being attached.
  void SetUp() override {
    PaneTest::SetUp();
    board = std::make_unique<TMfMessageBoard>();
    board->SetApplication(app);
    messages.clear();
  }
  // The board goes before the base class closes the document, so it no longer exists when the
  // closing signals are sent.
  void TearDown() override {
    board.reset();
    PaneTest::TearDown();
  }

  std::shared_ptr<Message> Leaf(const std::string& text, Message::SeverityType severity = Message::information) {
    return std::make_shared<LeafMessage>(text, severity);
  }
  // Children are added before the composite is broadcast, so the board receives it complete and a
  // nested composite can be passed as a child.
  std::shared_ptr<CompositeMessage> Composite(const std::string& title,
                                              const std::vector<std::shared_ptr<Message>>& children) {
    auto composite = std::make_shared<CompositeMessage>(title);
    for (const auto& child : children) composite->AddChild(child);
    return composite;
  }
  // The flag defaults to true, which lets a leaf nest under a newest composite. Tests that want
  // separate top-level entries pass false.
  void Send(std::shared_ptr<Message> message, bool flag = true) { SignalManager::Instance().Broadcast(message, flag); }

  std::unique_ptr<TMfMessageBoard> board;
};

TEST_F(MessageBoardTest, ShowsTheFiveColumnsOfAMessage) {
  auto message = Leaf("Bearing resistance exceeded", Message::error);
  Send(message);
  QTreeWidget* tree = board->Tree();
  ASSERT_EQ(tree->columnCount(), 5);
  QStringList captions;
  for (int i = 0; i < 5; ++i) captions << tree->headerItem()->text(i);
  EXPECT_EQ(captions, (QStringList{"Message", "Read?", "Date", "Time", "Severity"}));
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  const QTreeWidgetItem* node = tree->topLevelItem(0);
  EXPECT_EQ(node->text(TMfMessageBoard::TextColumn), "Bearing resistance exceeded");
  EXPECT_EQ(node->checkState(TMfMessageBoard::ReadColumn), Qt::Unchecked);
  // The board splits one stamp over two columns; date and time joined by a space must give back
  // the formatted stamp, so neither column may round or reformat its part.
  const std::string stamp = FormatTimestamp(message->timestamp);
  EXPECT_EQ(node->text(TMfMessageBoard::DateColumn).toStdString() + " " +
                node->text(TMfMessageBoard::TimeColumn).toStdString(),
            stamp);
  // Severity is shown as its number, not as a word: an error reads 2.
  EXPECT_EQ(node->text(TMfMessageBoard::SeverityColumn), "2");
  // The node must lead back to the very object that was sent, hence the pointer comparison rather
  // than one of texts.
  EXPECT_EQ(TMfMessageBoard::MessageOf(node), message.get());
}

// Where an arriving message goes: under the newest entry only when that entry is composite, the
// arrival is a leaf and the flag is set.
TEST_F(MessageBoardTest, ArrivalNestsFlaggedLeavesUnderTheNewestComposite) {
  struct Case {
    const char* name;
    bool newest_composite;
    bool arriving_composite;
    bool flag;
    bool nested;
  };
  // The first row is the one combination that nests. Each later row changes a single condition of
  // it, so a failure points at the condition that was ignored.
  const Case cases[] = {
      {"flagged leaf after composite", true, false, true, true},
      {"unflagged leaf after composite", true, false, false, false},
      {"flagged leaf after leaf", false, false, true, false},
      {"flagged composite after composite", true, true, true, false},
  };
  for (const auto& c : cases) {
    // Every row starts from an empty board; otherwise the newest entry could be one left by the
    // row before.
    board->ClearAllActionExecute();
    if (c.newest_composite) {
      Send(Composite("Run", {Leaf("started")}));
    } else {
      Send(Leaf("alone"));
    }
    auto arriving = c.arriving_composite ? std::shared_ptr<Message>(Composite("Next", {Leaf("x")})) : Leaf("late");
    Send(arriving, c.flag);
    // The held list counts top-level entries. A nested arrival leaves the composite as the single
    // entry, while one that is not nested makes two.
    EXPECT_EQ(board->Messages().size(), c.nested ? 1u : 2u) << c.name;
    QTreeWidget* tree = board->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), c.nested ? 1 : 2) << c.name;
    if (c.nested) {
      const QTreeWidgetItem* run = tree->topLevelItem(0);
      // Child 0 is "started", which the composite brought along, so the late leaf has to be child
      // 1. The assertion on the count guards the access below.
      ASSERT_EQ(run->childCount(), 2) << c.name;
      EXPECT_EQ(run->child(1)->text(0), "late") << c.name;
    }
  }
  // Nothing held: a flagged leaf starts the list.
  board->ClearAllActionExecute();
  Send(Leaf("first"));
  EXPECT_EQ(board->Messages().size(), 1u);
}

TEST_F(MessageBoardTest, TabsFilterBySeverityAndSoundsFollowTheSeverity) {
  // The tab is chosen before anything arrives, so this also covers filtering on arrival and not
  // just on a change of tab.
  board->SetTabIndex(3);  // errors
  Send(Leaf("note"));
  Send(Leaf("careful", Message::warning));
  Send(Leaf("broken", Message::error));
  Send(Leaf("fatal", Message::critical));
  EXPECT_EQ(board->Messages().size(), 4u);
  EXPECT_EQ(TreeText(*board->Tree()), "broken");
  // Four arrivals give three sounds: the information message is silent, and warning, error and
  // critical play 1, 2 and 3. Messages hidden by the errors tab are still heard.
  EXPECT_EQ(sounds, (std::vector<int>{1, 2, 3}));
  board->SetTabIndex(0);
  EXPECT_EQ(TreeText(*board->Tree()), "note careful broken fatal");

  // A composite shows in a severity tab only with a child of that severity, and then only those children.
  board->ClearAllActionExecute();
  Send(Composite("Run", {Leaf("a"), Leaf("b", Message::warning), Composite("Inner", {Leaf("c", Message::warning)})}),
       false);
  Send(Composite("Quiet", {Leaf("d")}), false);
  board->SetTabIndex(2);  // warnings
  // "a" drops out as information, and "Quiet" vanishes because it has no warning. "Inner" stays
  // since its one leaf is a warning; that leaf is not in the text because TreeText stops at the
  // second level.
  EXPECT_EQ(TreeText(*board->Tree()), "Run{b,Inner}");
  board->SetTabIndex(0);
  EXPECT_EQ(TreeText(*board->Tree()), "Run{a,b,Inner} Quiet{d}");
}

TEST_F(MessageBoardTest, ClosingAProjectKeepsTheMessagesAndShowsAll) {
  Send(Leaf("kept", Message::warning));
  // The critical tab hides the warning, so finding "kept" in the tree afterwards proves that the
  // filter was really reset along with the index.
  board->SetTabIndex(4);
  auto document = Open({});
  app->CloseDocument();
  EXPECT_EQ(board->TabIndex(), 0);
  EXPECT_EQ(TreeText(*board->Tree()), "kept");
}

TEST_F(MessageBoardTest, ClearReadRemovesReadLeavesAndKeepsCompositesAndOrder) {
  Send(Leaf("one"));
  Send(Composite("Run", {Leaf("inside")}), false);
  // Sent unflagged because the newest entry is a composite; with the flag set, "two" would become
  // a child of "Run" and would not be removed.
  Send(Leaf("two"), false);
  QAction probe(nullptr);
  board->ClearReadActionUpdate(&probe);
  EXPECT_FALSE(probe.isEnabled());
  board->MarkAllAsReadActionExecute();
  board->ClearReadActionUpdate(&probe);
  EXPECT_TRUE(probe.isEnabled());
  Send(Leaf("three"), false);  // unread, arrives after marking
  board->ClearReadActionExecute();
  // "one" and "two" were read and go. "Run" was marked too, yet it stays with its child, and the
  // unread "three" keeps its place after it.
  EXPECT_EQ(TreeText(*board->Tree()), "Run{inside} three");

  board->ClearAllActionUpdate(&probe);
  EXPECT_TRUE(probe.isEnabled());
  board->ClearAllActionExecute();
  EXPECT_TRUE(board->Messages().empty());
  board->ClearAllActionUpdate(&probe);
  EXPECT_FALSE(probe.isEnabled());
}

TEST_F(MessageBoardTest, SaveWritesOneLinePerLeafWhateverTheTab) {
  auto composite = Composite("Run", {Leaf("first", Message::warning), Leaf("second")});
  Send(composite, false);
  auto last = Leaf("third", Message::error);
  Send(last, false);
  board->SetTabIndex(4);  // critical: nothing shown, everything saved
  const auto path = Folder() / "messages.txt";
  messages.clear();
  EXPECT_TRUE(board->SaveMessages(path));
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // Three lines for two top-level entries: the composite contributes its two leaves in child
  // order, and its own title is not written.
  EXPECT_EQ(lines, (std::vector<std::string>{composite->children.front()->TimestampedText(),
                                             composite->children.back()->TimestampedText(), last->TimestampedText()}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(MessageBoardTest, SavingToAnUnwritablePlaceSaysSoOnce) {
  Send(Leaf("something"));
  messages.clear();
  // The folder "missing" is never created, so the file cannot be opened for writing and must not
  // exist afterwards either.
  const auto path = Folder() / "missing" / "messages.txt";
  EXPECT_FALSE(board->SaveMessages(path));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  EXPECT_NE(messages[0].text.find(path.string()), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Saving over a file writes a whole new one or nothing: the old file stays when the new one cannot
// be written, and a read-only file is refused even to root, as the project save refuses it.
TEST_F(MessageBoardTest, AFailedSaveLeavesTheOldFileWholeAndSaysWhyNamingThePath) {
  // The text alone is 8192 bytes, well over the 1024 byte limit of the second case, so that save
  // must fail part way through writing.
  Send(Leaf(std::string(8192, 'm')), false);
  const auto path = Folder() / "messages.txt";
  struct Case {
    const char* what;
    mode_t mode;
    rlim_t size_limit;
    std::string reason;
  };
  for (const Case& c : {Case{"read-only", 0444, RLIM_INFINITY, "The file is read-only"},
                        Case{"a full disc", 0644, 1024, "File too large"}}) {
    SCOPED_TRACE(c.what);
    { std::ofstream(path, std::ios::trunc) << "yesterday's messages\n"; }
    ::chmod(path.c_str(), c.mode);
    messages.clear();
    bool saved = true;
    {
      struct rlimit before {};
      ::getrlimit(RLIMIT_FSIZE, &before);
      // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With
      // the signal ignored the write fails with an error the board can report.
      const auto signal_before = std::signal(SIGXFSZ, SIG_IGN);
      struct rlimit limit = before;
      // A soft limit above the hard one is rejected by setrlimit. The minimum keeps the call valid
      // when the case asks for no limit but the process has a finite hard one.
      limit.rlim_cur = std::min(c.size_limit, before.rlim_max);
      ::setrlimit(RLIMIT_FSIZE, &limit);
      // The limit holds for the whole process, so it surrounds just this call and is lifted before
      // the checks, whose output may go to a file.
      saved = board->SaveMessages(path);
      ::setrlimit(RLIMIT_FSIZE, &before);
      std::signal(SIGXFSZ, signal_before);
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].severity, Message::error);
    EXPECT_EQ(messages[0].text, "Could not save '" + path.string() + "'. " + c.reason);
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "yesterday's messages");
    // A search from position 0 answers 0 exactly when the name starts with ".messages.txt", so a
    // leftover temporary file of that form fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
      EXPECT_NE(entry.path().filename().string().rfind(".messages.txt", 0), 0u) << "left behind: " << entry.path();
    }
    ::chmod(path.c_str(), 0644);
  }
}

// The order is that of the full time stamp, so a run across midnight stays in order.
TEST_F(MessageBoardTest, OrderFollowsTheFullTimeStampAcrossMidnight) {
  const auto midnight = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2};
  auto late = Leaf("late on day one");
  // One second before and one second after midnight: by time of day alone 00:00:01 would come
  // ahead of 23:59:59, which is the wrong way round here.
  late->timestamp = midnight - std::chrono::seconds(1);
  auto early = Leaf("early on day two");
  early->timestamp = midnight + std::chrono::seconds(1);
  auto tie = Leaf("same second, later arrival");
  tie->timestamp = early->timestamp;
  // Sent out of time order, so a board that merely appended would show "early on day two" first.
  Send(early, false);
  Send(late, false);
  Send(tie, false);
  QAction chronological(nullptr), reverse(nullptr);
  board->ChronologicalActionUpdate(&chronological);
  board->ReverseChronologicalActionUpdate(&reverse);
  EXPECT_TRUE(chronological.isChecked());
  EXPECT_FALSE(reverse.isChecked());
  EXPECT_EQ(TreeText(*board->Tree()), "late on day one early on day two same second, later arrival");
  board->ReverseChronologicalActionExecute();
  board->ChronologicalActionUpdate(&chronological);
  board->ReverseChronologicalActionUpdate(&reverse);
  EXPECT_FALSE(chronological.isChecked());
  EXPECT_TRUE(reverse.isChecked());
  // The reverse order is an exact mirror: of two messages with the same stamp, the later arrival
  // now comes first.
  EXPECT_EQ(TreeText(*board->Tree()), "same second, later arrival early on day two late on day one");
  // A rebuild keeps the chosen order.
  board->RefreshActionExecute();
  EXPECT_EQ(TreeText(*board->Tree()), "same second, later arrival early on day two late on day one");
}

TEST_F(MessageBoardTest, CopyPutsTheFocusedMessagesOwnTextOnTheClipboard) {
  Send(Composite("Validation of Pad 1", {Leaf("child text")}), false);
  // A known text on the clipboard makes a copy that should do nothing visible; an empty clipboard
  // could not tell it from copying an empty text.
  QGuiApplication::clipboard()->setText("before");
  board->CopyActionExecute();  // no focused node: nothing
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  board->Tree()->setCurrentItem(board->Tree()->topLevelItem(0));
  board->CopyActionExecute();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Validation of Pad 1");
}

TEST_F(MessageBoardTest, ExpandOrCollapseActsOnTheFocusedNodeAndItsDescendants) {
  Send(Composite("Run", {Composite("Inner", {Leaf("deep")})}), false);
  QTreeWidgetItem* run = board->Tree()->topLevelItem(0);
  board->Tree()->setCurrentItem(run);
  board->ExpandOrCollapseActionExecute();
  EXPECT_TRUE(run->isExpanded());
  EXPECT_TRUE(run->child(0)->isExpanded());
  // The same command run again folds the branch. The inner node is checked as well, since folding
  // the outer one alone would leave it marked as expanded.
  board->ExpandOrCollapseActionExecute();
  EXPECT_FALSE(run->isExpanded());
  EXPECT_FALSE(run->child(0)->isExpanded());
}

TEST_F(MessageBoardTest, PrintingNeedsAnOpenProject) {
  QAction probe(nullptr);
  board->PrintActionUpdate(&probe);
  EXPECT_FALSE(probe.isEnabled());
  Open({});
  board->PrintActionUpdate(&probe);
  EXPECT_TRUE(probe.isEnabled());
}

}  // namespace
}  // namespace Morrowfell::Testing
