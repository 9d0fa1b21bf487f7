#include "ProjectFileCheck.h"

#include <corvale/CorvaleDLL.h>

#include <morrowfell/ClassName.h>
#include <scenarios/ConstructionStage.h>
#include <platform/Error.h>
#include <platform/Platform.h>
#include <tavml/Errors.h>
#include <tavml/Factories.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <typeinfo>
#include <unordered_set>

namespace Morrowfell::Corvale {

namespace {

std::string Text(int id) { return CorvaleDLL::Instance().LoadString(id); }

// The containers the writers make. An empty one is harmless; any other element without items
// where items stand holds something the reader would pass over.
bool IsKnownContainer(std::string_view name) {
  static constexpr std::array<std::string_view, 15> names = {"Actions",
                                                             "Algorithms",
                                                             "Boreholes",
                                                             "Calculations",
                                                             "ConstructionStages",
                                                             "DesignStandards",
                                                             "GeometricalObjects",
                                                             "Layers",
                                                             "Materials",
                                                             "ProjectInformation",
                                                             "Scenarios",
                                                             "Sections",
                                                             "SpreadFoundations",
                                                             "StructuralElements",
                                                             "WaterTables"};
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The containers the writers put inside another: the footings' and the stages'.
bool IsNestedContainer(std::string_view parent, std::string_view name) {
  return (parent == "StructuralElements" && name == "SpreadFoundations") ||
         (parent == "Scenarios" && name == "ConstructionStages");
}

// The field by which a construction stage names the items it holds.
constexpr std::string_view stage_element = "ConstructionStage.element";

bool IsItem(const XML::Element& element) { return element.FindAttribute("name") != nullptr; }

// What the reader walks into: an element that is no item and no field (fields have a dot in their
// names) and holds elements. Its items are read whatever its name.
bool IsContainer(const XML::Element& element) {
  return !IsItem(element) && element.NameView().find('.') == std::string_view::npos &&
         !element.FirstChildElement().IsNull();
}

// The next element of a depth-first walk in document order that goes into containers only, as
// the reader's walk does.
XML::Element Next(XML::Element node, const XML::Element& root) {
  if (IsContainer(node)) return node.FirstChildElement();
  while (node != root && node.NextSiblingElement().IsNull()) node = node.Parent();
  return node == root ? XML::Element() : node.NextSiblingElement();
}

// The item elements below the root, in the order the reader walks them.
std::vector<XML::Element> ItemElements(const XML::Element& root) {
  std::vector<XML::Element> items;
  if (root.IsNull()) return items;
  for (XML::Element node = root.FirstChildElement(); !node.IsNull(); node = Next(node, root)) {
    if (IsItem(node)) items.push_back(node);
  }
  return items;
}

std::string Named(const XML::Element& element) {
  const char* name = element.FindAttribute("name");
  return name != nullptr ? element.Name() + " '" + name + "'" : element.Name();
}

// An item as its element names it: "Sand 'Loose'".
std::string Named(const Item& item) { return StripNamespace(ClassName(item)) + " '" + item.Name() + "'"; }

// The numbers of a version "1.0" without leading zeros; none when it is not numbers separated by dots.
std::vector<std::string_view> VersionNumbers(std::string_view version) {
  std::vector<std::string_view> numbers;
  while (true) {
    const auto dot = version.find('.');
    std::string_view number = version.substr(0, dot);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return {};
    while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
    numbers.push_back(number);
    if (dot == std::string_view::npos) return numbers;
    version.remove_prefix(dot + 1);
  }
}

// Whether version a is newer than version b, both of numbers; missing numbers count as 0.
bool IsNewer(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string_view x = i < a.size() ? a[i] : "0", y = i < b.size() ? b[i] : "0";
    if (x.size() != y.size()) return x.size() > y.size();
    if (x != y) return x > y;
  }
  return false;
}

}  // namespace

ProjectFileCheck::ProjectFileCheck(std::filesystem::path path) : path_(std::move(path)) {}

std::string ProjectFileCheck::Where() const { return path_.empty() ? std::string("The XML data") : path_.string(); }

std::size_t ProjectFileCheck::CheckStructure(const XML::Element& root) const {
  std::size_t items = 0;
  if (root.IsNull() || root.NameView() != "Corvale") return items;
  for (XML::Element node = root.FirstChildElement(); !node.IsNull(); node = Next(node, root)) {
    if (IsItem(node)) {
      ++items;
      continue;
    }
    const XML::Element parent = node.Parent();
    if (parent == root) {
      // A container of items whatever its name (an item it holds that no reader takes is refused by
      // the reader), an empty family, or the site datum.
      if (IsContainer(node) || IsKnownContainer(node.NameView()) || node.NameView() == "SiteDatum") continue;
    } else if (IsNestedContainer(parent.NameView(), node.NameView())) {
      // A family stands in another only where the writers put it: a family nested in itself, or
      // nested thousands deep, is no project.
      continue;
    }
    throw XML::ReadError(Error(Text(22770))
                             .Replace("<Path/>", Where())
                             .Replace("<Element/>", node.Name())
                             .Replace("<Parent/>", parent.Name())
                             .what());
  }
  return items;
}

void ProjectFileCheck::Learn(const std::string& elementName, const Item& item) {
  auto& known = known_[elementName];
  try {
    XML::ObjectModel scratch;
    scratch.Document().AppendChild(scratch.CreateElement("Corvale"));
    XML::WriterFactory::Instance().Call(ClassName(item), &item, scratch);
    for (const XML::Element& written : ItemElements(scratch.DocumentElement())) {
      for (XML::Element field = written.FirstChildElement(); !field.IsNull(); field = field.NextSiblingElement()) {
        known.insert(field.Name());
      }
    }
  } catch (const std::exception&) {
    // No writer for the class: what its reader takes cannot be told, so its fields are not judged.
    unwritable_.insert(elementName);
  }
}

void ProjectFileCheck::CheckItem(const XML::Element& element, const Item& item,
                                 const std::vector<XML::Reader::FieldEntry>& fields) {
  const std::string_view elementName = element.NameView();
  auto last = last_fields_.find(elementName);
  if (last != last_fields_.end() && last->second.size() == fields.size() &&
      std::equal(fields.begin(), fields.end(), last->second.begin(),
                 [](const XML::Reader::FieldEntry& field, const std::string& known) {
                   return !field.named && field.field.name == known;
                 })) {
    return;
  }
  // What is known of the element's kind is looked up once per item, not once per field.
  bool judged = !unwritable_.contains(elementName);
  const auto knownOf = [&]() -> const NameSet* {
    const auto found = known_.find(elementName);
    return found == known_.end() ? nullptr : &found->second;
  };
  const NameSet* known = judged ? knownOf() : nullptr;
  bool learned = false;
  bool allKnown = judged;
  std::vector<std::string> names;
  // A stage's references are told of by CheckStage, naming the items the stage could not hold: the
  // stage written back would not name them, so they are not judged by what the writer writes.
  const bool stage = is_stage_ && stage_type_ != nullptr && typeid(item) == *stage_type_;
  for (XML::Element field = element.FirstChildElement(); !field.IsNull(); field = field.NextSiblingElement()) {
    // An item inside an item is never read.
    bool leftOut = IsItem(field);
    if (!leftOut && judged) {
      const std::string_view fieldName = field.NameView();
      const bool reference = stage && fieldName == stage_element && field.FindAttribute("ref");
      if (!reference && (!known || !known->contains(fieldName)) && !learned) {
        Learn(std::string(elementName), item);
        learned = true;
        judged = !unwritable_.contains(elementName);
        known = knownOf();
      }
      leftOut = judged && !reference && !known->contains(fieldName);
      if (allKnown) names.emplace_back(fieldName);
    }
    allKnown = allKnown && judged && !leftOut;
    if (!leftOut) continue;
    if (left_out_.Wants()) left_out_.Add(Named(field) + " in " + Named(element));
  }
  // A field given twice: the reader takes the first. Fields that name items (references) come as
  // many times as there are items, and a soil's stiffness once per level.
  bool repeats = false;
  if (fields.size() > 1) {
    std::unordered_set<std::string> seen;
    for (const XML::Reader::FieldEntry& field : fields) {
      if (field.named || field.ref) continue;
      std::string key(field.field.name);
      if (const char* level = field.field.element.FindAttribute("level")) (key += '\n') += level;
      if (seen.insert(std::move(key)).second) continue;
      repeats = true;
      if (left_out_.Wants()) {
        left_out_.Add(ReplaceEvery(Text(22773), "<Element/>", std::string(field.field.name)) + " in " + Named(element));
      }
    }
  }
  // What repeats is told for every item that has it, so such a kind of item is not remembered as
  // the fields to pass.
  if (!allKnown || repeats) return;
  if (last == last_fields_.end()) last = last_fields_.try_emplace(std::string(elementName)).first;
  last->second = std::move(names);
}

bool ProjectFileCheck::Listing::Wants() {
  constexpr std::size_t listed = 10;
  if (named.size() < listed) return true;
  ++more;
  return false;
}

void ProjectFileCheck::Listing::Add(std::string entry) { named.push_back(std::move(entry)); }

std::string ProjectFileCheck::Listing::Text() const {
  std::string list;
  for (const auto& entry : named) list += (list.empty() ? "" : ", ") + entry;
  if (more > 0) list += ", " + ReplaceEvery(Corvale::Text(22772), "<Count/>", std::to_string(more));
  return list;
}

void ProjectFileCheck::CheckStage(const Item& item, const std::vector<XML::Reader::FieldEntry>& fields,
                                  const BaseDocument& document) {
  // Items of one kind come together: the class is judged once for a run of them.
  if (stage_type_ == nullptr || typeid(item) != *stage_type_) {
    stage_type_ = &typeid(item);
    is_stage_ = dynamic_cast<const ConstructionStage*>(&item) != nullptr;
  }
  if (!is_stage_) return;
  const auto& stage = static_cast<const ConstructionStage&>(item);
  std::unordered_set<const Item*> held;
  for (const auto& element : stage.Elements()) {
    if (const auto kept = element.lock()) held.insert(kept.get());
  }
  for (const XML::Reader::FieldEntry& field : fields) {
    if (!field.ref || field.field.name != stage_element) continue;
    // The reader refuses a name that finds nothing, so each name here found the item it names.
    const auto named = document.FindItem(field.ref);
    if (!named || held.contains(named.get())) continue;
    if (unheld_.Wants()) unheld_.Add(Named(*named) + " in " + Named(item));
  }
}

void ProjectFileCheck::CheckName(const XML::Element& element, const Item& item, const BaseDocument& document) {
  const auto first = document.FindItem(item.Name());
  if (!first || first.get() == &item) return;
  if (doubled_names_.Wants()) doubled_names_.Add(Named(*first) + " and " + Named(element));
}

std::string ProjectFileCheck::LeftOutText() const {
  if (left_out_.named.empty()) return {};
  return Error(Text(22771)).Replace("<Path/>", Where()).Replace("<Elements/>", left_out_.Text()).what();
}

std::vector<std::string> ProjectFileCheck::Warnings() const {
  std::vector<std::string> warnings;
  if (std::string text = LeftOutText(); !text.empty()) warnings.push_back(std::move(text));
  if (!doubled_names_.named.empty()) {
    warnings.push_back(
        Error(Text(22774)).Replace("<Path/>", Where()).Replace("<Items/>", doubled_names_.Text()).what());
  }
  if (!unheld_.named.empty()) {
    warnings.push_back(Error(Text(22775)).Replace("<Path/>", Where()).Replace("<Items/>", unheld_.Text()).what());
  }
  return warnings;
}

std::string ProjectFileCheck::NewerVersionText(const XML::Element& root) const {
  if (root.IsNull()) return {};
  const char* version = root.FindAttribute("version");
  const std::string own = Text(22547);
  if (!version) return {};
  const auto file = VersionNumbers(version), program = VersionNumbers(own);
  if (file.empty() || program.empty() || !IsNewer(file, program)) return {};
  return Error(Text(22776))
      .Replace("<Path/>", Where())
      .Replace("<FileVersion/>", version)
      .Replace("<Version/>", own)
      .what();
}

}  // namespace Morrowfell::Corvale
