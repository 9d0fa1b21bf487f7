#pragma once

// A small document object model over pugixml. Nodes made by the Create... operations are
// detached: they wait in a hidden holder of the model's own document until AppendChild moves them
// into place (no copy), after which every handle that shared the detached node refers to the
// attached one. The holder is never saved, never the document element and never a parent.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace Morrowfell::XML {

class ObjectModel;

class Node {
public:
    Node();
    bool IsNull() const;
    // number(xpath) evaluated relative to this node; NaN when it selects nothing.
    double SelectNumber(const std::string& xpath) const;
    // Attaches a detached node (or copies an attached one) as the last child and returns it;
    // the argument handle then refers to the attached node.
    Node AppendChild(Node child);
    void Release() {}

    pugi::xml_node Raw() const;

protected:
    struct Cell {
        pugi::xml_node node;
        ObjectModel* model = nullptr;
    };
    Node(pugi::xml_node node, ObjectModel* model);

    std::shared_ptr<Cell> cell_;
    friend class ObjectModel;
    friend class Element;
};

class Element : public Node {
public:
    Element() = default;
    explicit Element(const Node& node);  // null unless the node is an element

    std::string Name() const;
    void SetAttribute(const std::string& name, const std::string& value);
    std::optional<std::string> Attribute(const std::string& name) const;
    std::string Text() const;
    void SetText(const std::string& text);
    Element FirstChild(const std::string& name) const;
    std::vector<Element> Children() const;
    std::vector<Element> Children(const std::string& name) const;
    Element Parent() const;

    // A handle for a node of the model's document.
    static Element Wrap(pugi::xml_node node, ObjectModel* model) { return node.type() == pugi::node_element ? Element(node, model) : Element(); }

private:
    Element(pugi::xml_node node, ObjectModel* model) : Node(node, model) {}
    friend class ObjectModel;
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
    Element CreateElement(const std::string& name);

    double SelectNumber(const std::string& xpath) const;

    // The serialised document (nodes still detached are never part of it).
    std::string Serialise() const;

    const pugi::xml_document& Raw() const { return document_; }

private:
    friend class Node;
    friend class Element;
    std::string Load(const char* data, std::size_t size);
    pugi::xml_node Adopt(pugi::xml_node parent, pugi::xml_node child);
    // Where detached nodes wait; made on first demand and kept while nodes come and go (removing it
    // after every attach would strand its memory in the document's pages).
    pugi::xml_node Holder();
    // Removes the holder when nothing waits in it, so that a query sees the document as saved (a
    // query made while nodes are still detached sees them too).
    void TidyHolder();
    bool IsHolder(pugi::xml_node node) const { return holder_ && node == holder_; }

    pugi::xml_document document_;
    pugi::xml_node holder_;
};

// Texts of XML 1.0 may not hold U+0000..U+001F other than TAB, LF and CR.
std::string StripForbiddenCharacters(const std::string& text);

}  // namespace Morrowfell::XML
