#include <tavml/ObjectModel.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <new>
#include <sstream>
#include <system_error>
#include <type_traits>
#include <utility>

#include <pugixml.hpp>

#include <tavml/Errors.h>
#include <tavml/TavMLDLL.h>

namespace Morrowfell::XML {

namespace {

constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

// Copies n bytes; short copies without a call, since names and numbers are short and there are
// hundreds of thousands of them in a large project. Never reads or writes outside the n bytes.
inline void CopyBytes(char* to, const char* from, std::size_t n) {
  if (n >= 8 && n <= 16) {
    std::uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n >= 4 && n < 8) {
    std::uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else if (n > 0 && n < 4) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  } else if (n > 16) {
    std::memcpy(to, from, n);
  }
}

std::uint32_t Size32(std::size_t size) {
  if (size >= none) throw std::length_error("XML text too long");
  return static_cast<std::uint32_t>(size);
}

enum class Kind : std::uint8_t { Document, Element, Text, CData, Comment, Instruction, Declaration };

// A name and a value, as nodes and attributes have.
struct NamedValue {
  const char* name = "";
  const char* value = "";
  std::uint32_t nameSize = 0;
  std::uint32_t valueSize = 0;

  // A loaded document's texts are measured when first needed: most are never looked at by size.
  std::string_view Name() { return {name, Measured(name, nameSize)}; }
  std::string_view Value() { return {value, Measured(value, valueSize)}; }

  static std::uint32_t Measured(const char* text, std::uint32_t& size);
};

struct NodeRecord : NamedValue {
  std::uint32_t parent = none;
  std::uint32_t firstChild = none;
  std::uint32_t lastChild = none;
  std::uint32_t previous = none;
  std::uint32_t next = none;
  std::uint32_t firstAttribute = none;
  std::uint32_t lastAttribute = none;
  Kind kind = Kind::Element;
};

struct AttributeRecord : NamedValue {
  std::uint32_t next = none;

  // Compared without measuring the name first: most attributes are looked up once.
  bool NameIs(std::string_view other) const {
    if (nameSize != none) return nameSize == other.size() && std::memcmp(name, other.data(), other.size()) == 0;
    // Character by character: the loop ends at the stored name's NUL at the latest.
    for (std::size_t i = 0; i < other.size(); ++i)
      if (name[i] != other[i]) return false;
    return name[other.size()] == '\0';
  }
};

std::uint32_t NamedValue::Measured(const char* text, std::uint32_t& size) {
  if (size == none) size = Size32(std::strlen(text));
  return size;
}

// Trees are built and dropped whole, often large and one after another (every save builds one):
// their memory comes in equal blocks that are kept for the next tree instead of going back to
// the system and being faulted in anew. At most kept_blocks blocks wait.
constexpr std::size_t block_bytes = 64 * 1024;
constexpr std::size_t kept_blocks = 1024;

class BlockPool {
 public:
  static BlockPool& Instance() {
    // Never destroyed: models that outlive the pool's static would give their blocks back to it.
    static BlockPool* const pool = new BlockPool;
    return *pool;
  }

  void* Take() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!free_.empty()) {
        void* block = free_.back();
        free_.pop_back();
        return block;
      }
    }
    return ::operator new(block_bytes);
  }

  void Give(void* block) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (free_.size() < kept_blocks) {
        free_.push_back(block);
        return;
      }
    }
    ::operator delete(block);
  }

 private:
  std::mutex mutex_;
  std::vector<void*> free_;
};

// Blocks taken from the pool, given back when their owner goes.
class PooledBlocks {
 public:
  PooledBlocks() = default;
  PooledBlocks(const PooledBlocks&) = delete;
  PooledBlocks& operator=(const PooledBlocks&) = delete;
  ~PooledBlocks() {
    for (void* block : blocks_) BlockPool::Instance().Give(block);
  }

  void* Add() {
    blocks_.push_back(BlockPool::Instance().Take());
    return blocks_.back();
  }
  void* operator[](std::size_t i) const { return blocks_[i]; }
  bool Empty() const { return blocks_.empty(); }
  void* Back() const { return blocks_.back(); }

 private:
  std::vector<void*> blocks_;
};

// A list of records in pool blocks: records never move, so a pointer to one stays valid while
// records are added.
template <class T>
class BlockList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  static constexpr std::uint32_t per_block = block_bytes / sizeof(T);

  std::uint32_t Add(const T& record) {
    if (size_ == none - 1) throw std::length_error("XML document too large");
    if (size_ % per_block == 0) blocks_.Add();
    new (&Block(size_ / per_block)[size_ % per_block]) T(record);
    return size_++;
  }

  T& operator[](std::uint32_t i) { return Block(i / per_block)[i % per_block]; }
  const T& operator[](std::uint32_t i) const { return Block(i / per_block)[i % per_block]; }
  std::uint32_t Size() const { return size_; }

 private:
  T* Block(std::uint32_t i) const { return static_cast<T*>(blocks_[i]); }

  PooledBlocks blocks_;
  std::uint32_t size_ = 0;
};

