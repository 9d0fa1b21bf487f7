#include "ProjectXML.h"

#include <corvale/CVXReader.h>
#include <corvale/Document.h>
#include <corvale/Writer.h>

#include <utility>

namespace Morrowfell::Corvale {

void ReadProjectXML(XML::ObjectModel& model, const std::shared_ptr<Document>& document,
                    const std::filesystem::path& path) {
  // Everything is read into a scratch document first and handed over only when the whole file has
  // been read: a bad file or block adds nothing to the open project, and the file's references
  // resolve among its own items, never to a same-named item that the project already holds.
  const auto scratch = std::make_shared<Document>();
  scratch->emits_signals = false;
  CVXReader reader(model, scratch, path);
  reader.Visit(*scratch);

  const bool datum = !model.DocumentElement().FirstChild("SiteDatum").IsNull();
  if (datum) document->SetSiteDatum(scratch->SiteDatum());
  // The scratch's items are new objects, so they are appended as they are, without a search per item.
  // The scratch's list is taken const: taking it for change would make it drop its name index.
  const auto& read = std::as_const(*scratch).Items();
  auto& items = document->Items();
  items.insert(items.end(), read.begin(), read.end());
  if (!read.empty()) document->SetModified(true);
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
