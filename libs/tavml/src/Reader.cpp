/*
 * Walks an XML tree and turns its named elements into items of a document. For each element name
 * Visit obtains one reader from the factory, which creates the item, names it and lets the item's
 * Accept call back the Visit for its class. Those visits fetch fields through the Select and
 * TrySelect methods, which look in a cached list of the current branch's children. The branch is
 * thus shared state: whoever moves it decides where the next lookup searches. References are
 * resolved against items already in the document, so an item must stand after those it refers to.
 */
#include <tavml/Reader.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/Names.h>
#include <platform/Platform.h>
#include <tavml/Errors.h>
#include <tavml/Factories.h>
#include <tavml/Numbers.h>

#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

namespace Morrowfell::XML {

Reader::Reader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path)
    : XMLBase(model), document_(std::move(document)), path_(path) {}

void Reader::LoadDocument(const std::filesystem::path& path) {
  Model().LoadDataSource(path);
  SetBranch(Model().DocumentElement());
}

void Reader::LoadDocument(const char* data, int size) {
  // A negative size is treated as no data, because the cast to an unsigned type would make it
  // enormous.
  Model().LoadMemory(data, size < 0 ? 0 : static_cast<std::size_t>(size));
  SetBranch(Model().DocumentElement());
}

int Reader::Visit(const std::string& rootPath, BaseDocument& document) {
  // The file is loaded only if the model holds no tree yet, so data loaded beforehand, from memory
  // for example, is kept.
  if (Model().DocumentElement().IsNull() && !path_.empty()) LoadDocument(path_);

  const Element root = Model().SelectElement(rootPath);
  if (root.IsNull()) {
    const std::string where = path_.empty() ? std::string("The XML data") : path_.string();
    // For a path "A/B" this gives "B". Without a slash find_last_of returns npos, and npos + 1
    // wraps to 0, so the whole path is taken.
    const std::string rootName = rootPath.substr(rootPath.find_last_of('/') + 1);
    throw RootNotFoundError(Error(Text(11007)).Replace("<Path/>", where).Replace("<Root/>", rootName).what());
  }

  // The readers made below need a shared pointer to look up references. A document not owned by
  // one gives null here, and the document passed to the constructor stands in.
  std::shared_ptr<BaseDocument> target = document.weak_from_this().lock();
  if (!target) target = document_;

  // Depth first in document order, without recursion: the data may come from anywhere, and a
  // deeply nested block must not exhaust the stack.
  // One reader per element name for the whole walk: readers keep nothing of an item but its branch.
  // Items of one kind come together, so the last reader is tried first.
  std::unordered_map<std::string, std::unique_ptr<Reader>> readers;
  // This is a view and not a copy, so it relies on the tree keeping the name's text during the
  // walk.
  std::string_view lastName;
  Reader* lastReader = nullptr;
  std::size_t read = 0;
  Element node = root.FirstChildElement();
  while (!node.IsNull()) {
    bool descend = false;
    const std::string_view name = node.NameView();
    // A name attribute marks an item. Its children are fields for its own reader, so the walk does
    // not enter them.
    if (node.FindAttribute("name")) {
      if (!lastReader || name != lastName) {
        // The map slot is taken by reference, so the reader created below is stored for later
        // elements of this name.
        std::unique_ptr<Reader>& reader = readers[std::string(name)];
        if (!reader) {
          // An element Sand is looked up as "Morrowfell::Sand".
          const std::string key = "Morrowfell::" + std::string(name);
          const ReaderFactory& factory = ReaderFactory::Instance();
          // The person is told of the item and its element, not of the registry's key.
          if (!factory.IsRegistered(key))
            throw ReaderFactory::NotRegisteredError::ForElement(node.Name(), node.FindAttribute("name"), path_);
          reader = factory.Call(key, Model(), target, path_);
        }
        lastReader = reader.get();
        lastName = name;
      }
      std::shared_ptr<Item> item = lastReader->ReadItem(node);
      // The item joins the document only after it has been read in full. Later elements can then
      // refer to it, while a failed read adds nothing.
      document.AddItem(item);
      if (item_read_) {
        // The branch is set again because the visit may have moved it; FieldEntries must list the
        // fields of this item for the listener.
        lastReader->SetBranch(node);
        item_read_(++read, node, *item, lastReader->FieldEntries());
      }
    } else if (name.find('.') == std::string_view::npos) {
      // An unnamed element with a dot in its name is a field and is passed over. One without a dot
      // is entered if it has children.
      descend = !node.FirstChildElement().IsNull();  // a container
    }
    if (descend) {
      node = node.FirstChildElement();
      continue;
    }
    while (node != root && node.NextSiblingElement().IsNull()) node = node.Parent();
    // The loop above climbs until an ancestor has a next sibling. After the last item of a
    // container this leads to the next container; on reaching the root it ends the walk with a
    // null element.
    node = node == root ? Element() : node.NextSiblingElement();
  }
  return 1;
}

