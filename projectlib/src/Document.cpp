#include <corvale/Document.h>

#include "ProjectXML.h"

#include <corvale/CorvaleDLL.h>

#include <boreholes/Borehole.h>
#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>
#include <tavml/Errors.h>
#include <tavml/ObjectModel.h>
#include <tavml/TavMLDLL.h>
#include <tavml/Writer.h>

#include <algorithm>
#include <cctype>

namespace Morrowfell::Corvale {

namespace {

std::string ProjectExtension() { return "." + Document::XMLExtension(); }

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

Document::Document() = default;

Document::Document(const std::filesystem::path& path, bool read) : BaseDocument(path) {
  if (read) throw InternalError("Document::Document");
}

Document::Document(const Document& other) : BaseDocument(other), EngineeringDocument(other), ScenariosDocument(other) {}

Document::~Document() = default;

void Document::Swap(Document& other) {
  EngineeringDocument::Swap(other);
  ScenariosDocument::Swap(other);
}

std::string Document::XMLExtension() { return "cvx"; }

unsigned Document::NoOfBoreholes() const {
  return static_cast<unsigned>(std::count_if(Items().begin(), Items().end(), [](const std::shared_ptr<Item>& item) {
    return std::dynamic_pointer_cast<Borehole>(item) != nullptr;
  }));
}

std::string Document::Description() const { return CorvaleDLL::Instance().LoadString(22500); }

BitmapResource Document::Bitmap() const { return BitmapResource(22516, CorvaleDLL::Instance()); }

IconResource Document::Icon() const { return IconResource(22500, CorvaleDLL::Instance()); }

std::string Document::DefaultExt() const { return XMLExtension(); }

void Document::ReadFile(const std::filesystem::path& path) {
  // Reading is strict about the letter case of the extension; writing is not.
  if (path.empty() || LastExtension(path) != ProjectExtension()) throw NoPathError();
  const auto self = std::dynamic_pointer_cast<Document>(shared_from_this());
  XML::ObjectModel model;
  ReadProjectXML(model, self, path);
  const std::string text = ReplaceEvery(MorrowfellDLL::Instance().LoadString(1502), "<Path/>", path.string());
  SignalManager::Instance().Broadcast(new LeafMessage(text, Message::information), true);
}

void Document::WriteFile(const std::filesystem::path& path) const {
  if (path.empty() || UpperCase(LastExtension(path)) != UpperCase(ProjectExtension())) throw NoPathError();
  XML::ObjectModel model;
  try {
    WriteProjectXML(model, *this);
  } catch (const std::exception& error) {
    // The file is not touched; the person must still learn which file was not saved and why.
    throw XML::SaveError(Error(XML::TavMLDLL::Instance().LoadString(11008))
                             .Replace("<Path/>", path.string())
                             .Replace("<Error/>", error.what())
                             .what());
  }
  XML::Writer(model).SaveDocument(path);
}

void Document::ReadMemory(const char* data, int size) {
  if (size < 0 || (data == nullptr && size > 0)) throw InternalError("Document::ReadMemory");
  const auto self = std::dynamic_pointer_cast<Document>(shared_from_this());
  XML::ObjectModel model;
  model.LoadMemory(data, static_cast<std::size_t>(size));
  ReadProjectXML(model, self, std::filesystem::path());
}

void Document::WriteMemory(std::string& data) const {
  XML::ObjectModel model;
  WriteProjectXML(model, *this);
  XML::Writer(model).SaveDocument(data);
}

}  // namespace Morrowfell::Corvale
