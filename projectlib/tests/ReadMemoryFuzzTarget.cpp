#include "ReadMemoryFuzzTarget.h"

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <project/Party.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <memory>
#include <string>
#include <vector>

using Morrowfell::Corvale::Document;

namespace {

std::vector<std::string> SortedNames(const Document& document) {
  std::vector<std::string> names;
  for (const auto& item : document.Items()) names.push_back(item->Name());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    Morrowfell::Corvale::RegisterXML();
    return true;
  }();
  (void)registered;
  if (size > static_cast<std::size_t>(INT_MAX)) return 0;

  // A project already open: a block that cannot be read must leave it exactly as it was.
  const auto document = std::make_shared<Document>();
  document->emits_signals = false;
  const auto party = std::make_shared<Morrowfell::Party>("Client", "");
  document->AddItem(party);
  document->SetModified(false);
  try {
    document->ReadMemory(reinterpret_cast<const char*>(data), static_cast<int>(size));
  } catch (const std::exception&) {
    if (document->Items().size() != 1 || document->Items().front() != party || document->IsModified() ||
        document->SiteDatum().SIValue() != 0.0) {
      __builtin_trap();
    }
    return 0;
  }
  // What was read must save again, and what was saved must read back as it was read: every item,
  // each under the name it was read with, so names that were unique stay unique.
  std::string text;
  try {
    document->WriteMemory(text);
  } catch (const std::exception&) {
    __builtin_trap();
  }
  const auto reopened = std::make_shared<Document>();
  reopened->emits_signals = false;
  try {
    reopened->ReadMemory(text.data(), static_cast<int>(text.size()));
  } catch (const std::exception&) {
    __builtin_trap();
  }
  // The writer puts the items in its own order: the names are compared as sorted lists.
  if (SortedNames(*reopened) != SortedNames(*document)) __builtin_trap();
  return 0;
}
