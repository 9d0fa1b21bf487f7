/*
 * Stores construction stages and sequences as XML and reads them back. A stage has a design
 * situation and references by name to the items that take part in it; a sequence has no fields of
 * its own here. Because references resolve against items read before, the stages must follow those
 * items in the file.
 */
#include <tavml/ScenarioXML.h>

#include <engineering/Situation.h>
#include <tavml/Errors.h>

namespace Morrowfell::XML {

ScenarioWriter::ScenarioWriter(ObjectModel& model) : Writer(model) { SetBranch(CreateBranch(Root(), "Scenarios")); }

int ScenarioWriter::VisitConstructionStage(const ConstructionStage& stage) {
  BeginItem(stage);
  const Situation situation = stage.DesignSituation();
  AddOption("ConstructionStage.designSituation", situation.GetPersistence(), situation.str());
  // The stage holds its elements weakly, so an item that no longer exists is left out and gets no
  // reference.
  for (const std::weak_ptr<Item>& element : stage.Elements())
    if (const std::shared_ptr<Item> item = element.lock()) AddReference("ConstructionStage.element", item->Name());
  return 1;
}

int ScenarioWriter::VisitConstructionSequence(const ConstructionSequence& sequence) {
  BeginItem(sequence);
  return 1;
}

ScenarioReader::ScenarioReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                               const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

std::shared_ptr<Item> ScenarioReader::CreateItem(const std::string& elementName) {
  if (elementName == "ConstructionSequence") return std::make_shared<ConstructionSequence>("", "");
  return Reader::CreateItem(elementName);
}

int ScenarioReader::VisitConstructionStage(ConstructionStage& stage) {
  const Element situation = Branch().FirstChild("ConstructionStage.designSituation");
  if (!situation.IsNull()) {
    long long index = 0;
    // The situation is accepted in two forms: as a number in the value attribute or, without that
    // attribute, as a name in the element's text.
    if (situation.Attribute("value")) {
      TrySelectInteger("ConstructionStage.designSituation", index);
      // The range starts at persistent and excludes end. It is checked before the cast, since a
      // cast would accept numbers that name no situation.
      if (index < Situation::persistent || index >= Situation::end)
        NotAnOption("ConstructionStage.designSituation", std::to_string(index));
      stage.SetDesignSituation(Situation(static_cast<Situation::Persistence>(index)));
    } else {
      stage.SetDesignSituationByName(situation.Text());
    }
  }
  // The stage decides which items it takes (the product's stage refuses some).
  for (const std::shared_ptr<Item>& item : FindAllReferenced<Item>("ConstructionStage.element"))
    stage.InsertElement(item);
  return 1;
}

// Name and notes are already set by ReadItem. Returning 1 reports the sequence as handled; 0 would
// make ReadItem throw.
int ScenarioReader::VisitConstructionSequence(ConstructionSequence&) { return 1; }

}  // namespace Morrowfell::XML
