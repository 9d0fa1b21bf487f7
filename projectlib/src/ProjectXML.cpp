#include "ProjectXML.h"

#include <corvale/CVXReader.h>
#include <corvale/Document.h>
#include <corvale/Writer.h>

#include "ProjectFileCheck.h"

#include <morrowfell/Message.h>
#include <morrowfell/Progress.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>
#include <tavml/Errors.h>
#include <tavml/Factories.h>

#include <string_view>

#include <utility>

namespace Morrowfell::Corvale {

namespace {

// Reads the whole project element into a new document; the path only names the file in messages.
std::shared_ptr<Document> ReadAll(XML::ObjectModel& model, const std::filesystem::path& path, ProjectFileCheck& check) {
  if (model.DocumentElement().IsNull() && !path.empty()) model.LoadDataSource(path);
  const std::size_t total = check.CheckStructure(model.DocumentElement());
  const auto scratch = std::make_shared<Document>();
  scratch->emits_signals = false;
  scratch->Items().reserve(total);  // room for every item, before the first is added
  CVXReader reader(model, scratch, path);
  // A large project tells how far its reading has come; a small one, or a paste, says nothing.
  constexpr std::size_t step = 1024;
  struct Done {
    std::size_t total;
    ~Done() {
      if (total >= step) Progress::Report(total, total);
    }
  } done{total};
  if (total >= step) Progress::Report(0, total);
  const Document& items = *scratch;
  reader.OnItemRead([total, &check, &items](std::size_t read, const XML::Element& element, const Item& item,
                                            const std::vector<XML::Reader::FieldEntry>& fields) {
    check.CheckName(element, item, items);
    check.CheckStage(item, fields, items);
    check.CheckItem(element, item, fields);
    if (total >= step && read % step == 0) Progress::Report(read, total);
  });
  reader.Visit(*scratch);
  return scratch;
}

}  // namespace

void ReadProjectXML(XML::ObjectModel& model, const std::shared_ptr<Document>& document,
                    const std::filesystem::path& path) {
  // Everything is read into a scratch document first and handed over only when the whole file has
  // been read: a bad file or block adds nothing to the open project, and the file's references
  // resolve among its own items, never to a same-named item that the project already holds.
  ProjectFileCheck check(path);
  std::shared_ptr<Document> scratch;
  // A file newer than the program is told of whether or not it can be read: what fails in it may
  // be what the newer version added.
  const auto tellVersion = [&] {
    if (const std::string text = check.NewerVersionText(model.DocumentElement()); !text.empty())
      SignalManager::Instance().Broadcast(new LeafMessage(text, Message::warning), true);
  };
  try {
    scratch = ReadAll(model, path, check);
  } catch (const XML::ReaderFactory::NotRegisteredError&) {
    tellVersion();
    throw;  // the registry's own failure, as the callers know it; it names the file itself
  } catch (const std::exception& error) {
    tellVersion();
    // Every failure names the file, a bad value in an item as much as broken XML; the kinds of error
    // that callers tell apart keep their kind.
    const std::string text = XML::InFile(path, error.what());
    if (text == error.what()) throw;
    if (dynamic_cast<const XML::MissingElementError*>(&error)) throw XML::MissingElementError(text);
    if (dynamic_cast<const OutOfRangeError*>(&error)) throw OutOfRangeError(text);
    if (dynamic_cast<const InvalidArgument*>(&error)) throw InvalidArgument(text);
    throw XML::ReadError(text);
  }

  const bool datum = !model.DocumentElement().FirstChild("SiteDatum").IsNull();
  if (datum) document->SetSiteDatum(scratch->SiteDatum());
  // The scratch's items are new objects, so they are appended as they are, without a search per item.
  // The scratch's list is taken const: taking it for change would make it drop its name index.
  const auto& read = std::as_const(*scratch).Items();
  auto& items = document->Items();
  items.insert(items.end(), read.begin(), read.end());
  if (!read.empty()) document->SetModified(true);

  tellVersion();
  for (const std::string& warning : check.Warnings())
    SignalManager::Instance().Broadcast(new LeafMessage(warning, Message::warning), true);
}

void WriteProjectXML(XML::ObjectModel& model, const Document& document) {
  Writer writer(model);
  writer.Visit(document);
}

std::string LastExtension(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

}  // namespace Morrowfell::Corvale