// Texts, each followed by a NUL so that it can be handed out as a C string.
class StringPool {
 public:
  const char* Store(std::string_view text) {
    if (text.empty()) return "";
    const std::size_t need = text.size() + 1;
    char* at = nullptr;
    if (need > block_bytes / 4) {
      large_.push_back(std::make_unique<char[]>(need));
      at = large_.back().get();
    } else {
      if (blocks_.Empty() || used_ + need > block_bytes) {
        blocks_.Add();
        used_ = 0;
      }
      at = static_cast<char*>(blocks_.Back()) + used_;
      used_ += need;
    }
    CopyBytes(at, text.data(), text.size());
    at[text.size()] = '\0';
    bytes_ += need;
    return at;
  }

  std::size_t Bytes() const { return bytes_; }

 private:
  PooledBlocks blocks_;
  std::vector<std::unique_ptr<char[]>> large_;
  std::size_t used_ = 0;
  std::size_t bytes_ = 0;
};

// The attribute names nearly every element has, which are then not copied; null for others.
const char* KnownName(std::string_view name) {
  switch (name.size()) {
    case 3: return name == "ref" ? "ref" : nullptr;
    case 4: return name == "name" ? "name" : nullptr;
    case 5: return name == "value" ? "value" : name == "units" ? "units" : nullptr;
    default: return nullptr;
  }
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
std::string CheckDoctype(pugi::xml_document& document, const char* data, std::size_t size) {
  std::string reason;
  for (pugi::xml_node node = document.first_child(); node;) {
    pugi::xml_node next = node.next_sibling();
    if (node.type() == pugi::node_doctype) {
      const std::string value = node.value();
      if (reason.empty() && value.find("<!ENTITY") != std::string::npos) {
        const std::size_t at = data ? std::string_view(data, size).find("<!ENTITY") : std::string_view::npos;
        const std::size_t offset = at == std::string_view::npos ? 0 : at;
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

}  // namespace

std::string StripForbiddenCharacters(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text)
    if (!IsForbidden(c)) result += c;
  return result;
}

// ------------------------------------------------------------------------------------- Storage

struct ObjectModel::Storage {
  BlockList<NodeRecord> nodes;
  BlockList<AttributeRecord> attributes;
  StringPool strings;
  // The parsed document whose texts the nodes of a loaded document refer to.
  std::unique_ptr<pugi::xml_document> loaded;
  // Counts changes, so that a copy made for XPath is known to be current.
  std::uint64_t changes = 0;
  std::uint64_t loadedAt = 0;
  std::unique_ptr<pugi::xml_document> view;
  std::uint64_t viewAt = 0;
  const std::uint64_t id = NextId();
  // The document's first element child, kept as children are linked (none are ever removed).
  std::uint32_t documentElement = none;

  static std::uint64_t NextId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
  }

  Storage() {
    NodeRecord document;
    document.kind = Kind::Document;
    nodes.Add(document);
  }

  NodeRecord* Find(std::uint32_t index) { return index < nodes.Size() ? &nodes[index] : nullptr; }

  const char* Store(std::string_view text, std::uint32_t& size) {
    size = Size32(text.size());
    return strings.Store(text);
  }

  // Stores the text with the characters XML forbids left out.
  const char* StoreClean(std::string_view text, std::uint32_t& size) {
    if (!HasForbiddenCharacters(text)) return Store(text, size);
    return Store(StripForbiddenCharacters(std::string(text)), size);
  }

  std::uint32_t AddNode(Kind kind, std::string_view name) {
    NodeRecord record;
    record.kind = kind;
    record.name = StoreName(name, record.nameSize);
    ++changes;
    return nodes.Add(record);
  }

  // Element names come again and again from the same texts (a writer's field names): a name met
  // before at the same address, and still the same, is not stored again.
  struct RecentName {
    const char* from = nullptr;
    const char* stored = nullptr;
    std::uint32_t size = 0;
  };
  std::array<RecentName, 64> recentNames{};

  const char* StoreName(std::string_view name, std::uint32_t& size) {
    if (name.empty()) return Store(name, size);
    RecentName& recent =
        recentNames[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3 ^ name.size()) % recentNames.size()];
    if (recent.from == name.data() && recent.size == name.size() &&
        std::memcmp(recent.stored, name.data(), name.size()) == 0) {
      size = recent.size;
      return recent.stored;
    }
    const char* stored = Store(name, size);
    recent = {name.data(), stored, size};
    return stored;
  }

  void AddAttribute(std::uint32_t node, std::string_view name, std::string_view value) {
    AttributeRecord attribute;
    attribute.name = KnownName(name);
    if (attribute.name)
      attribute.nameSize = static_cast<std::uint32_t>(name.size());
    else
      attribute.name = Store(name, attribute.nameSize);
    attribute.value = StoreClean(value, attribute.valueSize);
    LinkAttribute(node, attribute);
    ++changes;
  }

  // Adds the attribute after the node's others.
  void LinkAttribute(std::uint32_t node, const AttributeRecord& attribute) {
    const std::uint32_t index = attributes.Add(attribute);
    NodeRecord& record = nodes[node];
    if (record.lastAttribute == none)
      record.firstAttribute = index;
    else
      attributes[record.lastAttribute].next = index;
    record.lastAttribute = index;
  }

  void Link(std::uint32_t parent, std::uint32_t child) {
    NodeRecord& p = nodes[parent];
    NodeRecord& c = nodes[child];
    c.parent = parent;
    c.previous = p.lastChild;
    c.next = none;
    if (p.lastChild == none)
      p.firstChild = child;
    else
      nodes[p.lastChild].next = child;
    p.lastChild = child;
    if (parent == 0 && documentElement == none && c.kind == Kind::Element) documentElement = child;
    ++changes;
  }

  bool IsAncestorOrSelf(std::uint32_t candidate, std::uint32_t node) {
    for (std::uint32_t at = node; at != none; at = nodes[at].parent)
      if (at == candidate) return true;
    return false;
  }

  // A detached copy of a node and everything below it, from this model or another.
  std::uint32_t Copy(Storage& source, std::uint32_t root);

  std::uint32_t Position(std::uint32_t node) {
    std::uint32_t position = 0;
    for (std::uint32_t at = nodes[node].previous; at != none; at = nodes[at].previous) ++position;
    return position;
  }

  // The document as pugixml sees it, for XPath: the parsed one while nothing changed since, else a copy.
  pugi::xml_document& View();
  pugi::xml_node ViewNode(std::uint32_t node);
  std::uint32_t FromView(pugi::xml_node node);

  void Convert(pugi::xml_document& document);
};

std::uint32_t ObjectModel::Storage::Copy(Storage& source, std::uint32_t root) {
  const auto copyOne = [&](std::uint32_t from) {
    NodeRecord& original = source.nodes[from];
    NodeRecord record;
    record.kind = original.kind;
    record.name = Store(original.Name(), record.nameSize);
    record.value = Store(original.Value(), record.valueSize);
    const std::uint32_t index = nodes.Add(record);
    for (std::uint32_t a = source.nodes[from].firstAttribute; a != none; a = source.attributes[a].next) {
      AttributeRecord& attribute = source.attributes[a];
      AddAttribute(index, attribute.Name(), attribute.Value());
    }
    return index;
  };
  const std::uint32_t copy = copyOne(root);
  // Depth first without recursion: a loaded tree may be deep.
  std::uint32_t from = source.nodes[root].firstChild;
  std::uint32_t into = copy;
  while (from != none) {
    const std::uint32_t made = copyOne(from);
    Link(into, made);
    if (source.nodes[from].firstChild != none) {
      into = made;
      from = source.nodes[from].firstChild;
      continue;
    }
    while (from != root && source.nodes[from].next == none) {
      from = source.nodes[from].parent;
      into = nodes[into].parent;
    }
    from = from == root ? none : source.nodes[from].next;
  }
  ++changes;
  return copy;
}

void ObjectModel::Storage::Convert(pugi::xml_document& document) {
  const auto kindOf = [](pugi::xml_node_type type, Kind& kind) {
    switch (type) {
      case pugi::node_element: kind = Kind::Element; return true;
      case pugi::node_pcdata: kind = Kind::Text; return true;
      case pugi::node_cdata: kind = Kind::CData; return true;
      case pugi::node_comment: kind = Kind::Comment; return true;
      case pugi::node_pi: kind = Kind::Instruction; return true;
      case pugi::node_declaration: kind = Kind::Declaration; return true;
      default: return false;
    }
  };
  std::uint32_t parent = 0;
  pugi::xml_node source = document.first_child();
  while (source) {
    Kind kind;
    std::uint32_t index = none;
    if (kindOf(source.type(), kind)) {
      // The parsed texts stay where they are: the model keeps the parsed document.
      NodeRecord record;
      record.kind = kind;
      record.name = source.name();
      record.nameSize = none;
      record.value = source.value();
      record.valueSize = none;
      index = nodes.Add(record);
      Link(parent, index);
      for (pugi::xml_attribute a = source.first_attribute(); a; a = a.next_attribute()) {
        AttributeRecord attribute;
        attribute.name = a.name();
        attribute.nameSize = none;
        attribute.value = a.value();
        attribute.valueSize = none;
        LinkAttribute(index, attribute);
      }
    }
    if (index != none) {
      if (const pugi::xml_node child = source.first_child()) {
        parent = index;
        source = child;
        continue;
      }
    }
    pugi::xml_node next = source.next_sibling();
    while (!next) {
      source = source.parent();
      if (source == document) return;
      parent = nodes[parent].parent;
      next = source.next_sibling();
    }
    source = next;
  }
}

pugi::xml_document& ObjectModel::Storage::View() {
  if (loaded && loadedAt == changes) return *loaded;
  if (view && viewAt == changes) return *view;
  auto copy = std::make_unique<pugi::xml_document>();
  pugi::xml_node into = *copy;
  std::uint32_t from = nodes[0].firstChild;
  while (from != none) {
    const NodeRecord& record = nodes[from];
    pugi::xml_node made;
    switch (record.kind) {
      case Kind::Element: made = into.append_child(pugi::node_element); break;
      case Kind::Text: made = into.append_child(pugi::node_pcdata); break;
      case Kind::CData: made = into.append_child(pugi::node_cdata); break;
      case Kind::Comment: made = into.append_child(pugi::node_comment); break;
      case Kind::Instruction: made = into.append_child(pugi::node_pi); break;
      case Kind::Declaration: made = into.append_child(pugi::node_declaration); break;
      case Kind::Document: break;
    }
    if (record.name[0]) made.set_name(record.name);
    if (record.value[0]) made.set_value(record.value);
    for (std::uint32_t a = record.firstAttribute; a != none; a = attributes[a].next)
      made.append_attribute(attributes[a].name).set_value(attributes[a].value);
    if (record.firstChild != none) {
      into = made;
      from = record.firstChild;
      continue;
    }
    while (from != none && nodes[from].next == none) {
      from = nodes[from].parent;
      into = into.parent();
      if (from == 0) from = none;
    }
    if (from != none) from = nodes[from].next;
  }
  view = std::move(copy);
  viewAt = changes;
  return *view;
}

pugi::xml_node ObjectModel::Storage::ViewNode(std::uint32_t node) {
  std::vector<std::uint32_t> positions;
  for (std::uint32_t at = node; at != 0; at = nodes[at].parent) {
    if (at == none) return pugi::xml_node();  // detached: not part of the document
    positions.push_back(Position(at));
  }
  pugi::xml_node result = View();
  for (auto p = positions.rbegin(); p != positions.rend() && result; ++p) {
    pugi::xml_node child = result.first_child();
    for (std::uint32_t i = 0; i < *p && child; ++i) child = child.next_sibling();
    result = child;
  }
  return result;
}

std::uint32_t ObjectModel::Storage::FromView(pugi::xml_node node) {
  std::vector<std::uint32_t> positions;
  for (pugi::xml_node at = node; at && at.type() != pugi::node_document; at = at.parent()) {
    std::uint32_t position = 0;
    for (pugi::xml_node before = at.previous_sibling(); before; before = before.previous_sibling()) ++position;
    positions.push_back(position);
  }
  std::uint32_t result = 0;
  for (auto p = positions.rbegin(); p != positions.rend() && result != none; ++p) {
    std::uint32_t child = nodes[result].firstChild;
    for (std::uint32_t i = 0; i < *p && child != none; ++i) child = nodes[child].next;
    result = child;
  }
  return result;
}

// ---------------------------------------------------------------------------------------- Node

namespace {

NodeRecord* RecordOf(ObjectModel::Storage* storage, std::uint32_t index) {
  return storage ? storage->Find(index) : nullptr;
}

}  // namespace

double Node::SelectNumber(const std::string& xpath) const {
  if (IsNull()) return std::numeric_limits<double>::quiet_NaN();
  const pugi::xml_node node = model_->storage_->ViewNode(index_);
  if (!node) return std::numeric_limits<double>::quiet_NaN();
  try {
    pugi::xpath_query query(xpath.c_str());
    return query.evaluate_number(node);
  } catch (const pugi::xpath_exception& e) {
    throw ReadError(std::string(e.what()) + ": " + xpath);
  }
}

Node Node::AppendChild(Node child) {
  if (IsNull() || child.IsNull()) return Node();
  ObjectModel::Storage& storage = *model_->storage_;
  const NodeRecord* parent = storage.Find(index_);
  const NodeRecord* adopted = child.model_->storage_->Find(child.index_);
  if (!parent || !adopted || (parent->kind != Kind::Document && parent->kind != Kind::Element) ||
      adopted->kind == Kind::Document || (adopted->kind == Kind::Declaration && parent->kind != Kind::Document))
    return Node();
  std::uint32_t index = child.index_;
  if (child.model_ != model_ || adopted->parent != none) {
    index = storage.Copy(*child.model_->storage_, child.index_);
  } else if (adopted->firstChild == none ? child.index_ == index_ : storage.IsAncestorOrSelf(child.index_, index_)) {
    return Node();  // a leaf can only be its own ancestor
  }
  storage.Link(index_, index);
  return Node(model_, index);
}

// ------------------------------------------------------------------------------------- Element

Element::Element(const Node& node) {
  const NodeRecord* record = node.IsNull() ? nullptr : RecordOf(node.model_->storage_.get(), node.index_);
  if (record && record->kind == Kind::Element) {
    model_ = node.model_;
    index_ = node.index_;
  }
}

std::string_view Element::NameView() const {
  NodeRecord* record = IsNull() ? nullptr : RecordOf(model_->storage_.get(), index_);
  return record ? record->Name() : std::string_view();
}

std::string Element::Name() const { return std::string(NameView()); }

void Element::SetAttribute(std::string_view name, std::string_view value) {
  if (IsNull()) return;
  ObjectModel::Storage& storage = *model_->storage_;
  NodeRecord* record = storage.Find(index_);
  if (!record) return;
  for (std::uint32_t a = record->firstAttribute; a != none; a = storage.attributes[a].next) {
    AttributeRecord& attribute = storage.attributes[a];
    if (attribute.NameIs(name)) {
      attribute.value = storage.StoreClean(value, attribute.valueSize);
      ++storage.changes;
      return;
    }
  }
  storage.AddAttribute(index_, name, value);
}

void Element::AppendAttribute(std::string_view name, std::string_view value) {
  if (!IsNull() && model_->storage_->Find(index_)) model_->storage_->AddAttribute(index_, name, value);
}

const char* Element::FindAttribute(std::string_view name) const {
  if (IsNull()) return nullptr;
  ObjectModel::Storage& storage = *model_->storage_;
  const NodeRecord* record = storage.Find(index_);
  if (!record) return nullptr;
  for (std::uint32_t a = record->firstAttribute; a != none; a = storage.attributes[a].next)
    if (storage.attributes[a].NameIs(name)) return storage.attributes[a].value;
  return nullptr;
}

std::optional<std::string> Element::Attribute(std::string_view name) const {
  const char* value = FindAttribute(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

std::string_view Element::TextView() const {
  if (IsNull()) return {};
  ObjectModel::Storage& storage = *model_->storage_;
  const NodeRecord* record = storage.Find(index_);
  if (!record) return {};
  for (std::uint32_t c = record->firstChild; c != none; c = storage.nodes[c].next)
    if (storage.nodes[c].kind == Kind::Text || storage.nodes[c].kind == Kind::CData) return storage.nodes[c].Value();
  return {};
}

std::string Element::Text() const { return std::string(TextView()); }

void Element::SetText(std::string_view text) {
  if (IsNull()) return;
  ObjectModel::Storage& storage = *model_->storage_;
  NodeRecord* record = storage.Find(index_);
  if (!record) return;
  for (std::uint32_t c = record->firstChild; c != none; c = storage.nodes[c].next) {
    NodeRecord& child = storage.nodes[c];
    if (child.kind == Kind::Text || child.kind == Kind::CData) {
      child.value = storage.StoreClean(text, child.valueSize);
      ++storage.changes;
      return;
    }
  }
  const std::uint32_t made = storage.AddNode(Kind::Text, {});
  storage.nodes[made].value = storage.StoreClean(text, storage.nodes[made].valueSize);
  storage.Link(index_, made);
}

namespace {

// The first element among the nodes reached from the node's `from` link by following `step`; none
// when there is none.
std::uint32_t ElementAlong(ObjectModel::Storage* storage, std::uint32_t index, std::uint32_t NodeRecord::*from,
                           std::uint32_t NodeRecord::*step) {
  const NodeRecord* record = RecordOf(storage, index);
  for (std::uint32_t c = record ? record->*from : none; c != none; c = storage->nodes[c].*step)
    if (storage->nodes[c].kind == Kind::Element) return c;
  return none;
}

}  // namespace

Element Element::FirstChildElement() const {
  const std::uint32_t c =
      IsNull() ? none : ElementAlong(model_->storage_.get(), index_, &NodeRecord::firstChild, &NodeRecord::next);
  return c == none ? Element() : Element(model_, c);
}

Element Element::LastChildElement() const {
  const std::uint32_t c =
      IsNull() ? none : ElementAlong(model_->storage_.get(), index_, &NodeRecord::lastChild, &NodeRecord::previous);
  return c == none ? Element() : Element(model_, c);
}

Element Element::NextSiblingElement() const {
  const std::uint32_t c =
      IsNull() ? none : ElementAlong(model_->storage_.get(), index_, &NodeRecord::next, &NodeRecord::next);
  return c == none ? Element() : Element(model_, c);
}

Element Element::FirstChild(std::string_view name) const {
  for (Element child = FirstChildElement(); !child.IsNull(); child = child.NextSiblingElement())
    if (child.NameView() == name) return child;
  return Element();
}

void Element::ChildElements(std::vector<NamedElement>& out) const {
  out.clear();
  if (IsNull()) return;
  ObjectModel::Storage& storage = *model_->storage_;
  const NodeRecord* record = storage.Find(index_);
  for (std::uint32_t c = record ? record->firstChild : none; c != none; c = storage.nodes[c].next) {
    NodeRecord& child = storage.nodes[c];
    if (child.kind == Kind::Element) out.push_back({child.Name(), Element(model_, c)});
  }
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
  if (IsNull()) return Element();
  ObjectModel::Storage& storage = *model_->storage_;
  const NodeRecord* record = storage.Find(index_);
  if (!record || record->parent == none || storage.nodes[record->parent].kind != Kind::Element) return Element();
  return Element(model_, record->parent);
}

// --------------------------------------------------------------------------------- ObjectModel

ObjectModel::ObjectModel() : storage_(std::make_unique<Storage>()) {}
ObjectModel::~ObjectModel() = default;

void ObjectModel::ClearDocument() { storage_ = std::make_unique<Storage>(); }

void ObjectModel::LoadDataSource(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  if (file) content << file.rdbuf();
  if (!file || file.bad()) {
    const std::string reason = std::error_code(errno, std::generic_category()).message();
    throw LoadError(Error(Text(11002)).Replace("<Path/>", path.string()).Replace("<Error/>", reason).what());
  }
  const std::string data = content.str();
  const std::string reason = Load(data.data(), data.size());
  if (!reason.empty())
    throw LoadError(Error(Text(11002)).Replace("<Path/>", path.string()).Replace("<Error/>", reason).what());
}

void ObjectModel::LoadMemory(const char* data, std::size_t size) {
  const std::string reason = Load(data, size);
  if (!reason.empty()) throw LoadError(Error(Text(11003)).Replace("<Error/>", reason).what());
}

std::string ObjectModel::Load(const char* data, std::size_t size) {
  // Parsed aside, so a block that is refused leaves the model as it was.
  auto loaded = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result result = loaded->load_buffer(data, size, parse_options, pugi::encoding_auto);
  const std::string reason = result ? CheckDoctype(*loaded, data, size) : Describe(result);
  if (!reason.empty()) return reason;
  auto storage = std::make_unique<Storage>();
  storage->Convert(*loaded);
  storage->loaded = std::move(loaded);
  storage->loadedAt = storage->changes;
  storage_ = std::move(storage);
  return {};
}

Node ObjectModel::Document() { return Node(this, 0); }

std::pair<std::uint64_t, std::uint64_t> ObjectModel::Version() const { return {storage_->id, storage_->changes}; }

Element ObjectModel::DocumentElement() const {
  const std::uint32_t root = storage_->documentElement;
  return root == none ? Element() : Element(const_cast<ObjectModel*>(this), root);
}

Node ObjectModel::CreateProcessingInstruction(const std::string& target, const std::string& data) {
  Storage& storage = *storage_;
  if (target == "xml") {
    auto attributes = ParseAttributes(data);
    const auto named = [&](const char* name) {
      for (std::size_t i = 0; i < attributes.size(); ++i)
        if (attributes[i].first == name) return static_cast<std::ptrdiff_t>(i);
      return std::ptrdiff_t(-1);
    };
    if (named("version") < 0) attributes.insert(attributes.begin(), {"version", "1.0"});
    if (named("encoding") < 0) attributes.insert(attributes.begin() + named("version") + 1, {"encoding", "UTF-8"});
    const std::uint32_t index = storage.AddNode(Kind::Declaration, "xml");
    for (const auto& [name, value] : attributes) storage.AddAttribute(index, name, value);
    return Node(this, index);
  }
  const std::uint32_t index = storage.AddNode(Kind::Instruction, target);
  storage.nodes[index].value = storage.StoreClean(data, storage.nodes[index].valueSize);
  return Node(this, index);
}

Node ObjectModel::CreateComment(const std::string& text) {
  Storage& storage = *storage_;
  const std::uint32_t index = storage.AddNode(Kind::Comment, {});
  storage.nodes[index].value = storage.StoreClean(text, storage.nodes[index].valueSize);
  return Node(this, index);
}

Element ObjectModel::CreateElement(std::string_view name) {
  return Element(this, storage_->AddNode(Kind::Element, name));
}

Element ObjectModel::CreateElement(std::string_view name,
                                   std::initializer_list<std::pair<std::string_view, std::string_view>> attributes) {
  const std::uint32_t index = storage_->AddNode(Kind::Element, name);
  for (const auto& [attribute, value] : attributes) storage_->AddAttribute(index, attribute, value);
  return Element(this, index);
}

double ObjectModel::SelectNumber(const std::string& xpath) const {
  return Node(const_cast<ObjectModel*>(this), 0).SelectNumber(xpath);
}

namespace {

// The steps of a path made only of names with an optional position ("/A/B[2]"); false for any
// other XPath.
bool PlainPath(const std::string& xpath, std::vector<std::pair<std::string_view, std::uint32_t>>& steps) {
  const std::string_view path(xpath);
  if (path.size() < 2 || path[0] != '/') return false;
  std::size_t i = 1;
  while (i <= path.size()) {
    const std::size_t start = i;
    while (i < path.size() && path[i] != '/' && path[i] != '[') {
      const char c = path[i];
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
            static_cast<unsigned char>(c) >= 0x80))
        return false;
      ++i;
    }
    if (i == start) return false;
    std::uint32_t position = 1;
    const std::string_view name = path.substr(start, i - start);
    if (i < path.size() && path[i] == '[') {
      const std::size_t close = path.find(']', i);
      if (close == std::string_view::npos || close == i + 1 || close - i > 9) return false;
      position = 0;
      for (std::size_t d = i + 1; d < close; ++d) {
        if (!std::isdigit(static_cast<unsigned char>(path[d]))) return false;
        position = position * 10 + static_cast<std::uint32_t>(path[d] - '0');
      }
      if (position == 0) return false;
      i = close + 1;
    }
    steps.emplace_back(name, position);
    if (i == path.size()) return true;
    if (path[i] != '/') return false;
    ++i;
  }
  return false;
}

}  // namespace

Element ObjectModel::SelectElement(const std::string& xpath) const {
  Storage& storage = *storage_;
  std::vector<std::pair<std::string_view, std::uint32_t>> steps;
  if (PlainPath(xpath, steps)) {
    std::uint32_t at = 0;
    for (const auto& [name, position] : steps) {
      std::uint32_t seen = 0;
      std::uint32_t found = none;
      for (std::uint32_t c = storage.nodes[at].firstChild; c != none && found == none; c = storage.nodes[c].next)
        if (storage.nodes[c].kind == Kind::Element && storage.nodes[c].Name() == name && ++seen == position) found = c;
      if (found == none) return Element();
      at = found;
    }
    return Element(const_cast<ObjectModel*>(this), at);
  }
  pugi::xml_node node;
  try {
    node = storage.View().select_node(xpath.c_str()).node();
  } catch (const pugi::xpath_exception&) {
    return Element();
  }
  if (node.type() != pugi::node_element) return Element();
  const std::uint32_t index = storage.FromView(node);
  return index == none ? Element() : Element(const_cast<ObjectModel*>(this), index);
}

// ----------------------------------------------------------------------------- serialisation

namespace {

// The text as a document would hold it, written the way pugixml writes a document: two blanks of
// indentation per level, an element with no children closed as "<name />", a text child kept on
// its element's line, the same escapes.
// Which characters are escaped: 1 in a text (control characters other than TAB, LF and CR, "&",
// "<", ">"), 2 in an attribute value (every control character, "&", "<" and the quote).
constexpr std::array<std::uint8_t, 256> EscapeTable() {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 0x20; ++c) table[c] = (c == '\t' || c == '\n' || c == '\r') ? 2 : 3;
  table['&'] = 3;
  table['<'] = 3;
  table['>'] = 1;
  table['"'] = 2;
  return table;
}
constexpr std::array<std::uint8_t, 256> escape_table = EscapeTable();

class Output {
 public:
  explicit Output(std::size_t expected) { text_.reserve(expected); }

  void Put(char c) {
    *Room(1) = c;
    ++used_;
  }
  void Put(std::string_view s) {
    if (s.size() > sizeof buffer_) {
      Flush();
      text_.append(s);
      return;
    }
    CopyBytes(Room(s.size()), s.data(), s.size());
    used_ += s.size();
  }
  void Indent(unsigned depth) {
    if (2 * static_cast<std::size_t>(depth) > sizeof buffer_) {
      for (unsigned i = 0; i < depth; ++i) Put(std::string_view("  "));
      return;
    }
    char* at = Room(2 * static_cast<std::size_t>(depth));
    for (unsigned i = 0; i < 2 * depth; ++i) at[i] = ' ';
    used_ += 2 * static_cast<std::size_t>(depth);
  }
  // The text with the characters of its context escaped (mask 1: a text, 2: an attribute value).
  void Escaped(std::string_view s, std::uint8_t mask) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const auto u = static_cast<unsigned char>(s[i]);
      if (!(escape_table[u] & mask)) continue;
      Put(s.substr(from, i - from));
      switch (u) {
        case '&': Put(std::string_view("&amp;")); break;
        case '<': Put(std::string_view("&lt;")); break;
        case '>': Put(std::string_view("&gt;")); break;
        case '"': Put(std::string_view("&quot;")); break;
        default: {
          const char numeric[5] = {'&', '#', static_cast<char>('0' + u / 10), static_cast<char>('0' + u % 10), ';'};
          Put(std::string_view(numeric, 5));
        }
      }
      from = i + 1;
    }
    Put(s.substr(from));
  }

  std::string Take() {
    Flush();
    return std::move(text_);
  }

 private:
  // Where n more characters go (n at most the buffer's size).
  char* Room(std::size_t n) {
    if (n > sizeof buffer_ - used_) Flush();
    return buffer_ + used_;
  }
  // Written through a small buffer: appending to the text piece by piece costs more, and sizing
  // the text first would fill it with zeros.
  void Flush() {
    text_.append(buffer_, used_);
    used_ = 0;
  }

  std::string text_;
  char buffer_[16 * 1024];
  std::size_t used_ = 0;
};

