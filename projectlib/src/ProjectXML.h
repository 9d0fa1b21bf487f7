#pragma once

#include <platform/Platform.h>
// The one road between a project document and its XML form, shared by the document's file and
// memory operations and by the application's opening and reporting.

#include <tavml/ObjectModel.h>

#include <morrowfell/BaseDocument.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Morrowfell::Corvale {

class Document;

// Reads the project element of the model (loading the model from the path first while it is still
// empty) into a scratch document, and only when all of it has been read appends its items to the
// document, takes its site datum when the file has one and marks the document modified when items
// were added. A failure leaves the document as it was.
void ReadProjectXML(XML::ObjectModel& model, const std::shared_ptr<Document>& document,
                    const std::filesystem::path& path);

// Fills the model with the whole project, ready to be saved.
void WriteProjectXML(XML::ObjectModel& model, const Document& document);

// The extension of the path's last component: from its last "." on, dot included; "" without one.
std::string LastExtension(const std::filesystem::path& path);

}  // namespace Morrowfell::Corvale
