#include <tavml/Writer.h>

#include <charconv>
#include <typeindex>
#include <typeinfo>

#include <morrowfell/ClassName.h>
#include <platform/Platform.h>
#include <platform/SafeFile.h>
#include <tavml/Errors.h>

namespace Morrowfell::XML {

Writer::Writer(ObjectModel& model) : XMLBase(model) {}

Element Writer::CreateBranch(Element parent, std::string_view name) {
  // Only the last element child matters; no list of the children is made (a branch may hold many).
  const Element last = parent.LastChildElement();
  if (!last.IsNull() && last.NameView() == name && !last.FindAttribute("name")) return last;
  return parent.AppendElement(name);
}

Element Writer::AddField(std::string_view name,
                         std::initializer_list<std::pair<std::string_view, std::string_view>> attributes) {
  return Branch().AppendElement(name, attributes);
}

Element Writer::AddText(std::string_view name, const std::string& text) {
  Element element = AddField(name, {});
  element.SetText(text);
  return element;
}

Element Writer::AddValue(std::string_view name, double value) {
  char number[number_text_size];
  return AddField(name, {{"value", std::string_view(number, FormatNumber(value, number))}});
}

Element Writer::AddValue(std::string_view name, long long value) {
  char number[number_text_size];
  const auto end = std::to_chars(number, number + sizeof number, value).ptr;
  return AddField(name, {{"value", std::string_view(number, static_cast<std::size_t>(end - number))}});
}

Element Writer::AddValue(std::string_view name, bool value) {
  return AddField(name, {{"value", value ? "true" : "false"}});
}

Element Writer::AddValue(std::string_view name, const std::string& value) { return AddField(name, {{"value", value}}); }

Element Writer::AddAngle(std::string_view name, const Angle& angle) {
  char number[number_text_size];
  return AddField(name, {{"value", std::string_view(number, FormatNumber(angle.Radians(), number))}, {"units", "rad"}});
}

Element Writer::AddReference(std::string_view name, const std::string& itemName) {
  return AddField(name, {{"ref", itemName}});
}

Element Writer::AddOption(std::string_view name, long long index, const std::string& text) {
  Element element = AddValue(name, index);
  element.SetText(text);
  return element;
}

Element Writer::Root() const {
  const Element root = Model().DocumentElement();
  if (root.IsNull()) throw WriteError(Text(11016));
  return root;
}

namespace {

// The element name of the item's class. Items of one class are written one after another, so the
// last class's name is kept.
const std::string& ElementNameOf(const Item& item) {
  thread_local std::type_index last = typeid(void);
  thread_local std::string name;
  if (std::type_index(typeid(item)) != last) {
    name = StripNamespace(ClassName(item));
    last = typeid(item);
  }
  return name;
}

}  // namespace

Element Writer::BeginItem(const Item& item) {
  const Element element = AddField(ElementNameOf(item), {{"name", item.Name()}});
  SetBranch(element);
  if (!item.Notes().empty()) AddText("Item.notes", item.Notes());
  return element;
}

void Writer::SaveDocument(std::string& text) const { text = Model().Serialise(); }

void Writer::SaveDocument(const std::filesystem::path& path) const {
  const std::string text = Model().Serialise();
  try {
    WriteFileSafely(path, text);
  } catch (const FileWriteError& e) {
    throw SaveError(Error(Text(11008)).Replace("<Path/>", path.string()).Replace("<Error/>", e.what()).what());
  }
}

}  // namespace Morrowfell::XML