class Serialiser {
 public:
  Serialiser(ObjectModel::Storage& storage, Output& out) : storage_(storage), out_(out) {}

  // Writes one node of the document and all below it, ending with a line end.
  void Write(std::uint32_t root) {
    enum : unsigned { newline = 1, indent = 2 };
    unsigned flags = indent;
    unsigned depth = 0;
    std::uint32_t node = root;
    do {
      NodeRecord& record = Nodes()[node];
      bool descend = false;
      if (record.kind == Kind::Text || record.kind == Kind::CData) {
        Simple(record);
        flags = 0;
      } else {
        if (flags & newline) out_.Put('\n');
        if (flags & indent) out_.Indent(depth);
        if (record.kind == Kind::Element) {
          flags = newline | indent;
          Start(record);
          descend = record.firstChild != none;
        } else {
          Simple(record);
          flags = newline | indent;
        }
      }
      if (descend) {
        node = record.firstChild;
        ++depth;
        continue;
      }
      while (node != root) {
        if (Nodes()[node].next != none) {
          node = Nodes()[node].next;
          break;
        }
        node = Nodes()[node].parent;
        if (Nodes()[node].kind == Kind::Element) {
          --depth;
          if (flags & newline) out_.Put('\n');
          if (flags & indent) out_.Indent(depth);
          out_.Put("</");
          out_.Put(Nodes()[node].Name());
          out_.Put('>');
          flags = newline | indent;
        }
      }
    } while (node != root);
    if (flags & newline) out_.Put('\n');
  }

