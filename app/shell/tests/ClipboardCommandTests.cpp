/*
 * Drives the clipboard, duplicate, delete and edit-properties commands through the main window's
 * actions, against a real Corvale::Document and the application clipboard. The fixture supplies
 * the document factory, so a test holds the same project that the window works on, and it counts
 * paste signals. A test starts the window, creates a project, adds an item and then brings a pane
 * on show or into focus. Enabled states are read after an explicit UpdateActions, so that call has
 * to come between a change of pane, selection or clipboard and the check.
 */
#include "ShellFixture.h"

#include <services/ClipboardHandler.h>

#include <actions/ForceAction.h>
#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <panes/TMfMessageBoard.h>
#include <panes/TMfProjectManager.h>
#include <panes/TMfResultManager.h>
#include <panes/TMfStockyard.h>
#include <shell/EditCommandTarget.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QTreeWidgetItemIterator>

namespace shell_test {

namespace {

// Keeps document order and repeated names, so comparing with a literal vector checks the order and
// number of items as well as their names.
std::vector<std::string> Names(const BaseDocument& document) {
  std::vector<std::string> names;
  for (const auto& item : document.Items()) names.push_back(item->Name());
  return names;
}

}  // namespace

class ClipboardTest : public ShellTest {
 protected:
  // Null until the window asks for a document, so tests run the New command before they touch it.
  std::shared_ptr<Corvale::Document> project;
  int pastes = 0;
  // Disconnects when the fixture is destroyed. The slot captures this, while the signal belongs to
  // a singleton that outlives the test.
  boost::signals2::scoped_connection paste_signal;

  void SetUp() override {
    ShellTest::SetUp();
    // The static initialiser runs RegisterXML once per process, at the first SetUp; later tests in
    // the same run reuse that registration.
    static const bool registered = [] {
      Corvale::RegisterXML();
      return true;
    }();
    (void)registered;
    // A second call replaces project, so the member follows the document made last.
    app->make_document = [this] {
      project = std::make_shared<Corvale::Document>();
      return project;
    };
    paste_signal = SignalManager::Instance().ConnectToPasteItem([this] { ++pastes; });
    // The clipboard is shared by the whole process. Without this, an item copied by an earlier
    // test could make CanPaste true at the start of the next one.
    QGuiApplication::clipboard()->clear();
  }
};

TEST_F(ClipboardTest, AMalformedPayloadIsOneErrorMessageAndTheProjectIsUnchanged) {
  auto& ui = Start();
  ui.AppNewActionExecute();
  project->AddItem(std::make_shared<ForceAction>("F", ""), nullptr);
  // An unclosed tag, no bytes at all, and text with a control byte; the space after \x01 ends the
  // hex escape.
  for (const QByteArray& payload : {QByteArray("<not a project"), QByteArray(""), QByteArray("garbage\x01 ")}) {
    auto mime = new QMimeData;
    // The payload carries the handler's own format, so Paste is enabled for it and the failure
    // shows up only when the command runs. The clipboard takes ownership of the mime object.
    mime->setData(ClipboardHandler::format, payload);
    QGuiApplication::clipboard()->setMimeData(mime);
    // Cleared for each payload, so the count of one error below belongs to this payload alone.
    messages.clear();
    ui.ShowDockPanel(DockPanelId::project_manager);
    ui.Updater().UpdateActions();
    ASSERT_TRUE(ui.Action(CommandId::ClipboardPasteAction)->isEnabled());
    ui.Action(CommandId::ClipboardPasteAction)->trigger();
    EXPECT_EQ(Names(*project), std::vector<std::string>{"F"}) << payload.toStdString();
    EXPECT_EQ(CountSeverity(Message::error), 1) << payload.toStdString();
    // The counter is not reset between payloads, so zero here also covers the ones before.
    EXPECT_EQ(pastes, 0);
  }
}

TEST_F(ClipboardTest, EditCommandsNeedTheProjectTreeOnShow) {
  auto& ui = Start();
  ui.AppNewActionExecute();
  auto force = std::make_shared<ForceAction>("F", "");
  project->AddItem(force, nullptr);
  // Adding to the document is followed by raising the signal by hand; the walk below then expects
  // the tree to have a node for the item.
  SignalManager::Instance().ItemCreated(force);
  auto* tree = ui.ProjectManager();
  // Makes one node after another current until the tree reports the force as selected. If no node
  // matches, the loop runs out and the assertion after it fails.
  for (QTreeWidgetItemIterator it(tree->TreeControl()); *it; ++it) {
    tree->TreeControl()->setCurrentItem(*it);
    if (tree->SelectedItem() == force) break;
  }
  ASSERT_EQ(tree->SelectedItem(), force);
  ui.ShowDockPanel(DockPanelId::project_manager);
  ui.Updater().UpdateActions();
  EXPECT_TRUE(ui.Action(CommandId::ClipboardCopyAction)->isEnabled());
  // Hiding the pane does not touch the selection, so what turns the commands off here is the
  // pane's visibility.
  ui.HideDockPanel(DockPanelId::project_manager);
  ui.Updater().UpdateActions();
  for (CommandId name : {CommandId::ClipboardCutAction, CommandId::ClipboardCopyAction, CommandId::ClipboardPasteAction,
                         CommandId::DuplicateAction, CommandId::DeleteAction}) {
    EXPECT_FALSE(ui.Action(name)->isEnabled()) << name;
  }
  ui.Action(CommandId::ClipboardCopyAction)->trigger();
  // SetUp emptied the clipboard, so false shows that the trigger with the pane hidden copied
  // nothing.
  EXPECT_FALSE(ClipboardHandler::Instance().CanPaste());
  ui.ShowDockPanel(DockPanelId::project_manager);
  ui.Updater().UpdateActions();
  ui.Action(CommandId::ClipboardCopyAction)->trigger();
  EXPECT_TRUE(ClipboardHandler::Instance().CanPaste());
  ui.Updater().UpdateActions();
  ui.Action(CommandId::ClipboardPasteAction)->trigger();
  // The name F is taken, so the pasted copy is named "F [1]" and comes after the original.
  EXPECT_EQ(Names(*project), (std::vector<std::string>{"F", "F [1]"}));
}

}  // namespace shell_test

