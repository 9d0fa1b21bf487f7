#include <tavml/ObjectModel.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <system_error>
#include <limits>
#include <sstream>

#include <tavml/Errors.h>
#include <tavml/TavMLDLL.h>

namespace Morrowfell::XML {

namespace {

// pugixml skips a DOCTYPE without these flags; asking for the DOCTYPE node lets us refuse entity
// declarations instead of leaving their references unexplained. Entities are never expanded.
constexpr unsigned int parse_options =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single | pugi::parse_doctype;

std::string Describe(const pugi::xml_parse_result& result)
{
    std::ostringstream text;
    text << result.description() << " (offset " << result.offset << ")";
    return text.str();
}

// Returns an empty text when the document is acceptable, else the reason it is refused. The DOCTYPE
// nodes are removed: they are never processed.
std::string CheckDoctype(pugi::xml_document& document, const char* data, std::size_t size)
{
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

void ParseAttributes(const std::string& data, pugi::xml_node declaration)
{
    std::size_t i = 0;
    while (i < data.size()) {
        while (i < data.size() && std::isspace(static_cast<unsigned char>(data[i])))
            ++i;
        const std::size_t nameStart = i;
        while (i < data.size() && data[i] != '=' && !std::isspace(static_cast<unsigned char>(data[i])))
            ++i;
        const std::string name = data.substr(nameStart, i - nameStart);
        while (i < data.size() && (data[i] == '=' || std::isspace(static_cast<unsigned char>(data[i]))))
            ++i;
        if (i >= data.size() || (data[i] != '"' && data[i] != '\'')) {
            if (!name.empty())
                declaration.append_attribute(name.c_str()) = "";
            break;
        }
        const char quote = data[i++];
        const std::size_t valueStart = i;
        while (i < data.size() && data[i] != quote)
            ++i;
        const std::string value = data.substr(valueStart, i - valueStart);
        ++i;
        if (!name.empty())
            declaration.append_attribute(name.c_str()) = value.c_str();
    }
}

}  // namespace

std::string StripForbiddenCharacters(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r')
            continue;
        result += c;
    }
    return result;
}

namespace {

bool HasForbiddenCharacters(const std::string& text)
{
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return true;
    }
    return false;
}

// Sets through the callback the text as it may be stored; copies it only when something must go.
template <class Set>
void SetClean(const std::string& text, Set set)
{
    if (HasForbiddenCharacters(text))
        set(StripForbiddenCharacters(text));
    else
        set(text);
}

}  // namespace

// ---------------------------------------------------------------------------------------- Node

Node::Node() : cell_(std::make_shared<Cell>()) {}

Node::Node(pugi::xml_node node, ObjectModel* model) : cell_(std::make_shared<Cell>(Cell{node, model})) {}

bool Node::IsNull() const { return !cell_->node; }

pugi::xml_node Node::Raw() const { return cell_->node; }

double Node::SelectNumber(const std::string& xpath) const
{
    if (IsNull())
        return std::numeric_limits<double>::quiet_NaN();
    if (cell_->model)
        cell_->model->TidyHolder();
    try {
        pugi::xpath_query query(xpath.c_str());
        return query.evaluate_number(cell_->node);
    } catch (const pugi::xpath_exception& e) {
        throw ReadError(std::string(e.what()) + ": " + xpath);
    }
}

Node Node::AppendChild(Node child)
{
    if (IsNull() || child.IsNull() || !cell_->model)
        return Node();
    const pugi::xml_node attached = cell_->model->Adopt(cell_->node, child.cell_->node);
    child.cell_->node = attached;
    child.cell_->model = cell_->model;
    return child;
}

// ------------------------------------------------------------------------------------- Element

Element::Element(const Node& node)
{
    if (node.cell_->node.type() == pugi::node_element)
        cell_ = node.cell_;
}

std::string Element::Name() const { return cell_->node.name(); }

void Element::SetAttribute(const std::string& name, const std::string& value)
{
    if (IsNull())
        return;
    pugi::xml_attribute attribute = cell_->node.attribute(name.c_str());
    if (!attribute)
        attribute = cell_->node.append_attribute(name.c_str());
    SetClean(value, [&](const std::string& clean) { attribute.set_value(clean.c_str(), clean.size()); });
}

std::optional<std::string> Element::Attribute(const std::string& name) const
{
    const pugi::xml_attribute attribute = cell_->node.attribute(name.c_str());
    if (!attribute)
        return std::nullopt;
    return std::string(attribute.value());
}

std::string Element::Text() const { return cell_->node.text().get(); }

void Element::SetText(const std::string& text)
{
    if (IsNull())
        return;
    SetClean(text, [&](const std::string& clean) { cell_->node.text().set(clean.c_str(), clean.size()); });
}

Element Element::FirstChild(const std::string& name) const
{
    const pugi::xml_node child = cell_->node.child(name.c_str());
    return child ? Element(child, cell_->model) : Element();
}

std::vector<Element> Element::Children() const
{
    std::vector<Element> result;
    for (pugi::xml_node child : cell_->node.children())
        if (child.type() == pugi::node_element)
            result.push_back(Element(child, cell_->model));
    return result;
}

