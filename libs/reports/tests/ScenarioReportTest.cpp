#include "ReportTestSupport.h"

#include <reports/ScenarioReport.h>

#include <engineering/ReferencePoints.h>
#include <engineering/Situation.h>
#include <platform/Resource.h>
#include <scenarios/ConstructionSequence.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/ScenariosDLL.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

namespace {

// The library's stage is abstract; the program supplies the concrete one.
class TestStage : public ConstructionStage {
 public:
  using ConstructionStage::ConstructionStage;
  std::string Type() const override { return "Test Stage"; }
  BitmapResource TypeImage(bool large) const override { return BitmapResource(9501, ScenariosDLL::Instance(), large); }
  TestStage* Clone() const override { return new TestStage(*this); }
  void Copy(const Item&) override {}
};

}  // namespace

TEST(ScenarioReport, StageListsItsLiveElementsInOrder) {
  ScenarioReport report;
  TestStage stage("Stage 1", "");
  stage.SetDesignSituation(Situation(Situation::transient));
  auto datum = std::make_shared<OrdnanceDatum>("Datum", "");
  auto point = std::make_shared<ObservationPoint>("P1", "");
  auto gone = std::make_shared<ObservationPoint>("Gone", "");
  stage.InsertElement(datum);
  stage.InsertElement(gone);
  stage.InsertElement(point);
  gone.reset();

  EXPECT_EQ(static_cast<const Item&>(stage).Accept(report), 1);
  ExpectFields(report, "Stage 1",
               {{"type", "Test Stage"},
                {"category", "Construction Stage"},
                {"design_situation", "Transient"},
                {"no_of_elements", "2"},
                {"elements", "Datum, P1"}});
}

TEST(ScenarioReport, SequenceHasTheCommonFields) {
  ScenarioReport report;
  ConstructionSequence sequence("Sequence A", "phased works");
  EXPECT_EQ(static_cast<const Item&>(sequence).Accept(report), 1);
  ExpectFields(report, "Sequence A",
               {{"type", "Construction Sequence"}, {"notes", "phased works"}, {"class", "ConstructionSequence"}});
  EXPECT_EQ(report.GetDisplayText("Sequence A", "elements"), "");
}