namespace shell_test {

TEST_F(ClipboardTest, EditCommandsGoToThePaneWithTheFocus) {
  auto& ui = Start();
  EditCommandTarget target(*ui.ProjectManager(), *ui.MessageBoard());
  struct Case {
    const char* name;
    QWidget* focus;
    EditPane pane;
  };
  // No focus and the stockyard both fall back to the project tree. Two cases pass a viewport,
  // which is a child of the view, and one passes the tree control itself, so the lookup has to
  // accept both.
  const Case cases[] = {
      {"nothing", nullptr, EditPane::project_tree},
      {"project tree", ui.ProjectManager()->TreeControl(), EditPane::project_tree},
      {"result tree", ui.ProjectManager()->ResultManager()->viewport(), EditPane::result_tree},
      {"message board", ui.MessageBoard()->Tree()->viewport(), EditPane::message_board},
      {"stockyard", ui.Stockyard(), EditPane::project_tree},
  };
  for (const auto& c : cases) EXPECT_EQ(target.PaneOf(c.focus), c.pane) << c.name;

  // Through the ribbon: the same command acts on the focused pane.
  ui.AppNewActionExecute();
  auto force = std::make_shared<ForceAction>("F", "");
  project->AddItem(force, nullptr);
  SignalManager::Instance().ItemCreated(force);  // selected in the tree
  SignalManager::Instance().Broadcast(new LeafMessage("a finding", Message::warning), false);
  ui.show();
  ui.activateWindow();
  ui.ShowDockPanel(DockPanelId::project_manager);
  ui.ShowDockPanel(DockPanelId::message_board);
  QTreeWidget* board = ui.MessageBoard()->Tree();
  ui.MessageBoard()->SetTabIndex(0);
  const auto found = board->findItems("a finding", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  board->setCurrentItem(found.front());
  // Focus moves only in a window that is shown and active, and the change may arrive through
  // events, so they are processed before Current is read.
  board->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(target.Current(), EditPane::message_board);
  ui.Updater().UpdateActions();
  EXPECT_TRUE(ui.Action(CommandId::ClipboardCopyAction)->isEnabled());
  // Delete stays off although the force is still selected in the project tree: the focused pane
  // decides, not the selection elsewhere.
  EXPECT_FALSE(ui.Action(CommandId::DeleteAction)->isEnabled());
  ui.Action(CommandId::ClipboardCopyAction)->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "a finding");

  std::vector<std::string> editing;
  // Declared after the vector its slot writes to, so it disconnects before that vector is
  // destroyed.
  boost::signals2::scoped_connection edit =
      SignalManager::Instance().ConnectToItemEditing([&](ItemSignalPtr item) { editing.push_back(item->Name()); });
  ui.ProjectManager()->TreeControl()->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(target.Current(), EditPane::project_tree);
  ui.Updater().UpdateActions();
  EXPECT_TRUE(ui.Action(CommandId::EditPropertiesAction)->isEnabled());
  ui.Action(CommandId::EditPropertiesAction)->trigger();
  // The tree kept its selection while the focus was on the message board, so the command reaches
  // F, and exactly once.
  EXPECT_EQ(editing, std::vector<std::string>{"F"});
  ui.Action(CommandId::DuplicateAction)->trigger();
  EXPECT_EQ(project->Items().size(), 2u);
  ui.Action(CommandId::ClipboardCopyAction)->trigger();
  // The clipboard held the plain text "a finding" until now; a pastable item shows that Copy went
  // to the project tree this time.
  EXPECT_TRUE(ClipboardHandler::Instance().CanPaste());
}

}  // namespace shell_test
