#include <corvale/CVXReader.h>

#include <corvale/Document.h>

#include <morrowfell/Quantity.h>

#include <string>

namespace Morrowfell::Corvale {

namespace {

// Fixed, not from the string table: files must stay readable whatever the texts say.
const char* const project_root = "/Corvale";

}  // namespace

CVXReader::CVXReader(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path)
    : XML::Reader(model, std::move(document), path) {}

int CVXReader::Visit(Document& document) {
  const int result = XML::Reader::Visit(project_root, document);
  // The base has loaded the model and found the root; older files have no datum and keep 0 m.
  SetBranch(Model().DocumentElement());
  Quantity<0, 1, 0> datum;
  if (TrySelectQuantity("SiteDatum", datum)) document.SetSiteDatum(datum);
  return result;
}

}  // namespace Morrowfell::Corvale