 private:
  BlockList<NodeRecord>& Nodes() { return storage_.nodes; }

  void Attributes(NodeRecord& record) {
    for (std::uint32_t a = record.firstAttribute; a != none; a = storage_.attributes[a].next) {
      AttributeRecord& attribute = storage_.attributes[a];
      out_.Put(' ');
      out_.Put(attribute.Name());
      out_.Put("=\"");
      out_.Escaped(attribute.Value(), 2);
      out_.Put('"');
    }
  }

  void Start(NodeRecord& record) {
    out_.Put('<');
    out_.Put(record.Name());
    Attributes(record);
    out_.Put(record.firstChild == none ? std::string_view(" />") : std::string_view(">"));
  }

  // Writes the text in parts, with the separator after each occurrence of the sequence's first
  // character(s) that would end the construct early.
  void Simple(NodeRecord& record) {
    const std::string_view value = record.Value();
    switch (record.kind) {
      case Kind::Text: out_.Escaped(value, 1); break;
      case Kind::CData: {
        // "]]>" would end the section: it is split over two sections.
        out_.Put("<![CDATA[");
        PutBroken(value, "]]>", 2, "]]><![CDATA[");
        out_.Put("]]>");
        break;
      }
      case Kind::Comment: {
        // "--" may not appear in a comment, nor "-" at its end.
        out_.Put("<!--");
        std::size_t from = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
          if (value[i] == '-' && (i + 1 == value.size() || value[i + 1] == '-')) {
            out_.Put(value.substr(from, i - from));
            out_.Put("- ");
            from = i + 1;
          }
        }
        out_.Put(value.substr(from));
        out_.Put("-->");
        break;
      }
      case Kind::Instruction: {
        out_.Put("<?");
        out_.Put(record.Name());
        if (!value.empty()) {
          out_.Put(' ');
          PutBroken(value, "?>", 0, "? >");
        }
        out_.Put("?>");
        break;
      }
      case Kind::Declaration:
        out_.Put("<?");
        out_.Put(record.Name());
        Attributes(record);
        out_.Put("?>");
        break;
      case Kind::Element:
      case Kind::Document: break;
    }
  }

  // Writes the text with each occurrence of `sequence` broken: its first `kept` characters, then
  // `insert`, then the text from after the sequence's first two characters.
  void PutBroken(std::string_view text, std::string_view sequence, std::size_t kept, std::string_view insert) {
    std::size_t from = 0;
    for (std::size_t at = text.find(sequence); at != std::string_view::npos; at = text.find(sequence, from)) {
      out_.Put(text.substr(from, at + kept - from));
      out_.Put(insert);
      from = at + 2;
    }
    out_.Put(text.substr(from));
  }

  ObjectModel::Storage& storage_;
  Output& out_;
};

}  // namespace

std::string ObjectModel::Serialise() const {
  Storage& storage = *storage_;
  // About the texts, the markup and the indentation: one allocation for most documents.
  Output text(storage.strings.Bytes() * 2 + static_cast<std::size_t>(storage.nodes.Size()) * 24 +
              static_cast<std::size_t>(storage.attributes.Size()) * 16);
  bool hasDeclaration = false;
  for (std::uint32_t c = storage.nodes[0].firstChild; c != none; c = storage.nodes[c].next)
    if (storage.nodes[c].kind == Kind::Declaration) hasDeclaration = true;
  if (!hasDeclaration) text.Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  Serialiser serialiser(storage, text);
  for (std::uint32_t c = storage.nodes[0].firstChild; c != none; c = storage.nodes[c].next) serialiser.Write(c);
  return text.Take();
}

std::string Text(int id) { return TavMLDLL::Instance().LoadString(id); }

}  // namespace Morrowfell::XML
