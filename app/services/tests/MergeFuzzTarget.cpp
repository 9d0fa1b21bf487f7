#include "MergeFuzzTarget.h"

#include <services/ClipboardHandler.h>
#include <services/DocumentMerge.h>

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <QByteArray>

#include <algorithm>
#include <climits>
#include <exception>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Morrowfell::Testing {

namespace {

// The open project: the names the fuzzing seeds use, already numbered ones, and the numbers next to
// the largest a name can carry, so that most carriers clash.
const std::string open_project =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Corvale version=\"1.0\">"
    "<ProjectInformation><Party name=\"Engineer\"/><Party name=\"Engineer [1]\"/>"
    "<Party name=\"Client [9223372036854775807]\"/><Party name=\"Client [9223372036854775807] [1]\"/>"
    "<Party name=\"[9223372036854775806]\"/><Party name=\"Owner [99999999999999999999]\"/></ProjectInformation>"
    "<Materials><Sand name=\"Sand 1\"/><Sand name=\"Sand 1 [1]\"/><CustomConcrete name=\"C1\"/></Materials>"
    "<Layers><SoilLayer name=\"L1\"><SoilLayer.soil ref=\"Sand 1\"/></SoilLayer></Layers>"
    "<Boreholes><Borehole name=\"BH1\"><Borehole.layer ref=\"L1\"/></Borehole></Boreholes>"
    "<Actions><ForceAction name=\"F\"/><ForceAction name=\"F [2]\"/></Actions>"
    "<DesignStandards><EN1997 name=\"EC7\"/></DesignStandards>"
    "<Scenarios><ConstructionStages><Stage name=\"S1\"><ConstructionStage.element ref=\"BH1\"/></Stage>"
    "</ConstructionStages></Scenarios>"
    "</Corvale>\n";

std::shared_ptr<Corvale::Document> OpenProject() {
  auto document = std::make_shared<Corvale::Document>();
  document->emits_signals = false;
  document->ReadMemory(open_project.data(), static_cast<int>(open_project.size()));
  document->SetModified(false);
  return document;
}

std::vector<std::string> SortedNames(const BaseDocument& document) {
  std::vector<std::string> names;
  for (const auto& item : document.Items()) names.push_back(item->Name());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

int MergeFuzzInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    Corvale::RegisterXML();
    return true;
  }();
  (void)registered;
  if (size >= static_cast<std::size_t>(INT_MAX)) return 0;

  // The block as the clipboard holds it: the memory form and one blank.
  QByteArray block(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  block.append(' ');
  std::shared_ptr<BaseDocument> carrier;
  try {
    carrier = ClipboardHandler::ReadSharedMemory(block);
  } catch (const std::exception&) {
    return 0;  // not a carrier: the paste is refused before the project is touched
  }

  const auto project = OpenProject();
  std::vector<std::string> before;
  for (const auto& item : project->Items()) before.push_back(item->Name());
  const std::size_t carried = carrier->Items().size();
  std::unordered_set<std::string> carried_names;
  for (const auto& item : std::as_const(*carrier).Items()) carried_names.insert(item->Name());
  const bool carried_unique = carried_names.size() == carried;
  try {
    DocumentMerge(project).Merge(carrier);
  } catch (const std::exception&) {
    __builtin_trap();  // a carrier that was read merges
  }

  // The project's own items keep their names, and no copy takes one of them.
  const auto& items = project->Items();
  if (items.size() != before.size() + carried) __builtin_trap();
  const std::unordered_set<std::string> taken(before.begin(), before.end());
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i < before.size() ? items[i]->Name() != before[i] : taken.count(items[i]->Name()) != 0) __builtin_trap();
  }

  // What was merged saves, and the saved project opens again with every item.
  std::string text;
  try {
    project->WriteMemory(text);
  } catch (const std::exception&) {
    __builtin_trap();
  }
  const auto reopened = std::make_shared<Corvale::Document>();
  reopened->emits_signals = false;
  try {
    reopened->ReadMemory(text.data(), static_cast<int>(text.size()));
  } catch (const std::exception&) {
    __builtin_trap();
  }
  // Each item comes back under the name it was saved with (the writer puts the items in its own
  // order, so the names are compared sorted), and a carrier of unique names leaves every name of the
  // project unique.
  const std::vector<std::string> saved = SortedNames(*project);
  if (SortedNames(*reopened) != saved) __builtin_trap();
  if (carried_unique && std::adjacent_find(saved.begin(), saved.end()) != saved.end()) __builtin_trap();
  return 0;
}

}  // namespace Morrowfell::Testing

#ifdef MF_MERGE_FUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return Morrowfell::Testing::MergeFuzzInput(data, size);
}
#endif
