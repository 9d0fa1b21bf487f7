/*
 * Gives pane tests a throwaway user folder, an application without inspectors or graphics, and
 * recorders on the process-wide signal hub and sound player. Signals raised by a test or by a pane
 * land in plain vectors in order of arrival. Because the hub and the player outlive a test, the
 * tear-down has to detach the recorders, which point into the fixture.
 */
#pragma once
// The item panes on an application of their own with a small open project; signals, messages and
// sounds recorded.

#include <ui/CommandGuard.h>

#include <actions/ForceAction.h>
#include <corvale/Application.h>
#include <corvale/Document.h>
#include <corvale/RegisterXML.h>
#include <corvale/Stage.h>
#include <corvale/Validation.h>
#include <morrowfell/BaseApplication.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/SoundBlaster.h>
#include <soils/CustomCohesiveSoil.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Morrowfell::Testing {

class PaneApplication : public Corvale::Application {
 public:
  void RegisterInspectors() override {}
  void RegisterGraphics() override {}
};

// A tree's nodes as text: "Group{Child,Child}" per top-level node, joined by " ".
inline std::string TreeText(const QTreeWidget& tree) {
  std::string text;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* top = tree.topLevelItem(i);
    if (!text.empty()) text += " ";
    text += top->text(0).toStdString();
    if (top->childCount() == 0) continue;
    text += "{";
    for (int j = 0; j < top->childCount(); ++j) text += (j ? "," : "") + top->child(j)->text(0).toStdString();
    text += "}";
  }
  return text;
}

class PaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    BaseApplication::SetUserFolder(Folder() / "user");
    Corvale::RegisterXML();
    app = std::make_shared<PaneApplication>();
    // Answers the save question with no, so closing a changed document cannot wait for a user.
    app->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::no; });
    auto& hub = SignalManager::Instance();
    connections.emplace_back(hub.ConnectToMessage([this](MessageSignalPtr message, bool) {
      if (message) messages.push_back({message->Text(), message->Severity()});
    }));
    connections.emplace_back(
        hub.ConnectToItemSelected([this](ItemSignalPtr item) { selected.push_back(item ? item->Name() : "<none>"); }));
    SoundBlaster::Instance().SetPlayer([this](int sound) { sounds.push_back(sound); });
  }

  void TearDown() override {
    SoundBlaster::Instance().SetPlayer({});
    // Disconnects before the document is closed, so signals sent by the closing are not recorded.
    connections.clear();
    // The application is null when the folder check stopped the set-up early, as the tear-down
    // runs even then.
    if (app && app->GetDocument()) app->CloseDocument();
    BaseApplication::SetUserFolder({});
  }

  std::filesystem::path Folder() const { return folder.path().toStdString(); }

  // A new project holding the items in that order, announced as opened.
  std::shared_ptr<Corvale::Document> Open(const std::vector<std::shared_ptr<Item>>& items) {
    auto document = std::dynamic_pointer_cast<Corvale::Document>(app->NewDocument());
    for (const auto& item : items) document->AddItem(item);
    SignalManager::Instance().DocumentOpened(document);
    return document;
  }

  // Adds the item as the core does when it makes one: added, then announced.
  template <class T>
  std::shared_ptr<T> Create(std::shared_ptr<T> item) {
    app->GetDocument()->AddItem(item);
    SignalManager::Instance().ItemCreated(item);
    return item;
  }

  struct Said {
    std::string text;
    int severity;
  };

  // Declared first and so destroyed last: the directory is deleted after the application and the
  // connections are gone.
  QTemporaryDir folder;
  std::shared_ptr<PaneApplication> app;
  std::vector<Said> messages;
  std::vector<std::string> selected;
  std::vector<int> sounds;
  std::vector<boost::signals2::scoped_connection> connections;
};

}  // namespace Morrowfell::Testing
