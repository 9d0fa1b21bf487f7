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

// Reads the project element of the model into the document; a model that is still empty is first
// loaded from the path. The items read before a failure stay in the document.
void ReadProjectXML(XML::ObjectModel& model, const std::shared_ptr<Document>& document,
                    const std::filesystem::path& path);

// Fills the model with the whole project, ready to be saved.
void WriteProjectXML(XML::ObjectModel& model, const Document& document);

// The extension of the path's last component: from its last "." on, dot included; "" without one.
std::string LastExtension(const std::filesystem::path& path);

}  // namespace Morrowfell::Corvale
