#pragma once

// A small document object model of our own. Nodes, attributes and texts live in blocks owned by
// the model and a node is named by its position in them, so a handle is two words, costs no
// allocation and stays valid for the model's life. A node made by a Create... operation is
// detached (it has no parent and is never saved) until AppendChild links it into place; every
// handle to it, and to the nodes below it, then refers to the attached node. pugixml parses loaded
// data (the model then refers to the parsed texts in place) and answers XPath queries.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morrowfell::XML {

class ObjectModel;
struct NamedElement;

class Node {
 public:
  Node() = default;
  bool IsNull() const { return model_ == nullptr; }
  // number(xpath) evaluated relative to this node; NaN when it selects nothing.
  double SelectNumber(const std::string& xpath) const;
  // Links a detached node (or copies an attached one, or one of another model) as the last child
  // and returns it. A node cannot become its own descendant: the result is then null.
  Node AppendChild(Node child);
  void Release() {}

  friend bool operator==(const Node& a, const Node& b) { return a.model_ == b.model_ && a.index_ == b.index_; }

 protected:
  Node(ObjectModel* model, std::uint32_t index) : model_(model), index_(index) {}

  ObjectModel* model_ = nullptr;
  std::uint32_t index_ = 0;
  friend class ObjectModel;
  friend class Element;
};

class Element : public Node {
 public:
  Element() = default;
  explicit Element(const Node& node);  // null unless the node is an element

  std::string Name() const;
  std::string_view NameView() const;
  // A new attribute goes after the others; an existing one keeps its place.
  void SetAttribute(std::string_view name, std::string_view value);
  // Adds the attribute after the others without looking for one of that name (for elements just
  // made, whose attributes the caller knows).
  void AppendAttribute(std::string_view name, std::string_view value);
  std::optional<std::string> Attribute(std::string_view name) const;
  // The attribute's value without a copy (NUL-terminated); null when absent or the element is null.
  const char* FindAttribute(std::string_view name) const;
  // The first text child's text; empty when none.
  std::string Text() const;
  std::string_view TextView() const;
  void SetText(std::string_view text);
  Element FirstChild(std::string_view name) const;
  Element FirstChildElement() const;
  Element LastChildElement() const;
  Element NextSiblingElement() const;
  std::vector<Element> Children() const;
  std::vector<Element> Children(std::string_view name) const;
  // Every child element with its name, in order, into out (emptied first): one pass for callers
  // that look children up by name many times.
  void ChildElements(std::vector<NamedElement>& out) const;
  Element Parent() const;

 private:
  Element(ObjectModel* model, std::uint32_t index) : Node(model, index) {}
  friend class ObjectModel;
};

struct NamedElement {
  std::string_view name;
  Element element;
};

class ObjectModel {
 public:
  ObjectModel();
  ObjectModel(const ObjectModel&) = delete;
  ObjectModel& operator=(const ObjectModel&) = delete;
  ~ObjectModel();

  void ClearDocument();
  void LoadDataSource(const std::filesystem::path& path);
  void LoadMemory(const char* data, std::size_t size);

  Node Document();
  Element DocumentElement() const;

  Node CreateProcessingInstruction(const std::string& target, const std::string& data);
  Node CreateComment(const std::string& text);
  Element CreateElement(std::string_view name);
  // An element with these attributes, in this order.
  Element CreateElement(std::string_view name,
                        std::initializer_list<std::pair<std::string_view, std::string_view>> attributes);

  double SelectNumber(const std::string& xpath) const;
  // The element that an XPath selects first; null when it selects none or not an element. A plain
  // path of names ("/A/B[2]") is followed without the XPath engine.
  Element SelectElement(const std::string& xpath) const;

  // Differs after any change of the tree and between the trees the model held, so that what was
  // worked out about an element can be kept while the version stays.
  std::pair<std::uint64_t, std::uint64_t> Version() const;

  // The serialised document (nodes still detached are never part of it).
  std::string Serialise() const;

  struct Storage;

 private:
  friend class Node;
  friend class Element;
  std::string Load(const char* data, std::size_t size);

  std::unique_ptr<Storage> storage_;
};

// Texts of XML 1.0 may not hold U+0000..U+001F other than TAB, LF and CR.
std::string StripForbiddenCharacters(const std::string& text);

}  // namespace Morrowfell::XML
