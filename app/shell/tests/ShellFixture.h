#pragma once
// A main window over a fake application whose documents are small text files, with the file boxes,
// the save prompt and the second-instance start answered by the test.

#include <shell/SecondInstance.h>
#include <shell/TMfApplicationUI.h>

#include <dialogs/FileBoxes.h>
#include <ui/CommandGuard.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace shell_test {

using namespace Morrowfell;

inline const char* const project_text = "fake project\n";

class FakeDocument : public BaseDocument {
 public:
  void ReadFile(const std::filesystem::path& path) override {
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    if (content.str() != project_text) throw Error("'" + path.string() + "' is not a project file");
  }
  void WriteFile(const std::filesystem::path& path) const override {
    if (path.empty()) throw NoPathError();
    std::ofstream out(path);
    out << project_text;
    if (!out) throw Error("Could not write '" + path.string() + "'");
  }
  void WriteMemory(std::string& data) const override { data = project_text; }
  std::string DefaultExt() const override { return "cvx"; }
};

class FakeApplication : public BaseApplication {
 public:
  FakeApplication()
      : BaseApplication(ProgramModuleHandle(), "Corvale 1", "Corvale1.cfg", "Corvale1.log", "Corvale1.chm") {}

  std::vector<std::string>* journal = nullptr;
  std::string fail_at;

  void Step(const std::string& name) {
    if (journal) journal->push_back(name);
    if (name == fail_at) throw Error(name + " failed");
  }
  void RegisterInspectors() override { Step("RegisterInspectors"); }
  void RegisterItems() override { Step("RegisterItems"); }
  void RegisterGraphics() override { Step("RegisterGraphics"); }
  void RegisterExtras() override { Step("RegisterExtras"); }
  void RegisterXML() override { Step("RegisterXML"); }
  void RegisterManuals() override { Step("RegisterManuals"); }
  std::string QuickStartGuide() const override { return {}; }
  std::string UserManual() const override { return {}; }
  std::string ReferenceManual() const override { return {}; }
  std::string ReportTitle() const override { return {}; }
  std::string StyleSheet() const override { return {}; }
  std::filesystem::path xml_report;  // what GenerateXMLReport gives
  std::filesystem::path GenerateXMLReport() const override { return xml_report; }
  // Another kind of document for New, when a test sets one.
  std::function<std::shared_ptr<BaseDocument>()> make_document;
  std::shared_ptr<BaseDocument> CreateDocument() const override {
    if (make_document) return make_document();
    return std::make_shared<FakeDocument>();
  }
  std::shared_ptr<BaseDocument> CreateDocumentFrom(const std::filesystem::path& path) const override {
    auto document = std::make_shared<FakeDocument>();
    document->ReadFile(path);
    return document;
  }
};

struct Broadcasted {
  std::string text;
  int severity;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("corvale-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    working_folder = std::filesystem::current_path();
    BaseApplication::SetUserFolder(folder / "user");
    app = std::make_shared<FakeApplication>();
    app->journal = &journal;
    // Quiet, predictable start: no splash, no log, no project unless a test asks for one.
    app->show_splash_screen = false;
    app->write_program_log = false;
    app->create_document_on_startup = false;
    app->startup_view = 1;
    app->SaveUserOptions();
    app->SetSavePrompt([this](const BaseDocument&) {
      ++prompts;
      if (answers.empty()) return BaseApplication::SaveAnswer::no;
      const auto answer = answers.front();
      answers.pop_front();
      return answer;
    });
    SetFileChooser([this](const FileBoxRequest& request) -> std::optional<std::string> {
      requests.push_back(request);
      if (choices.empty()) return std::nullopt;
      const auto choice = choices.front();
      choices.pop_front();
      return choice;
    });
    SetInstanceLauncher([this](const std::string&, const std::vector<std::string>& arguments, std::string& error) {
      launches.push_back(arguments);
      error = launch_error;
      return launch_error.empty();
    });
    UI::CommandGuard::SetReporter([this](const std::string& text) { guard_reports.push_back(text); });
    connection = SignalManager::Instance().ConnectToMessage([this](MessageSignalPtr message, bool) {
      if (message) messages.push_back({message->Text(), static_cast<int>(message->Severity())});
    });
  }

  void TearDown() override {
    window.reset();
    connection.disconnect();
    SetFileChooser({});
    SetInstanceLauncher({});
    UI::CommandGuard::SetReporter({});
    app.reset();
    BaseApplication::SetUserFolder({});
    std::error_code ignored;
    std::filesystem::current_path(working_folder, ignored);
    std::filesystem::remove_all(folder, ignored);
  }

  // A main window brought to life as the program does.
  TMfApplicationUI& Start(const QStringList& arguments = {}) {
    window = std::make_unique<TMfApplicationUI>(app);
    window->SetArguments(arguments);
    window->FormCreate();
    return *window;
  }

  std::string MakeProject(const std::string& name) {
    const auto path = folder / name;
    std::ofstream(path) << project_text;
    return path.string();
  }

  void Update() { window->Updater().UpdateActions(); }

  int CountSeverity(int severity) const {
    int n = 0;
    for (const auto& m : messages) n += m.severity == severity;
    return n;
  }

  std::filesystem::path folder;
  std::filesystem::path working_folder;
  std::shared_ptr<FakeApplication> app;
  std::unique_ptr<TMfApplicationUI> window;
  std::vector<std::string> journal;
  std::deque<BaseApplication::SaveAnswer> answers;
  int prompts = 0;
  std::deque<std::string> choices;
  std::vector<FileBoxRequest> requests;
  std::vector<std::vector<std::string>> launches;
  std::string launch_error;
  std::vector<Broadcasted> messages;
  std::vector<std::string> guard_reports;
  boost::signals2::scoped_connection connection;
};

}  // namespace shell_test
