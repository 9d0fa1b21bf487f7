#pragma once

// A small document object model over pugixml: a handle is a pugixml node of the model's document.
// A node made by a Create... operation is detached: it waits in a hidden holder of the document
// (never saved, never the document element, never a parent) until AppendChild moves it into place,
// so every handle to it, and to the nodes below it, then refers to the attached node without a copy.
// pugixml parses, answers XPath queries and serialises.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace Morrowfell::XML {

class ObjectModel;
struct NamedElement;

class Node {
 public:
  Node() = default;
  bool IsNull() const { return !Native(); }
  // number(xpath) evaluated relative to this node; NaN when it selects nothing.
  double SelectNumber(const std::string& xpath) const;
  // Moves a detached node (or copies an attached one, or one of another model) in as the last child
  // and returns it. A node cannot become its own descendant: the result is then null.
  Node AppendChild(Node child);
  void Release() {}

  // The pugixml node; null once the model has been cleared or loaded again. Every operation on a
  // handle asks for it, so it is inline.
  inline pugi::xml_node Native() const;

  friend bool operator==(const Node& a, const Node& b) { return a.Native() == b.Native(); }

 protected:
  Node(pugi::xml_node node, ObjectModel* model);

  pugi::xml_node node_;
  ObjectModel* model_ = nullptr;
  // The tree the node belongs to: a handle kept across a clearing refers to nothing, harmlessly.
  std::uint64_t tree_ = 0;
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
  // A new element, with these attributes in this order, appended as the last child and made in place:
  // nothing waits detached and nothing is moved. Null when this element is null.
  Element AppendElement(std::string_view name,
                        std::initializer_list<std::pair<std::string_view, std::string_view>> attributes = {});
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
  Element(pugi::xml_node node, ObjectModel* model) : Node(node, model) {}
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
  // The element that an XPath selects first; null when it selects none, not an element, or the
  // expression is not valid.
  Element SelectElement(const std::string& xpath) const;

  // Differs after any change made through the model and between the trees the model held, so that
  // what was worked out about an element can be kept while the version stays.
  std::pair<std::uint64_t, std::uint64_t> Version() const { return {tree_, changes_}; }

  // The serialised document (nodes still detached are never part of it).
  std::string Serialise() const;

 private:
  friend class Node;
  friend class Element;
  // Parses into a new document and takes it when it is acceptable; else the reason it is not.
  std::string Load(const std::function<pugi::xml_parse_result(pugi::xml_document&)>& parse);
  void NewTree();
  // Where detached nodes wait; made on first demand and kept while nodes come and go.
  pugi::xml_node Holder();
  // Removes the holder when nothing waits in it, so that a query sees the document as saved.
  void TidyHolder();
  bool IsHolder(pugi::xml_node node) const { return holder_ && node == holder_; }

  std::unique_ptr<pugi::xml_document> document_;
  // Declarations cannot wait inside an element: they wait here and are copied in when attached.
  std::unique_ptr<pugi::xml_document> declarations_;
  pugi::xml_node holder_;
  // The document element as last found; every reader and writer asks for it, a writer once per item.
  // Forgotten by Node::AppendChild, the one way the document's own children change, and with the tree.
  mutable pugi::xml_node root_;
  mutable bool rootKnown_ = false;
  std::uint64_t tree_ = 0;
  std::uint64_t changes_ = 0;
};

inline pugi::xml_node Node::Native() const { return model_ && model_->tree_ == tree_ ? node_ : pugi::xml_node(); }

// Texts of XML 1.0 may not hold U+0000..U+001F other than TAB, LF and CR.
std::string StripForbiddenCharacters(const std::string& text);

}  // namespace Morrowfell::XML