std::vector<Element> Element::Children(const std::string& name) const
{
    std::vector<Element> result;
    for (pugi::xml_node child : cell_->node.children(name.c_str()))
        result.push_back(Element(child, cell_->model));
    return result;
}

Element Element::Parent() const
{
    const pugi::xml_node parent = cell_->node.parent();
    if (parent.type() != pugi::node_element || (cell_->model && cell_->model->IsHolder(parent)))
        return Element();
    return Element(parent, cell_->model);
}

// --------------------------------------------------------------------------------- ObjectModel

ObjectModel::ObjectModel() = default;
ObjectModel::~ObjectModel() = default;

void ObjectModel::ClearDocument()
{
    document_.reset();
    holder_ = pugi::xml_node();
}

void ObjectModel::LoadDataSource(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    if (file)
        content << file.rdbuf();
    if (!file || file.bad()) {
        const std::string reason = std::error_code(errno, std::generic_category()).message();
        throw LoadError(Error(Text(11002)).Replace("<Path/>", path.string()).Replace("<Error/>", reason).what());
    }
    const std::string data = content.str();
    const std::string reason = Load(data.data(), data.size());
    if (!reason.empty())
        throw LoadError(Error(Text(11002)).Replace("<Path/>", path.string()).Replace("<Error/>", reason).what());
}

void ObjectModel::LoadMemory(const char* data, std::size_t size)
{
    const std::string reason = Load(data, size);
    if (!reason.empty())
        throw LoadError(Error(Text(11003)).Replace("<Error/>", reason).what());
}

std::string ObjectModel::Load(const char* data, std::size_t size)
{
    // Parsed aside, so a block that is refused leaves the model as it was.
    pugi::xml_document loaded;
    const pugi::xml_parse_result result = loaded.load_buffer(data, size, parse_options, pugi::encoding_auto);
    const std::string reason = result ? CheckDoctype(loaded, data, size) : Describe(result);
    if (!reason.empty())
        return reason;
    document_ = std::move(loaded);
    holder_ = pugi::xml_node();
    return {};
}

Node ObjectModel::Document() { return Node(document_, this); }

Element ObjectModel::DocumentElement() const
{
    for (pugi::xml_node node = document_.first_child(); node; node = node.next_sibling())
        if (node.type() == pugi::node_element && !IsHolder(node))
            return Element(node, const_cast<ObjectModel*>(this));
    return Element();
}

void ObjectModel::TidyHolder()
{
    if (holder_ && !holder_.first_child()) {
        document_.remove_child(holder_);
        holder_ = pugi::xml_node();
    }
}

pugi::xml_node ObjectModel::Holder()
{
    if (!holder_)
        holder_ = document_.append_child(pugi::node_element);
    return holder_;
}

Node ObjectModel::CreateProcessingInstruction(const std::string& target, const std::string& data)
{
    if (target == "xml") {
        pugi::xml_node declaration = Holder().append_child(pugi::node_declaration);
        ParseAttributes(data, declaration);
        if (!declaration.attribute("version"))
            declaration.prepend_attribute("version") = "1.0";
        if (!declaration.attribute("encoding"))
            declaration.insert_attribute_after("encoding", declaration.attribute("version")) = "UTF-8";
        return Node(declaration, this);
    }
    pugi::xml_node instruction = Holder().append_child(pugi::node_pi);
    instruction.set_name(target.c_str());
    instruction.set_value(StripForbiddenCharacters(data).c_str());
    return Node(instruction, this);
}

Node ObjectModel::CreateComment(const std::string& text)
{
    pugi::xml_node comment = Holder().append_child(pugi::node_comment);
    comment.set_value(StripForbiddenCharacters(text).c_str());
    return Node(comment, this);
}

Element ObjectModel::CreateElement(const std::string& name)
{
    return Element(Holder().append_child(name.c_str()), this);
}

double ObjectModel::SelectNumber(const std::string& xpath) const
{
    return Node(document_, const_cast<ObjectModel*>(this)).SelectNumber(xpath);
}

pugi::xml_node ObjectModel::Adopt(pugi::xml_node parent, pugi::xml_node child)
{
    if (IsHolder(parent))
        return pugi::xml_node();
    if (!holder_ || child.parent() != holder_)
        return parent.append_copy(child);
    return parent.append_move(child);
}

namespace {

struct TextWriter : pugi::xml_writer {
    std::string& text;
    explicit TextWriter(std::string& out) : text(out) {}
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

std::string ObjectModel::Serialise() const
{
    std::string text;
    TextWriter stream(text);
    bool hasDeclaration = false;
    for (pugi::xml_node node : document_.children())
        if (node.type() == pugi::node_declaration)
            hasDeclaration = true;
    if (!hasDeclaration)
        text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    constexpr unsigned int flags = pugi::format_indent | pugi::format_no_declaration;
    // Node by node, leaving out the holder of the nodes still detached; the same text as a
    // whole-document save.
    for (pugi::xml_node node : document_.children())
        if (!IsHolder(node))
            node.print(stream, "  ", flags, pugi::encoding_utf8, 0);
    return text;
}

std::string Text(int id) { return TavMLDLL::Instance().LoadString(id); }

}  // namespace Morrowfell::XML