void Reader::OnItemRead(ItemRead listener) { item_read_ = std::move(listener); }

// Runs the steps in a fixed order: create, name, notes, then the class's own fields. The visit
// thus works on an item that already has its name. The branch stays on the element afterwards
// unless the visit moves it.
std::shared_ptr<Item> Reader::ReadItem(Element element) {
  SetBranch(element);
  std::shared_ptr<Item> item = CreateItem(element.Name());
  if (!item) throw ReadError(Error(Text(11010)).Replace("<Id/>", element.Name()).what());
  const char* name = element.FindAttribute("name");
  // Only a name the file gives back unchanged is taken: the writer cannot write a control character,
  // and text that is not UTF-8 would make the saved file no XML.
  if (std::string fault = ItemNameFault(*item, name ? name : ""); !fault.empty()) throw ReadError(fault);
  item->Rename(name ? name : "");
  std::string notes;
  if (TrySelectText("Item.notes", notes)) item->SetNotes(notes);
  // A result of 0 means that no visit took the item, and it is reported in the same way as an
  // unknown element.
  if (item->Accept(static_cast<BaseVisitor&>(*this)) == 0)
    throw ReadError(Error(Text(11010)).Replace("<Id/>", element.Name()).what());
  return item;
}

// The fallback for kinds a derived reader does not make itself. It compares the element name with
// the class names of the application's prototypes, without their namespace, and clones the first
// match. The shared pointer takes ownership of the clone.
std::shared_ptr<Item> Reader::CreateItem(const std::string& elementName) {
  for (const auto& [key, prototype] : BaseApplication::factory)
    if (prototype && StripNamespace(ClassName(*prototype)) == elementName)
      return std::shared_ptr<Item>(prototype->Clone());
  throw ReadError(Error(Text(11010)).Replace("<Id/>", elementName).what());
}

// Used for messages: an element without a name attribute is called by its element name, and a null
// branch gives an empty text.
std::string Reader::ItemName() const {
  const Element branch = Branch();
  if (branch.IsNull()) return {};
  return branch.Attribute("name").value_or(branch.Name());
}

namespace {

// Whether the NUL-terminated name is the word: compared in line, a character at a time, never past
// either end (every attribute of every field is matched against a few words).
template <std::size_t N>
bool Is(const char* name, const char (&word)[N]) {
  // N counts the closing NUL, so the ends are compared too. "units" does not match "unit": at
  // index 4 one has an s and the other its NUL. The first difference ends the loop.
  for (std::size_t i = 0; i < N; ++i)
    if (name[i] != word[i]) return false;
  return true;
}

}  // namespace

