/*
 * Fixture for tests that run a wizard against a live application. SetUp changes process-wide state
 * (user folder, time zone, message clock), builds the application, then subscribes to the signal
 * hub so that what is sent lands in vectors a test can read. TearDown cuts those subscriptions
 * before it undoes the rest.
 */
#pragma once
// The product's application with its real item registry, a private projects folder, a fixed clock,
// and a record of the messages and signals a wizard gives.

#include <corvale/Application.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/Item.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>

#include <gtest/gtest.h>

#include <boost/signals2/connection.hpp>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace wizard_test {

using namespace Morrowfell;

class TestApp : public Corvale::Application {
 public:
  void RegisterInspectors() override {}
  void RegisterGraphics() override {}
};

struct Broadcast {
  std::string text;
  int severity;
  bool flag;
};

// 2010-02-25 14:03:07 UTC.
inline std::chrono::system_clock::time_point FixedNow() {
  return std::chrono::system_clock::time_point(std::chrono::seconds(1267106587));
}

class WizardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // Process id plus counter keeps parallel processes and successive tests apart: the first test
    // of process 4120 gets corvale-wizard-4120-0.
    folder = std::filesystem::temp_directory_path() /
             ("corvale-wizard-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    BaseApplication::SetUserFolder(folder / "user");
    // Copied before setenv, which may invalidate the pointer; an empty optional means TZ was not
    // set and must be unset again.
    if (const char* zone = std::getenv("TZ")) saved_zone = zone;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    SetMessageClock(&FixedNow);
    app = std::make_shared<TestApp>();
    app->RegisterItems();
    app->RegisterXML();
    auto& hub = SignalManager::Instance();
    connections.emplace_back(hub.ConnectToMessage([this](MessageSignalPtr message, bool flag) {
      if (message) messages.push_back({message->Text(), static_cast<int>(message->Severity()), flag});
    }));
    connections.emplace_back(
        hub.ConnectToDocumentCreated([this](BaseDocumentSignalPtr document) { created.push_back(document); }));
    connections.emplace_back(hub.ConnectToItemSelected([this](ItemSignalPtr item) { selected.push_back(item); }));
  }

  void TearDown() override {
    // The slots capture this, so they go first; signals sent while the document closes are then
    // not recorded.
    connections.clear();
    SetMessageClock(nullptr);
    if (saved_zone) {
      ::setenv("TZ", saved_zone->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
    if (app) app->CloseDocument();
    app.reset();
    BaseApplication::ClearFactory();
    BaseApplication::SetUserFolder({});
    std::error_code ignored;
    // The error_code overload keeps a failed deletion from throwing out of TearDown.
    std::filesystem::remove_all(folder, ignored);
  }

  // The names of the document's items, in list order.
  static std::vector<std::string> Names(const BaseDocument& document) {
    std::vector<std::string> names;
    for (const auto& item : document.Items()) names.push_back(item->Name());
    return names;
  }

  std::filesystem::path folder;
  std::optional<std::string> saved_zone;
  std::shared_ptr<TestApp> app;
  std::vector<Broadcast> messages;
  std::vector<BaseDocumentSignalPtr> created;
  std::vector<ItemSignalPtr> selected;
  // Declared last, hence destroyed first: no slot can outlive the vectors it appends to.
  std::vector<boost::signals2::scoped_connection> connections;
};

}  // namespace wizard_test
