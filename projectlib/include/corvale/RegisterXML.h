#pragma once

#include <string>
#include <typeinfo>

namespace Morrowfell::Corvale {

// Fills the XML reader and writer registries for every item class the product stores: the readers,
// then the writers. Run once at start, before any project is read or written.
void RegisterXML();
void RegisterReaders();
void RegisterWriters();

// The writer registry's key of a class: its qualified name ("Morrowfell::Corvale::Stage").
std::string WriterKey(const std::type_info& type);
// The reader registry's key of a class: the qualified name without "Corvale::" ("Morrowfell::Stage"),
// which is how the project reader names an element's class.
std::string ReaderKey(const std::type_info& type);

}  // namespace Morrowfell::Corvale
