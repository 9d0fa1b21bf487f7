#pragma once
// A report pane on an application of its own whose open project the tests fill.

#include <panes/TMfReporter.h>

#include <ui/CommandGuard.h>

#include <corvale/Application.h>

#include <morrowfell/BaseDocument.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Morrowfell::Testing {

class ReportApplication : public Corvale::Application {
 public:
  void RegisterInspectors() override {}
  void RegisterGraphics() override {}
};

class ReporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    BaseApplication::SetUserFolder(Folder() / "user");
    app = std::make_shared<ReportApplication>();
    app->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::no; });
    reporter = std::make_unique<TMfReporter>();
    reporter->resize(900, 700);
    reporter->SetApplication(app);
    reporter->SetMessagePrompt([this](const QString& text, const QString& detail) {
      prompts.push_back(text.toStdString());
      prompt_details.push_back(detail.toStdString());
    });
    UI::CommandGuard::SetReporter([this](const std::string& text) { guard_reports.push_back(text); });
  }

  void TearDown() override {
    UI::CommandGuard::SetReporter({});
    reporter.reset();
    BaseApplication::SetDataFolder({});
    BaseApplication::SetUserFolder({});
  }

  std::filesystem::path Folder() const { return folder.path().toStdString(); }

  // A new project holding the items, in that order.
  std::shared_ptr<BaseDocument> Open(const std::vector<std::shared_ptr<Item>>& items) {
    auto document = app->NewDocument();
    for (const auto& item : items) document->AddItem(item);
    return document;
  }

  // A data folder whose reports folder holds this template text.
  void UseTemplate(const std::string& text) {
    const auto reports = Folder() / "data" / "reports";
    std::filesystem::create_directories(reports);
    std::ofstream(reports / "Items.fr3") << text;
    BaseApplication::SetDataFolder(Folder() / "data");
  }

  // Runs a handler as the main window does: through the command guard.
  bool Guarded(const std::function<void()>& command) { return UI::CommandGuard::Run(command); }

  // Every prepared page's text, one after the other.
  std::string ReportText() {
    std::string text;
    auto& report = reporter->ReportControl();
    for (int i = 0; i < report.PreparedPageCount(); ++i) text += report.PageText(i).toStdString();
    return text;
  }

  // The action's state after the update handler ran on it.
  struct State {
    bool enabled;
    bool checked;
  };
  State After(void (TMfReporter::*update)(QAction*), QAction& action) {
    (reporter.get()->*update)(&action);
    return {action.isEnabled(), action.isChecked()};
  }

  QTemporaryDir folder;
  std::shared_ptr<ReportApplication> app;
  std::unique_ptr<TMfReporter> reporter;
  std::vector<std::string> prompts;
  std::vector<std::string> prompt_details;
  std::vector<std::string> guard_reports;
};

}  // namespace Morrowfell::Testing