// Builds the field list once for a branch and a model version, since a visit may ask for dozens of
// fields. Moving the branch or changing the model makes the next call rebuild it. The reference
// returned, and pointers into it, must not be kept across such a rebuild.
const std::vector<Reader::FieldEntry>& Reader::FieldEntries() const {
  const Element branch = Branch();
  const auto version = Model().Version();
  if (branch == fieldsOf_ && version == fieldsAt_) return fields_;
  branch.ChildElements(children_);
  fields_.clear();
  for (const NamedElement& child : children_) {
    FieldEntry& field = fields_.emplace_back(FieldEntry{child});
    const char* unit = nullptr;
    for (pugi::xml_attribute a = child.element.Native().first_attribute(); a; a = a.next_attribute()) {
      const char* name = a.name();
      // The first attribute of a kind wins, because a filled slot fails its test and a repeat
      // falls through the chain.
      if (!field.value && Is(name, "value"))
        field.value = a.value();
      else if (!field.units && Is(name, "units"))
        field.units = a.value();
      else if (!unit && Is(name, "unit"))
        unit = a.value();
      else if (!field.ref && Is(name, "ref"))
        field.ref = a.value();
      else if (Is(name, "name"))
        field.named = true;
    }
    // "units" takes precedence over "unit" wherever the two stand in the element. With neither,
    // the pointer stays null, which callers read as no unit given.
    if (!field.units) field.units = unit;
  }
  fieldsOf_ = branch;
  fieldsAt_ = version;
  return fields_;
}

namespace {

// Field names of one item often share their beginning ("Soil.", "SpaceItem.") and differ at the end.
bool SameName(std::string_view a, std::string_view b) {
  // The last characters are compared before the full text, and the test for empty protects back(),
  // which needs at least one character.
  return a.size() == b.size() && (a.empty() || (a.back() == b.back() && a == b));
}

}  // namespace

// Returns the first field of that name, so later duplicates are ignored here. The pointer lasts
// until the list is rebuilt.
const Reader::FieldEntry* Reader::FindField(std::string_view name) const {
  for (const FieldEntry& field : FieldEntries())
    if (SameName(field.field.name, name)) return &field;
  return nullptr;
}

Element Reader::FieldNode(std::string_view name) const {
  const FieldEntry* field = FindField(name);
  return field ? field->field.element : Element();
}

namespace {

// Whether the text is a number too large (or too small) for a double, as "1e400" is.
bool IsOutOfRange(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must also reach the end of the text: "1e400" counts as out of range, but "1e400x"
  // is simply malformed.
  return result.ec == std::errc::result_out_of_range && result.ptr == text.data() + text.size();
}

}  // namespace

std::string Reader::FieldText(std::string_view name) const {
  // The item is the nearest element with a name: a field may be read inside a field (a soil's
  // stiffness), and the site datum stands outside every item.
  Element item = Branch();
  while (!item.IsNull() && !item.FindAttribute("name")) item = item.Parent();
  // No named ancestor means the field belongs to no item, and the message then mentions the field
  // alone.
  if (item.IsNull()) return Error(Text(11021)).Replace("<Element/>", std::string(name)).what();
  return Error(Text(11020))
      .Replace("<Element/>", std::string(name))
      .Replace("<Item/>", item.FindAttribute("name"))
      .what();
}

void Reader::BadValue(int text, std::string_view name, const std::string& value) const {
  throw ReadError(Error(Text(text)).Replace("<Value/>", value).Replace("<Field/>", FieldText(name)).what());
}

double Reader::NumberOf(const char* value, std::string_view elementName) const {
  const std::optional<double> number = ParseNumber(value);
  // The second look at the text serves only to choose the message: "abc" gets 11005, a number
  // beyond a double's range 11022. BadValue throws, so the dereference below always has a number.
  if (!number) BadValue(IsOutOfRange(value) ? 11022 : 11005, elementName, value);
  return *number;
}

