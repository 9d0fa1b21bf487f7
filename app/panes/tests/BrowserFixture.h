/*
 * Builds a fresh surrounding for each test and removes it afterwards. SetUp points the application
 * at its own user folder, hooks up the recorders for guarded errors and messages, then creates the
 * application and the pane and announces the start. A test drives the pane and reads the outcome
 * from the view's recorded navigations, the collected messages and the files below the folder.
 */
#pragma once
// The web pane over a recording page view, a product application with a real project and its XML
// writer, the messages broadcast while a test runs, and a private folder.

#include <panes/TMfBrowser.h>
#include <panes/WebView.h>

#include <corvale/Application.h>
#include <morrowfell/BaseApplication.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <ui/CommandGuard.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace browser_test {

using namespace Morrowfell;

// Records what the pane asks of its page view; the location follows the last navigation.
class FakeWebView : public QWidget, public WebView {
 public:
  struct Navigation {
    std::string address;
    int flags;
  };
  std::vector<Navigation> navigations;
  int backs = 0;
  int forwards = 0;
  int stops = 0;
  std::string location;

  QWidget* Widget() override { return this; }
  // Loading is not simulated: the location changes at once, but no completion is reported until a
  // test calls Complete().
  void Navigate(const std::string& address, int flags) override {
    navigations.push_back({address, flags});
    location = address;
  }
  void GoBack() override { ++backs; }
  void GoForward() override { ++forwards; }
  void Stop() override { ++stops; }
  std::string LocationURL() const override { return location; }
  // What the control would report once a page is loaded.
  void Complete(const std::string& url) { NotifyDocumentComplete(url); }
  std::string LastAddress() const { return navigations.empty() ? std::string() : navigations.back().address; }
};

// The empty overrides leave inspectors and graphics out of the registration.
class TestApplication : public Corvale::Application {
 public:
  void RegisterInspectors() override {}
  void RegisterGraphics() override {}
};

struct Broadcasted {
  std::string text;
  int severity;
  bool flag;
};

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter does so for
    // tests within one process, as in "corvale-browser-4711-0".
    folder = std::filesystem::temp_directory_path() /
             ("corvale-browser-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left its folder behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    BaseApplication::SetUserFolder(folder / "user");
    UI::CommandGuard::SetReporter([this](const std::string& text) { guarded.push_back(text); });
    messages_connection = SignalManager::Instance().ConnectToMessage([this](MessageSignalPtr message, bool flag) {
      messages.push_back({message->Text(), static_cast<int>(message->Severity()), flag});
    });
    app = std::make_shared<TestApplication>();
    app->RegisterXML();
    {
      // The registry logs every grade file it loads.
      std::ostringstream log;
      // The old buffer has to be put back before log goes out of scope, or std::clog would write
      // to a destroyed buffer.
      std::streambuf* previous = std::clog.rdbuf(log.rdbuf());
      app->RegisterItems();
      std::clog.rdbuf(previous);
    }
    // The raw pointer is kept for the test's questions, while the pane takes ownership on the next
    // line; it must not be used after browser is reset.
    view = new FakeWebView;
    browser = std::make_unique<TMfBrowser>(std::unique_ptr<WebView>(view));
    SignalManager::Instance().AppStarted(app);
  }

  void TearDown() override {
    // The pane goes first, while the application and its project still exist.
    browser.reset();
    if (app->GetDocument()) {
      // Answering no lets a changed project close without being saved.
      app->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::no; });
      app->CloseDocument();
    }
    UI::CommandGuard::SetReporter(nullptr);
    BaseApplication::SetUserFolder({});
    std::filesystem::remove_all(folder);
  }

  // The generated reports' folder.
  std::filesystem::path ReportsOutput() const { return folder / "user" / "Reports"; }

  // The name may contain subfolders. The stream is a temporary that closes at the end of its
  // statement, so the file is complete when the path is returned.
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    const auto path = folder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path folder;
  std::shared_ptr<TestApplication> app;
  FakeWebView* view = nullptr;  // owned by the browser
  std::unique_ptr<TMfBrowser> browser;
  std::vector<Broadcasted> messages;
  std::vector<std::string> guarded;
  // Declared after messages and so destroyed before it: the slot that appends to the vector is
  // disconnected first.
  boost::signals2::scoped_connection messages_connection;
};

}  // namespace browser_test
