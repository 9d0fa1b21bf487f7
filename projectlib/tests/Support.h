#pragma once
// Helpers shared by the product library's tests.

#include <corvale/RegisterXML.h>
#include <morrowfell/Item.h>
#include <morrowfell/Message.h>
#include <morrowfell/Quantity.h>
#include <morrowfell/SignalManager.h>

#include <tavml/Factories.h>
#include <tavml/ObjectModel.h>
#include <tavml/Writer.h>

#include <boost/signals2/connection.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Morrowfell::Corvale::Testing {

inline Quantity<0, 1, 0> Metres(double value) { return Quantity<0, 1, 0>(value); }

// One item as its registered writer puts it under a project root (RegisterXML must have run).
inline std::string WrittenForm(const Item& item) {
  XML::ObjectModel model;
  auto root = model.CreateElement("Corvale");
  model.Document().AppendChild(root);
  XML::WriterFactory::Instance().Call(WriterKey(typeid(item)), &item, model);
  std::string text;
  XML::Writer(model).SaveDocument(text);
  return text;
}

// Every message broadcast while it lives: (text, severity).
class MessageRecorder {
 public:
  MessageRecorder()
      : connection_(SignalManager::Instance().ConnectToMessage([this](std::shared_ptr<Message> message, bool) {
          messages.emplace_back(message->Text(), static_cast<int>(message->Severity()));
        })) {}

  std::vector<std::pair<std::string, int>> messages;

 private:
  boost::signals2::scoped_connection connection_;
};

// A fresh folder of its own under the test process's private home, removed with the object.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& stem) {
    static int count = 0;
    path = std::filesystem::temp_directory_path() /
           ("corvale-" + stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    const auto file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  std::filesystem::path path;
};

}  // namespace Morrowfell::Corvale::Testing
