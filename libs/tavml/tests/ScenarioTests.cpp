// The scenario bases, used the way the product's stage reader and writer use them.

#include <gtest/gtest.h>

#include <morrowfell/BaseApplication.h>

#include <engineering/ReferencePoints.h>
#include <tavml/ScenarioXML.h>

#include "Support.h"
#include "TestStage.h"

using namespace TavMLTest;

TEST(Scenarios, StagesAndSequencesRoundTripWithTheirElementsByName) {
  RegisterAll();
  auto datum = std::make_shared<OrdnanceDatum>("Datum 1", "");
  auto other = std::make_shared<OrdnanceDatum>("Datum 2", "");
  auto stage = std::make_shared<Stage>("Stage 1", "first");
  stage->SetDesignSituation(Situation(Situation::accidental));
  stage->InsertElement(other);
  stage->InsertElement(datum);
  {
    auto gone = std::make_shared<OrdnanceDatum>("Gone", "");
    stage->InsertElement(gone);  // expires: not written
  }
  auto sequence = std::make_shared<ConstructionSequence>("Sequence 1", "all");

  const std::string text = WriteItems({datum, other, stage, sequence});
  EXPECT_NE(
      text.find(
          "  <Scenarios>\n    <ConstructionStages>\n      <Stage name=\"Stage 1\">\n"
          "        <Item.notes>first</Item.notes>\n"
          "        <ConstructionStage.designSituation value=\"2\">Accidental</ConstructionStage.designSituation>\n"
          "        <ConstructionStage.element ref=\"Datum 2\" />\n"
          "        <ConstructionStage.element ref=\"Datum 1\" />\n"
          "      </Stage>\n"
          "      <ConstructionSequence name=\"Sequence 1\">\n"),
      std::string::npos)
      << text;
  EXPECT_EQ(text.find("Gone"), std::string::npos);

  const auto document = ReadItems(text);
  ASSERT_EQ(document->Items().size(), 4u);
  const auto s = std::dynamic_pointer_cast<Stage>(document->Items()[2]);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Name(), "Stage 1");
  EXPECT_EQ(s->Notes(), "first");
  EXPECT_EQ(s->DesignSituation(), Situation(Situation::accidental));
  ASSERT_EQ(s->Elements().size(), 2u);
  EXPECT_EQ(s->Elements()[0].lock(), document->Items()[1]);
  EXPECT_EQ(s->Elements()[1].lock(), document->Items()[0]);
  const auto q = std::dynamic_pointer_cast<ConstructionSequence>(document->Items()[3]);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->Notes(), "all");
}

TEST(Scenarios, SituationByTextAndTheStagesOwnRule) {
  RegisterAll();
  const std::string text = Project(
      "<GeometricalObjects><OrdnanceDatum name=\"D\"/><ObservationPoint name=\"P\"/></GeometricalObjects>"
      "<Scenarios><ConstructionStages><Stage name=\"S\">"
      "<ConstructionStage.designSituation>Seismic</ConstructionStage.designSituation>"
      "<ConstructionStage.element ref=\"P\"/><ConstructionStage.element ref=\"D\"/>"
      "</Stage></ConstructionStages></Scenarios>");
  const auto document = ReadItems(text);
  const auto s = std::dynamic_pointer_cast<Stage>(document->Items().back());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->DesignSituation(), Situation(Situation::seismic));
  ASSERT_EQ(s->Elements().size(), 1u);  // the stage refused the observation point
  EXPECT_EQ(s->Elements()[0].lock()->Name(), "D");
}

TEST(Scenarios, BadStagesNameTheProblem) {
  RegisterAll();
  const struct {
    const char* body;
    const char* expected;
  } cases[] = {
      {"<ConstructionStage.designSituation value=\"7\"/>",
       "The value '7' of 'ConstructionStage.designSituation' in 'S' is not one of its options"},
      {"<ConstructionStage.designSituation value=\"x\"/>",
       "The value 'x' of 'ConstructionStage.designSituation' in 'S' is not a whole number"},
      {"<ConstructionStage.designSituation>Sometimes</ConstructionStage.designSituation>",
       "'Sometimes' is not a design situation"},
      {"<ConstructionStage.element ref=\"Missing\"/>",
       "The item 'Missing' that 'ConstructionStage.element' of 'S' refers to is not in the project"},
  };
  for (const auto& c : cases) {
    const std::string text = Project(std::string("<Scenarios><ConstructionStages><Stage name=\"S\">") + c.body +
                                     "</Stage></ConstructionStages></Scenarios>");
    std::string error = "(no error)";
    try {
      ReadItems(text);
    } catch (const Morrowfell::Error& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.expected) << c.body;
  }
}

TEST(Scenarios, TheBaseCreatesItemsFromThePrototypes) {
  BaseApplication::ClearFactory();
  BaseApplication::AddToFactory(std::make_shared<Stage>("Prototype", ""), "");
  ObjectModel model;
  Reader reader(model, std::make_shared<BaseDocument>(), "");
  EXPECT_TRUE(std::dynamic_pointer_cast<Stage>(reader.CreateItem("Stage")));
  std::string error;
  try {
    reader.CreateItem("Teapot");
  } catch (const Morrowfell::Error& e) {
    error = e.what();
  }
  EXPECT_EQ(error, "No item of class 'Teapot' can be read here");
  // The scenario base makes sequences itself.
  ScenarioReader scenarios(model, nullptr, "");
  EXPECT_TRUE(std::dynamic_pointer_cast<ConstructionSequence>(scenarios.CreateItem("ConstructionSequence")));
  BaseApplication::ClearFactory();
}
