/*
 * Writes a validation as an XML item with references to its stage and design standard, and
 * restores those links on reading. The references carry names, not contents, so the reader looks
 * the named items up in the document, which must already hold them. Writer and reader build the
 * element names with the same helper and so stay in step.
 */
#include <corvale/ValidationXML.h>

#include <morrowfell/ClassName.h>
#include <platform/Platform.h>
#include <scenarios/Calculation.h>
#include <scenarios/ConstructionStage.h>
#include <standards/DesignStandard.h>

#include <string>
#include <typeinfo>

namespace Morrowfell::Corvale {

namespace {

// Qualifies the property with the class ScenarioCommand, giving names such as
// "ScenarioCommand.stage". Changing this would stop existing files from linking.
std::string Field(const std::string& property) {
  return StripNamespace(ClassName(typeid(ScenarioCommand))) + "." + property;
}

}  // namespace

ValidationWriter::ValidationWriter(XML::ObjectModel& model) : XML::Writer(model) {
  SetBranch(CreateBranch(Root(), StripNamespace(ClassName(typeid(Calculation))) + "s"));
}

XML::Writer* ValidationWriter::Create(XML::ObjectModel& model) { return new ValidationWriter(model); }

int ValidationWriter::Visit(const Validation& validation) {
  BeginItem(validation);
  // A deleted stage or standard gets no element, and the reader turns that absence into an empty
  // link.
  if (const auto stage = validation.GetStage().lock()) AddReference(Field("stage"), stage->Name());
  if (const auto standard = validation.GetStandard().lock()) {
    AddReference(Field("standard"), standard->Name());
  }
  return 1;
}

ValidationReader::ValidationReader(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                   const std::filesystem::path& path)
    : XML::Reader(model, std::move(document), path) {}

XML::Reader* ValidationReader::Create(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                      const std::filesystem::path& path) {
  return new ValidationReader(model, std::move(document), path);
}

std::shared_ptr<Item> ValidationReader::CreateItem(const std::string& elementName) {
  if (elementName == StripNamespace(ClassName(typeid(Validation)))) {
    // Created unlinked; Visit sets the stage and the standard afterwards.
    return std::make_shared<Validation>("", std::weak_ptr<ConstructionStage>(), std::weak_ptr<DesignStandard>(), "");
  }
  return XML::Reader::CreateItem(elementName);
}

// Follows a reference element to the item it names. The result is null if the element or the
// document is missing, if no item is found, or if the item found is not a T.
template <class T>
std::shared_ptr<T> ValidationReader::Linked(const std::string& elementName) const {
  const XML::Element element = Branch().FirstChild(elementName);
  const auto document = GetDocument();
  if (element.IsNull() || !document) return {};
  return std::dynamic_pointer_cast<T>(document->FindItem(element.Attribute("ref").value_or("")));
}

int ValidationReader::Visit(Validation& validation) {
  validation.SetStage(Linked<ConstructionStage>(Field("stage")));
  validation.SetStandard(Linked<DesignStandard>(Field("standard")));
  return 1;
}

}  // namespace Morrowfell::Corvale
