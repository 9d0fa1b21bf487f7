#include "ProjectXML.h"

#include <corvale/Document.h>

#include <morrowfell/MorrowfellDLL.h>
#include <platform/Error.h>
#include <tavml/Reader.h>

namespace Morrowfell::Corvale {

namespace {

// The root element of every project file.
const char* const project_root = "/Corvale";

}  // namespace

void ReadProjectXML(XML::ObjectModel& model, const std::shared_ptr<Document>& document,
                    const std::filesystem::path& path) {
  // The reader base walks the containers under the root and asks the reader registry for each item.
  XML::Reader reader(model, document, path);
  reader.Visit(project_root, *document);
}

void WriteProjectXML(XML::ObjectModel&, const Document&) {
  // The project writer (frame of the file and order of the items) plugs in here; until it does, no
  // project can be written.
  throw Error(MorrowfellDLL::Instance().LoadString(1501));
}

std::string LastExtension(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ReplaceEvery(std::string text, const std::string& tag, const std::string& value) {
  if (tag.empty()) return text;
  for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
    text.replace(at, tag.size(), value);
  }
  return text;
}

}  // namespace Morrowfell::Corvale
