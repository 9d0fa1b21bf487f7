/*
 * Writes and reads this product's stages and construction sequences as XML, leaving the real work
 * to the scenario writer and reader it derives from. The static Create functions return new
 * objects through base pointers, and the Visit overloads pass each item to the inherited visitor
 * for its kind.
 */
#include <corvale/StageXML.h>

#include <morrowfell/ClassName.h>
#include <platform/Platform.h>

#include <string>
#include <typeinfo>

namespace Morrowfell::Corvale {

StageWriter::StageWriter(XML::ObjectModel& model) : XML::ScenarioWriter(model) {
  // The branch is named after the base class ConstructionStage, not Stage, with an "s" added.
  // Being static, the name is worked out once and shared by later writers.
  static const std::string stages = StripNamespace(ClassName(typeid(ConstructionStage))) + "s";
  SetBranch(CreateBranch(Branch(), stages));
}

XML::Writer* StageWriter::Create(XML::ObjectModel& model) { return new StageWriter(model); }

int StageWriter::Visit(const ConstructionSequence& sequence) { return VisitConstructionSequence(sequence); }

int StageWriter::Visit(const Stage& stage) { return VisitConstructionStage(stage); }

StageReader::StageReader(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document,
                         const std::filesystem::path& path)
    : XML::ScenarioReader(model, std::move(document), path) {}

XML::Reader* StageReader::Create(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                 const std::filesystem::path& path) {
  return new StageReader(model, std::move(document), path);
}

std::shared_ptr<Item> StageReader::CreateItem(const std::string& elementName) {
  // The new stage starts with empty texts. Other element names fall through to the scenario
  // reader.
  if (elementName == StripNamespace(ClassName(typeid(Stage)))) return std::make_shared<Stage>("", true, "");
  return XML::ScenarioReader::CreateItem(elementName);
}

int StageReader::Visit(ConstructionSequence& sequence) { return VisitConstructionSequence(sequence); }

int StageReader::Visit(Stage& stage) { return VisitConstructionStage(stage); }

}  // namespace Morrowfell::Corvale
