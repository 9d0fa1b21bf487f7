#include "ProjectFileCheck.h"

#include <corvale/CorvaleDLL.h>

#include <morrowfell/ClassName.h>
#include <platform/Error.h>
#include <platform/Platform.h>
#include <tavml/Errors.h>
#include <tavml/Factories.h>

#include <algorithm>
#include <array>
#include <string_view>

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
  for (XML::Element field = element.FirstChildElement(); !field.IsNull(); field = field.NextSiblingElement()) {
    // An item inside an item is never read.
    bool leftOut = IsItem(field);
    if (!leftOut && judged) {
      const std::string_view fieldName = field.NameView();
      if ((!known || !known->contains(fieldName)) && !learned) {
        Learn(std::string(elementName), item);
        learned = true;
        judged = !unwritable_.contains(elementName);
        known = knownOf();
      }
      leftOut = judged && !known->contains(fieldName);
      if (allKnown) names.emplace_back(fieldName);
    }
    allKnown = allKnown && judged && !leftOut;
    if (!leftOut) continue;
    constexpr std::size_t listed = 10;
    if (left_out_.size() < listed) {
      left_out_.push_back(Named(field) + " in " + Named(element));
    } else {
      ++more_;
    }
  }
  if (!allKnown) return;
  if (last == last_fields_.end()) last = last_fields_.try_emplace(std::string(elementName)).first;
  last->second = std::move(names);
}

std::string ProjectFileCheck::LeftOutText() const {
  if (left_out_.empty()) return {};
  std::string list;
  for (const auto& entry : left_out_) list += (list.empty() ? "" : ", ") + entry;
  if (more_ > 0) list += ", " + ReplaceEvery(Text(22772), "<Count/>", std::to_string(more_));
  return Error(Text(22771)).Replace("<Path/>", Where()).Replace("<Elements/>", list).what();
}

}  // namespace Morrowfell::Corvale
