#pragma once

// A construction stage and its reader and writer as the product builds them on the scenario bases.

#include <engineering/ReferencePoints.h>
#include <tavml/ScenarioXML.h>

#include "Support.h"

namespace TavMLTest {

class Stage : public ItemOf<Stage, ConstructionStage, ConstructionStage> {
 public:
  using ItemOf::ItemOf;
  std::string Type() const override { return "Test Stage"; }
  BitmapResource TypeImage(bool large) const override { return CategoryImage(large); }
  // Refuses reference points that are observation points, as a product stage may refuse items.
  bool InsertElement(std::weak_ptr<Item> element) override {
    if (std::dynamic_pointer_cast<ObservationPoint>(element.lock())) return false;
    return ConstructionStage::InsertElement(element);
  }
};

class StageWriter : public ScenarioWriter,
                    public Visitor<const ConstructionStage, int>,
                    public Visitor<const ConstructionSequence, int> {
 public:
  explicit StageWriter(ObjectModel& model) : ScenarioWriter(model) {
    SetBranch(CreateBranch(Branch(), "ConstructionStages"));
  }
  static Writer* Create(ObjectModel& model) { return new StageWriter(model); }
  int Visit(const ConstructionStage& stage) override { return VisitConstructionStage(stage); }
  int Visit(const ConstructionSequence& sequence) override { return VisitConstructionSequence(sequence); }
};

class StageReader : public ScenarioReader,
                    public Visitor<ConstructionStage, int>,
                    public Visitor<ConstructionSequence, int> {
 public:
  using ScenarioReader::ScenarioReader;
  static Reader* Create(ObjectModel& m, std::shared_ptr<BaseDocument> d, const std::filesystem::path& p) {
    return new StageReader(m, std::move(d), p);
  }
  std::shared_ptr<Item> CreateItem(const std::string& name) override {
    if (name == "Stage") return std::make_shared<Stage>("", "");
    return ScenarioReader::CreateItem(name);
  }
  int Visit(ConstructionStage& stage) override { return VisitConstructionStage(stage); }
  int Visit(ConstructionSequence& sequence) override { return VisitConstructionSequence(sequence); }
};

}  // namespace TavMLTest
