#include "ShellFixture.h"

#include <services/ClipboardHandler.h>

#include <actions/ForceAction.h>
#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <panes/TMfProjectManager.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTreeWidgetItemIterator>

namespace shell_test {

namespace {

std::vector<std::string> Names(const BaseDocument& document) {
  std::vector<std::string> names;
  for (const auto& item : document.Items()) names.push_back(item->Name());
  return names;
}

}  // namespace

class ClipboardTest : public ShellTest {
 protected:
  std::shared_ptr<Corvale::Document> project;
  int pastes = 0;
  boost::signals2::scoped_connection paste_signal;

  void SetUp() override {
    ShellTest::SetUp();
    static const bool registered = [] {
      Corvale::RegisterXML();
      return true;
    }();
    (void)registered;
    app->make_document = [this] {
      project = std::make_shared<Corvale::Document>();
      return project;
    };
    paste_signal = SignalManager::Instance().ConnectToPasteItem([this] { ++pastes; });
    QGuiApplication::clipboard()->clear();
  }
};

TEST_F(ClipboardTest, AMalformedPayloadIsOneErrorMessageAndTheProjectIsUnchanged) {
  auto& ui = Start();
  ui.AppNewActionExecute();
  project->AddItem(std::make_shared<ForceAction>("F", ""), nullptr);
  for (const QByteArray& payload : {QByteArray("<not a project"), QByteArray(""), QByteArray("garbage\x01 ")}) {
    auto mime = new QMimeData;
    mime->setData(ClipboardHandler::format, payload);
    QGuiApplication::clipboard()->setMimeData(mime);
    messages.clear();
    ui.ShowDockPanel(DockPanelId::project_manager);
    ui.Updater().UpdateActions();
    ASSERT_TRUE(ui.Action(CommandId::ClipboardPasteAction)->isEnabled());
    ui.Action(CommandId::ClipboardPasteAction)->trigger();
    EXPECT_EQ(Names(*project), std::vector<std::string>{"F"}) << payload.toStdString();
    EXPECT_EQ(CountSeverity(Message::error), 1) << payload.toStdString();
    EXPECT_EQ(pastes, 0);
  }
}

TEST_F(ClipboardTest, EditCommandsNeedTheProjectTreeOnShow) {
  auto& ui = Start();
  ui.AppNewActionExecute();
  auto force = std::make_shared<ForceAction>("F", "");
  project->AddItem(force, nullptr);
  SignalManager::Instance().ItemCreated(force);
  auto* tree = ui.ProjectManager();
  for (QTreeWidgetItemIterator it(tree->TreeControl()); *it; ++it) {
    tree->TreeControl()->setCurrentItem(*it);
    if (tree->SelectedItem() == force) break;
  }
  ASSERT_EQ(tree->SelectedItem(), force);
  ui.ShowDockPanel(DockPanelId::project_manager);
  ui.Updater().UpdateActions();
  EXPECT_TRUE(ui.Action(CommandId::ClipboardCopyAction)->isEnabled());
  ui.HideDockPanel(DockPanelId::project_manager);
  ui.Updater().UpdateActions();
  for (CommandId name : {CommandId::ClipboardCutAction, CommandId::ClipboardCopyAction, CommandId::ClipboardPasteAction,
                         CommandId::DuplicateAction, CommandId::DeleteAction}) {
    EXPECT_FALSE(ui.Action(name)->isEnabled()) << name;
  }
  ui.Action(CommandId::ClipboardCopyAction)->trigger();
  EXPECT_FALSE(ClipboardHandler::Instance().CanPaste());
  ui.ShowDockPanel(DockPanelId::project_manager);
  ui.Updater().UpdateActions();
  ui.Action(CommandId::ClipboardCopyAction)->trigger();
  EXPECT_TRUE(ClipboardHandler::Instance().CanPaste());
  ui.Updater().UpdateActions();
  ui.Action(CommandId::ClipboardPasteAction)->trigger();
  EXPECT_EQ(Names(*project), (std::vector<std::string>{"F", "F [1]"}));
}

}  // namespace shell_test
