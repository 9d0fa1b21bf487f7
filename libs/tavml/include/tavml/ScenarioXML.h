#pragma once

#include <scenarios/ConstructionSequence.h>
#include <scenarios/ConstructionStage.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

// Writes stages and sequences into the "Scenarios" container under the root.
class ScenarioWriter : public Writer {
 public:
  explicit ScenarioWriter(ObjectModel& model);
  int VisitConstructionStage(const ConstructionStage& stage);
  int VisitConstructionSequence(const ConstructionSequence& sequence);
};

class ScenarioReader : public Reader {
 public:
  ScenarioReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  // A sequence is made here; stages come from the prototypes (the product's stage class).
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  int VisitConstructionStage(ConstructionStage& stage);
  int VisitConstructionSequence(ConstructionSequence& sequence);
};

}  // namespace Morrowfell::XML