double Reader::SelectDouble(std::string_view elementName, std::string_view attribute) const {
  // The value attribute goes through the quantity code and comes back in SI units. Other
  // attributes are read as bare numbers.
  if (attribute == "value") return SelectQuantity<0, 0, 0>(elementName).SIValue();
  const Element element = FieldNode(elementName);
  const char* value = element.FindAttribute(attribute);
  if (!value) {
    const std::string name(elementName);
    // The message tells the two cases apart: a field that exists but lacks the attribute is named
    // as field@attribute, a missing field by its name alone.
    MissingField(!element.IsNull() ? name + "@" + std::string(attribute) : name);
  }
  return NumberOf(value, elementName);
}

void Reader::MissingField(std::string_view name) const {
  throw MissingElementError(
      Error(Text(11004)).Replace("<Element/>", std::string(name)).Replace("<Item/>", ItemName()).what());
}

std::string Reader::SelectString(std::string_view elementName) const {
  const Element element = FieldNode(elementName);
  if (element.IsNull()) MissingField(elementName);
  return element.Text();
}

// Returns false for an absent field and leaves the outputs alone. A field that is present but has
// no value attribute is an error and throws.
bool Reader::FieldNumber(std::string_view name, double& number, std::optional<std::string>& units) const {
  const FieldEntry* field = FindField(name);
  if (!field) return false;
  if (!field->value) MissingField(std::string(name) + "@value");
  number = NumberOf(field->value, name);
  // Units are cleared when the field has none, so that a unit left in the caller's variable from
  // an earlier field is not applied to this number.
  if (field->units)
    units = field->units;
  else
    units.reset();
  return true;
}

void Reader::UnknownUnit(std::string_view name, const std::string& units) const {
  const std::string text = Error(Text(11006)).Replace("<Units/>", units).Replace("<Field/>", FieldText(name)).what();
  throw ReadError(InFile(path_, text));
}

void Reader::NotAnOption(std::string_view name, const std::string& value) const { BadValue(11017, name, value); }

bool Reader::TrySelectOption(std::string_view name, int end, int& out) const {
  long long index = 0;
  if (!TrySelectInteger(name, index)) return false;
  // The test comes before narrowing to int: 4294967296 is refused instead of turning into option
  // 0. The end itself is outside the range.
  if (index < 0 || index >= end) NotAnOption(name, std::to_string(index));
  out = static_cast<int>(index);
  return true;
}

bool Reader::TrySelectAngle(std::string_view name, Angle& out) const {
  double number = 0;
  std::optional<std::string> units;
  if (!FieldNumber(name, number, units)) return false;
  // Without units the number is in radians. The plain Angle constructor takes degrees, so 30 with
  // "deg" gives Angle(30), while 0.5 without units goes through FromRadians.
  if (!units || *units == "rad")
    out = Angle::FromRadians(number);
  else if (*units == "°" || *units == "deg")
    out = Angle(number);
  else
    UnknownUnit(name, *units);
  return true;
}

bool Reader::TrySelectBool(std::string_view name, bool& out) const {
  std::string value;
  if (!TrySelectValue(name, value)) return false;
  // The spelling is matched exactly, so "True" is refused.
  if (value == "true" || value == "1")
    out = true;
  else if (value == "false" || value == "0")
    out = false;
  else
    BadValue(11014, name, value);
  return true;
}

bool Reader::TrySelectInteger(std::string_view name, long long& out) const {
  std::string value;
  if (!TrySelectValue(name, value)) return false;
  std::size_t used = 0;
  long long number = 0;
  bool ok = !value.empty();
  try {
    number = std::stoll(value, &used);
  } catch (const std::out_of_range&) {
    // BadValue throws out of the function from here; the handler below belongs to the same try and
    // does not catch it.
    BadValue(11022, name, value);
  } catch (const std::exception&) {
    ok = false;
  }
  // stoll stops at the first character it cannot use, so "12.5" yields 12 with used at 2 of 4
  // characters and is refused. An empty value is refused as well.
  if (!ok || used != value.size()) BadValue(11015, name, value);
  out = number;
  return true;
}

