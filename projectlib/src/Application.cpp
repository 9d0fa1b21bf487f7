#include <corvale/Application.h>

#include "ProjectXML.h"

#include <corvale/CorvaleDLL.h>
#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <morrowfell/ElectronicDocument.h>
#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>
#include <platform/Module.h>
#include <tavml/ObjectModel.h>
#include <tavml/Writer.h>

#include <exception>

namespace Morrowfell::Corvale {

namespace {

// Texts are loaded anew on every call.
std::string Text(int id) { return CorvaleDLL::Instance().LoadString(id); }

}  // namespace

// The log file's name precedes the help file's although its text number is higher.
Application::Application()
    : BaseApplication(ProgramModuleHandle(), Text(22544), Text(22554), Text(22556), Text(22555)) {}

Application::~Application() = default;

void Application::RegisterExtras() {}

void Application::RegisterXML() { Corvale::RegisterXML(); }

void Application::RegisterManuals() {
  const auto folder = ManualsPath();
  // Through the virtual operations, so a derived application may name other manuals.
  for (const std::string& name : {QuickStartGuide(), UserManual(), ReferenceManual()}) {
    RegisterManual(std::make_shared<PDF>(name, folder));
  }
}

std::string Application::QuickStartGuide() const { return Text(22549); }

std::string Application::UserManual() const { return Text(22550); }

std::string Application::ReferenceManual() const { return Text(22551); }

std::string Application::ReportTitle() const { return Text(22546); }

std::string Application::StyleSheet() const { return Text(22562); }

std::filesystem::path Application::GenerateXMLReport() const {
  try {
    const auto document = std::dynamic_pointer_cast<Document>(GetDocument());
    if (!document) throw Error(MorrowfellDLL::Instance().LoadString(1739));
    XML::ObjectModel model;
    WriteProjectXML(model, *document);
    const auto path = XMLReport();
    XML::Writer(model).SaveDocument(path);
    return path;
  } catch (const std::exception& error) {
    SignalManager::Instance().Broadcast(new LeafMessage(error.what(), Message::warning), true);
    throw;
  }
}

std::shared_ptr<BaseDocument> Application::CreateDocument() const { return std::make_shared<Document>(); }

std::shared_ptr<BaseDocument> Application::CreateDocumentFrom(const std::filesystem::path& path) const {
  return CreateDocFromXMLFile(path);
}

std::shared_ptr<BaseDocument> Application::CreateDocFromXMLFile(const std::filesystem::path& path) const {
  XML::ObjectModel model;
  // A file that is missing, not XML or without a root element throws here.
  model.LoadDataSource(path);
  const auto document = std::make_shared<Document>(path, false);
  ReadProjectXML(model, document, path);
  return document;
}

std::shared_ptr<BaseDocument> Application::CreateDocFromBinaryFile(const std::filesystem::path&) const {
  throw Error(MorrowfellDLL::Instance().LoadString(1501));
}

bool Application::AddPrototype(std::shared_ptr<Item> prototype, const std::string& label) {
  return AddToFactory(std::move(prototype), label);
}

}  // namespace Morrowfell::Corvale
