#include <tavml/ObjectModel.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <sstream>
#include <system_error>
#include <utility>

#include <tavml/Errors.h>
#include <tavml/TavMLDLL.h>

namespace Morrowfell::XML {

namespace {

// pugixml skips a DOCTYPE without these flags; asking for the DOCTYPE node lets us refuse entity
// declarations instead of leaving their references unexplained. Entities are never expanded.
constexpr unsigned int parse_options =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single | pugi::parse_doctype;

std::string Describe(const pugi::xml_parse_result& result) {
  std::ostringstream text;
  text << result.description() << " (offset " << result.offset << ")";
  return text.str();
}

// Returns an empty text when the document is acceptable, else the reason it is refused. The DOCTYPE
// nodes are removed: they are never processed.
std::string CheckDoctype(pugi::xml_document& document) {
  std::string reason;
  for (pugi::xml_node node = document.first_child(); node;) {
    pugi::xml_node next = node.next_sibling();
    if (node.type() == pugi::node_doctype) {
      const std::string_view value = node.value();
      const std::size_t at = value.find("<!ENTITY");
      if (reason.empty() && at != std::string_view::npos) {
        // Where the declaration stands in the data: the DOCTYPE's text lies in the parsed buffer.
        const std::ptrdiff_t start = node.offset_debug();
        const std::size_t offset = start < 0 ? 0 : static_cast<std::size_t>(start) + at;
        reason = Error(Text(11013)).Replace("<Offset/>", std::to_string(offset)).what();
      }
      document.remove_child(node);
    }
    node = next;
  }
  return reason;
}

// The attributes of an XML declaration's data, in order.
std::vector<std::pair<std::string, std::string>> ParseAttributes(const std::string& data) {
  std::vector<std::pair<std::string, std::string>> result;
  std::size_t i = 0;
  while (i < data.size()) {
    while (i < data.size() && std::isspace(static_cast<unsigned char>(data[i]))) ++i;
    const std::size_t nameStart = i;
    while (i < data.size() && data[i] != '=' && !std::isspace(static_cast<unsigned char>(data[i]))) ++i;
    const std::string name = data.substr(nameStart, i - nameStart);
    while (i < data.size() && (data[i] == '=' || std::isspace(static_cast<unsigned char>(data[i])))) ++i;
    if (i >= data.size() || (data[i] != '"' && data[i] != '\'')) {
      if (!name.empty()) result.emplace_back(name, "");
      break;
    }
    const char quote = data[i++];
    const std::size_t valueStart = i;
    while (i < data.size() && data[i] != quote) ++i;
    const std::string value = data.substr(valueStart, i - valueStart);
    ++i;
    if (!name.empty()) result.emplace_back(name, value);
  }
  return result;
}

bool IsForbidden(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

bool HasForbiddenCharacters(std::string_view text) {
  for (const char c : text)
    if (IsForbidden(c)) return true;
  return false;
}

std::string Stripped(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text)
    if (!IsForbidden(c)) result += c;
  return result;
}

// Calls set with the text as it may be stored; copies it only when something must go.
template <class Set>
void SetClean(std::string_view text, Set set) {
  if (HasForbiddenCharacters(text)) {
    const std::string clean = Stripped(text);
    set(clean.data(), clean.size());
  } else {
    set(text.data(), text.size());
  }
}

// pugixml takes names NUL-terminated; names are short, so the copy is made on the stack.
template <class Use>
auto WithName(std::string_view name, Use use) {
  char buffer[128];
  if (name.size() < sizeof buffer) {
    std::memcpy(buffer, name.data(), name.size());
    buffer[name.size()] = '\0';
    return use(static_cast<const char*>(buffer));
  }
  const std::string copy(name);
  return use(copy.c_str());
}

// Whether the NUL-terminated text is the name, read once and no further than the name.
bool IsNamed(const char* text, std::string_view name) {
  if (name.empty()) return *text == '\0';
  return *text == name.front() && std::strncmp(text + 1, name.data() + 1, name.size() - 1) == 0 &&
         text[name.size()] == '\0';
}

pugi::xml_attribute FindNamed(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    if (IsNamed(a.name(), name)) return a;
  return {};
}

// A new element as the last child of parent, named and with its attributes, in as few calls into
// pugixml as it takes.
pugi::xml_node MakeElement(pugi::xml_node parent, std::string_view name,
                           std::initializer_list<std::pair<std::string_view, std::string_view>> attributes) {
  pugi::xml_node element = WithName(name, [&](const char* n) { return parent.append_child(n); });
  for (const auto& [attribute, value] : attributes) {
    pugi::xml_attribute made = WithName(attribute, [&](const char* n) { return element.append_attribute(n); });
    SetClean(value, [&](const char* text, std::size_t size) { made.set_value(text, size); });
  }
  return element;
}

std::atomic<std::uint64_t> trees{0};

}  // namespace

std::string StripForbiddenCharacters(const std::string& text) { return Stripped(text); }

// ---------------------------------------------------------------------------------------- Node

Node::Node(pugi::xml_node node, ObjectModel* model) : node_(node), model_(node ? model : nullptr) {
  if (model_) tree_ = model_->tree_;
}

double Node::SelectNumber(const std::string& xpath) const {
  const pugi::xml_node node = Native();
  if (!node) return std::numeric_limits<double>::quiet_NaN();
  // A detached node is not part of the document: it has nothing to select.
  for (pugi::xml_node at = node; at; at = at.parent())
    if (model_->IsHolder(at)) return std::numeric_limits<double>::quiet_NaN();
  model_->TidyHolder();
  try {
    pugi::xpath_query query(xpath.c_str());
    return query.evaluate_number(node);
  } catch (const pugi::xpath_exception& e) {
    throw ReadError(std::string(e.what()) + ": " + xpath);
  }
}

Node Node::AppendChild(Node child) {
  pugi::xml_node parent = Native();
  const pugi::xml_node adopted = child.Native();
  if (!parent || !adopted || model_->IsHolder(parent)) return Node();
  ++model_->changes_;
  model_->rootKnown_ = false;
  const bool waiting = child.model_ == model_ && model_->IsHolder(adopted.parent());
  return Node(waiting ? parent.append_move(adopted) : parent.append_copy(adopted), model_);
}

// ------------------------------------------------------------------------------------- Element

Element::Element(const Node& node) {
  if (node.Native().type() == pugi::node_element) *static_cast<Node*>(this) = node;
}

std::string_view Element::NameView() const { return Native().name(); }

std::string Element::Name() const { return Native().name(); }

void Element::SetAttribute(std::string_view name, std::string_view value) {
  const pugi::xml_node node = Native();
  if (!node) return;
  pugi::xml_attribute attribute = FindNamed(node, name);
  if (!attribute) {
    AppendAttribute(name, value);
    return;
  }
  ++model_->changes_;
  SetClean(value, [&](const char* text, std::size_t size) { attribute.set_value(text, size); });
}

void Element::AppendAttribute(std::string_view name, std::string_view value) {
  pugi::xml_node node = Native();
  if (!node) return;
  ++model_->changes_;
  pugi::xml_attribute attribute = WithName(name, [&](const char* n) { return node.append_attribute(n); });
  SetClean(value, [&](const char* text, std::size_t size) { attribute.set_value(text, size); });
}

Element Element::AppendElement(std::string_view name,
                               std::initializer_list<std::pair<std::string_view, std::string_view>> attributes) {
  // No handle refers to the holder itself, so this never makes a node detached.
  const pugi::xml_node node = Native();
  if (!node) return Element();
  ++model_->changes_;
  return Element(MakeElement(node, name, attributes), model_);
}

const char* Element::FindAttribute(std::string_view name) const {
  const pugi::xml_attribute attribute = FindNamed(Native(), name);
  return attribute ? attribute.value() : nullptr;
}

std::optional<std::string> Element::Attribute(std::string_view name) const {
  const char* value = FindAttribute(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

std::string_view Element::TextView() const { return Native().text().get(); }

std::string Element::Text() const { return std::string(TextView()); }

void Element::SetText(std::string_view text) {
  const pugi::xml_node node = Native();
  if (!node) return;
  ++model_->changes_;
  SetClean(text, [&](const char* clean, std::size_t size) { node.text().set(clean, size); });
}

Element Element::FirstChildElement() const {
  pugi::xml_node child = Native().first_child();
  while (child && child.type() != pugi::node_element) child = child.next_sibling();
  return Element(child, model_);
}

Element Element::LastChildElement() const {
  pugi::xml_node child = Native().last_child();
  while (child && child.type() != pugi::node_element) child = child.previous_sibling();
  return Element(child, model_);
}

Element Element::NextSiblingElement() const {
  pugi::xml_node next = Native().next_sibling();
  while (next && next.type() != pugi::node_element) next = next.next_sibling();
  return Element(next, model_);
}

Element Element::FirstChild(std::string_view name) const {
  for (Element child = FirstChildElement(); !child.IsNull(); child = child.NextSiblingElement())
    if (child.NameView() == name) return child;
  return Element();
}

void Element::ChildElements(std::vector<NamedElement>& out) const {
  out.clear();
  for (pugi::xml_node child = Native().first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) out.push_back({child.name(), Element(child, model_)});
}

std::vector<Element> Element::Children() const {
  std::vector<Element> result;
  for (Element child = FirstChildElement(); !child.IsNull(); child = child.NextSiblingElement())
    result.push_back(child);
  return result;
}

std::vector<Element> Element::Children(std::string_view name) const {
  std::vector<Element> result;
  for (Element child = FirstChildElement(); !child.IsNull(); child = child.NextSiblingElement())
    if (child.NameView() == name) result.push_back(child);
  return result;
}

Element Element::Parent() const {
  const pugi::xml_node parent = Native().parent();
  if (parent.type() != pugi::node_element || model_->IsHolder(parent)) return Element();
  return Element(parent, model_);
}

// --------------------------------------------------------------------------------- ObjectModel

ObjectModel::ObjectModel() { NewTree(); }
ObjectModel::~ObjectModel() = default;

void ObjectModel::NewTree() {
  document_ = std::make_unique<pugi::xml_document>();
  declarations_.reset();
  holder_ = pugi::xml_node();
  rootKnown_ = false;
  tree_ = ++trees;
  changes_ = 0;
}

void ObjectModel::ClearDocument() { NewTree(); }

namespace {

// pugixml frees what it owns with its own deallocation function, so a buffer it takes over is made
// with its allocation function.
struct PugiBuffer {
  char* data = nullptr;
  std::size_t size = 0;
  std::size_t capacity = 0;
  PugiBuffer() = default;
  PugiBuffer(const PugiBuffer&) = delete;
  PugiBuffer& operator=(const PugiBuffer&) = delete;
  ~PugiBuffer() {
    if (data) pugi::get_memory_deallocation_function()(data);
  }
  void Reserve(std::size_t wanted) {
    auto* grown = static_cast<char*>(pugi::get_memory_allocation_function()(wanted == 0 ? 1 : wanted));
    if (!grown) throw std::bad_alloc();
    if (size) std::memcpy(grown, data, size);
    if (data) pugi::get_memory_deallocation_function()(data);
    data = grown;
    capacity = wanted == 0 ? 1 : wanted;
  }
  char* Release() { return std::exchange(data, nullptr); }
};

}  // namespace

void ObjectModel::LoadDataSource(const std::filesystem::path& path) {
  const auto failure = [&](const std::string& reason) {
    return LoadError(Error(Text(11002)).Replace("<Path/>", path.string()).Replace("<Error/>", reason).what());
  };
  const auto systemFailure = [&](int error) {
    return failure(std::error_code(error, std::generic_category()).message());
  };
  // The file is read once, into a block that pugixml takes over and parses where it lies: the text
  // is never copied. Its size is only the first guess, so a file that changes meanwhile is read to
  // its end all the same.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw systemFailure(errno);
  std::error_code sizeError;
  const std::uintmax_t expected = std::filesystem::file_size(path, sizeError);
  PugiBuffer buffer;
  buffer.Reserve(sizeError ? std::size_t(64 * 1024) : static_cast<std::size_t>(expected) + 1);
  for (;;) {
    if (buffer.size == buffer.capacity) buffer.Reserve(buffer.capacity * 2);
    const std::size_t got = std::fread(buffer.data + buffer.size, 1, buffer.capacity - buffer.size, file.get());
    buffer.size += got;
    if (got != 0) continue;
    if (std::ferror(file.get())) throw systemFailure(errno);
    break;
  }
  const std::size_t size = buffer.size;
  const std::string reason = Load([&](pugi::xml_document& document) {
    return document.load_buffer_inplace_own(buffer.Release(), size, parse_options, pugi::encoding_auto);
  });
  if (!reason.empty()) throw failure(reason);
}

void ObjectModel::LoadMemory(const char* data, std::size_t size) {
  const std::string reason = Load([&](pugi::xml_document& document) {
    return document.load_buffer(data, size, parse_options, pugi::encoding_auto);
  });
  if (!reason.empty()) throw LoadError(Error(Text(11003)).Replace("<Error/>", reason).what());
}

std::string ObjectModel::Load(const std::function<pugi::xml_parse_result(pugi::xml_document&)>& parse) {
  // Parsed aside, so a block that is refused leaves the model as it was.
  auto loaded = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result result = parse(*loaded);
  const std::string reason = result ? CheckDoctype(*loaded) : Describe(result);
  if (!reason.empty()) return reason;
  NewTree();
  document_ = std::move(loaded);
  return {};
}

Node ObjectModel::Document() { return Node(*document_, this); }

Element ObjectModel::DocumentElement() const {
  if (!rootKnown_) {
    root_ = pugi::xml_node();
    for (pugi::xml_node node = document_->first_child(); node && !root_; node = node.next_sibling())
      if (node.type() == pugi::node_element && !IsHolder(node)) root_ = node;
    rootKnown_ = true;
  }
  return Element(root_, const_cast<ObjectModel*>(this));
}

pugi::xml_node ObjectModel::Holder() {
  if (!holder_) holder_ = document_->append_child(pugi::node_element);
  return holder_;
}

void ObjectModel::TidyHolder() {
  if (holder_ && !holder_.first_child()) {
    document_->remove_child(holder_);
    holder_ = pugi::xml_node();
  }
}

Node ObjectModel::CreateProcessingInstruction(const std::string& target, const std::string& data) {
  if (target == "xml") {
    if (!declarations_) declarations_ = std::make_unique<pugi::xml_document>();
    pugi::xml_node declaration = declarations_->append_child(pugi::node_declaration);
    auto attributes = ParseAttributes(data);
    const auto named = [&](const char* name) {
      for (std::size_t i = 0; i < attributes.size(); ++i)
        if (attributes[i].first == name) return static_cast<std::ptrdiff_t>(i);
      return std::ptrdiff_t(-1);
    };
    if (named("version") < 0) attributes.insert(attributes.begin(), {"version", "1.0"});
    if (named("encoding") < 0) attributes.insert(attributes.begin() + named("version") + 1, {"encoding", "UTF-8"});
    for (const auto& [name, value] : attributes) declaration.append_attribute(name.c_str()) = Stripped(value).c_str();
    return Node(declaration, this);
  }
  pugi::xml_node instruction = Holder().append_child(pugi::node_pi);
  instruction.set_name(target.c_str());
  SetClean(data, [&](const char* text, std::size_t size) { instruction.set_value(text, size); });
  return Node(instruction, this);
}

Node ObjectModel::CreateComment(const std::string& text) {
  pugi::xml_node comment = Holder().append_child(pugi::node_comment);
  SetClean(text, [&](const char* clean, std::size_t size) { comment.set_value(clean, size); });
  return Node(comment, this);
}

Element ObjectModel::CreateElement(std::string_view name) { return CreateElement(name, {}); }

Element ObjectModel::CreateElement(std::string_view name,
                                   std::initializer_list<std::pair<std::string_view, std::string_view>> attributes) {
  ++changes_;
  return Element(MakeElement(Holder(), name, attributes), this);
}

double ObjectModel::SelectNumber(const std::string& xpath) const {
  return Node(*document_, const_cast<ObjectModel*>(this)).SelectNumber(xpath);
}

Element ObjectModel::SelectElement(const std::string& xpath) const {
  const_cast<ObjectModel*>(this)->TidyHolder();
  pugi::xml_node node;
  try {
    node = document_->select_node(xpath.c_str()).node();
  } catch (const pugi::xpath_exception&) {
    return Element();
  }
  if (node.type() != pugi::node_element || IsHolder(node)) return Element();
  return Element(node, const_cast<ObjectModel*>(this));
}

namespace {

struct TextWriter : pugi::xml_writer {
  std::string& text;
  explicit TextWriter(std::string& out) : text(out) {}
  void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

std::string ObjectModel::Serialise() const {
  std::string text;
  TextWriter stream(text);
  bool hasDeclaration = false;
  for (pugi::xml_node node : document_->children())
    if (node.type() == pugi::node_declaration) hasDeclaration = true;
  if (!hasDeclaration) text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  constexpr unsigned int flags = pugi::format_indent | pugi::format_no_declaration;
  // Node by node, leaving out the holder of the nodes still detached: the same text as a save of
  // the whole document.
  for (pugi::xml_node node : document_->children())
    if (!IsHolder(node)) node.print(stream, "  ", flags, pugi::encoding_utf8, 0);
  return text;
}

std::string Text(int id) { return TavMLDLL::Instance().LoadString(id); }

std::string InFile(const std::filesystem::path& path, const std::string& text) {
  if (path.empty() || text.find(path.string()) != std::string::npos) return text;
  return Error(Text(11002)).Replace("<Path/>", path.string()).Replace("<Error/>", text).what();
}

}  // namespace Morrowfell::XML