bool Reader::TrySelectUnsigned(std::string_view name, unsigned& out) const {
  long long value = 0;
  if (!TrySelectInteger(name, value)) return false;
  // The wide type lets a negative number be seen as such; cast directly, -1 would become the
  // largest unsigned value.
  if (value < 0 || value > std::numeric_limits<unsigned>::max()) NotAnOption(name, std::to_string(value));
  out = static_cast<unsigned>(value);
  return true;
}

bool Reader::TrySelectDouble(std::string_view name, double& out) const {
  if (FieldNode(name).IsNull()) return false;
  out = SelectDouble(name, "value");
  return true;
}

// Reads the text between the tags, whereas TrySelectValue reads the value attribute. An empty
// element still counts as present and returns true with an empty text.
bool Reader::TrySelectText(std::string_view name, std::string& out) const {
  const Element element = FieldNode(name);
  if (element.IsNull()) return false;
  out = element.Text();
  return true;
}

bool Reader::TrySelectValue(std::string_view name, std::string& out) const {
  const FieldEntry* field = FindField(name);
  if (!field) return false;
  if (!field->value) MissingField(std::string(name) + "@value");
  out = field->value;
  return true;
}

// Collects all fields of the name in file order, duplicates included, where FindField stops at the
// first. No match gives an empty list.
std::vector<std::string> Reader::SelectReferences(std::string_view name) const {
  std::vector<std::string> result;
  for (const FieldEntry& field : FieldEntries()) {
    if (!SameName(field.field.name, name)) continue;
    if (!field.ref) MissingField(std::string(name) + "@ref");
    result.emplace_back(field.ref);
  }
  return result;
}

bool Reader::ComesLater(const std::string& itemName) const {
  // The rest of the walk Visit makes, from the element being read on: only a reference that fails
  // comes here, so the file is searched, not indexed ahead.
  const Element root = Model().DocumentElement();
  Element node = Branch();
  while (!node.IsNull() && node != root && !node.FindAttribute("name")) node = node.Parent();
  if (node.IsNull() || node == root) return false;
  const auto next = [&root](Element at) {
    while (at != root && at.NextSiblingElement().IsNull()) at = at.Parent();
    return at == root ? Element() : at.NextSiblingElement();
  };
  // The search starts behind the current item and, like the walk, steps over named items and
  // fields but enters containers.
  for (node = next(node); !node.IsNull();) {
    if (const char* name = node.FindAttribute("name")) {
      if (itemName == name) return true;
      node = next(node);
    } else if (node.NameView().find('.') == std::string_view::npos && !node.FirstChildElement().IsNull()) {
      node = node.FirstChildElement();
    } else {
      node = next(node);
    }
  }
  return false;
}

// Returns an item or throws, never null. The message depends on whether the name turns up further
// on in the file (11023) or not (11011), which tells the user whether order is the cause.
std::shared_ptr<Item> Reader::FindItemNamed(std::string_view elementName, const std::string& itemName) const {
  std::shared_ptr<Item> item = document_ ? document_->FindItem(itemName) : nullptr;
  if (!item)
    throw ReadError(Error(Text(ComesLater(itemName) ? 11023 : 11011))
                        .Replace("<Name/>", itemName)
                        .Replace("<Element/>", std::string(elementName))
                        .Replace("<Item/>", ItemName())
                        .what());
  return item;
}

void Reader::WrongKind(std::string_view elementName, const std::string& itemName) const {
  throw ReadError(Error(Text(11012))
                      .Replace("<Name/>", itemName)
                      .Replace("<Element/>", std::string(elementName))
                      .Replace("<Item/>", ItemName())
                      .what());
}

std::shared_ptr<BaseDocument> Reader::GetDocument() const { return document_; }

std::filesystem::path Reader::GetPath() const { return path_; }

}  // namespace Morrowfell::XML
