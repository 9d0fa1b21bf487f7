#pragma once

#include <corvale/Stage.h>

#include <morrowfell/Visitor.h>
#include <scenarios/ConstructionSequence.h>
#include <tavml/ScenarioXML.h>

#include <filesystem>
#include <memory>

namespace Morrowfell::Corvale {

// Writes stages and sequences into a "ConstructionStages" container inside the scenarios' one.
class StageWriter : public XML::ScenarioWriter,
                    public Visitor<const ConstructionSequence, int>,
                    public Visitor<const Stage, int> {
 public:
  explicit StageWriter(XML::ObjectModel& model);
  static XML::Writer* Create(XML::ObjectModel& model);

  int Visit(const ConstructionSequence& sequence) override;
  int Visit(const Stage& stage) override;
};

// Reads what StageWriter writes; a stage takes back its elements under its own insertion rule.
class StageReader : public XML::ScenarioReader, public Visitor<ConstructionSequence, int>, public Visitor<Stage, int> {
 public:
  StageReader(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static XML::Reader* Create(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document,
                             const std::filesystem::path& path);

  // A stage element makes a product stage whatever prototypes the program registered.
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;

  int Visit(ConstructionSequence& sequence) override;
  int Visit(Stage& stage) override;
};

}  // namespace Morrowfell::Corvale
