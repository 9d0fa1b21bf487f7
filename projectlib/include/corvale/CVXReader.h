#pragma once

#include <morrowfell/BaseDocument.h>
#include <morrowfell/Visitor.h>
#include <tavml/Reader.h>

#include <filesystem>
#include <memory>

namespace Morrowfell::Corvale {

class Document;

// Reads a project file (or the same XML from memory, with an empty path) into a project document:
// every item element below the root "Corvale", through the registered item readers, in file order,
// and the site datum when the file holds one.
class CVXReader : public XML::Reader, public Visitor<Document, int> {
 public:
  CVXReader(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);

  // Nothing is caught: a failure leaves as an exception, with the items read until then in the
  // document (callers that must not spoil a document read into a scratch one first).
  int Visit(Document& document) override;
};

}  // namespace Morrowfell::Corvale
