// The calculation-option and interface inspectors: the method chosen by name, custom values, the
// sample inputs shared by every option inspector, and the interfaces' ratios and values.

#include "InspectorFixture.h"

#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/Scour.h>
#include <algorithms/StressLimit.h>
#include <algorithms/WallFriction.h>
#include <interfaces/CustomInterfaceRatios.h>
#include <interfaces/CustomInterfaceValues.h>
#include <interfaces/Eurocode7Interface.h>
#include <quorvane/BearingCapacityAlgorithm.h>

namespace Morrowfell::Testing {
namespace {

using Strings = std::vector<std::string>;
using Length = Quantity<0, 1, 0>;

class AlgorithmInspectorTest : public InspectorFixture {
 protected:
  void TearDown() override {
    InspectorFixture::TearDown();
    AlgorithmSamples::Shared() = AlgorithmSamples();
  }
  double Number(const GridRow* row) const {
    EXPECT_TRUE(row);
    return row ? Shown(row).section(' ', 0, 0).toDouble() : -1.0;
  }
};

TEST_F(AlgorithmInspectorTest, BearingCapacityFactorsFollowTheSharedSamples) {
  auto algorithm = Add(std::make_shared<BearingCapacityAlgorithm>("Nq", 1u, ""));
  auto scour = Add(std::make_shared<Scour>("Scour", 1u, ""));
  Select(algorithm);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(TopLevel(), (Strings{"General", "Bearing capacity factors", "Shape factors", "Depth factors", "Algorithm",
                                 "Sample Values", "Design Properties", "Units", "More Information"}));
  EXPECT_EQ(Captions("Bearing capacity factors"), (Strings{"Nq", "Nγ", "Nc"}));
  EXPECT_EQ(Captions("Shape factors"), (Strings{"sc", "sq", "sγ"}));
  EXPECT_EQ(Captions("Sample Values"), (Strings{"Angle of shearing resistance, φ'", "Breadth", "Length"}));
  EXPECT_EQ(Captions("General").back(), "Description");
  QStringList options;
  for (const auto& name : algorithm->OptionNames()) options << QString::fromStdString(name);
  EXPECT_EQ(Options(Row("Algorithm", "Method")), options);

  const Length B(1.0), L(100.0), D(1.0);
  EXPECT_NEAR(Number(Row("Bearing capacity factors", "Nq")), algorithm->Nq(Angle(30)).Value(), 0.006);
  EXPECT_NEAR(Number(Row("Shape factors", "sq")), algorithm->Sq(Angle(30), B, L).Value(), 0.006);
  EXPECT_NEAR(Number(Row("Depth factors", "dq")), algorithm->Dq(Angle(30), D, B).Value(), 0.006);

  ASSERT_TRUE(Write(Row("Sample Values", "Angle of shearing resistance, φ'"), 35.0));
  EXPECT_NEAR(Number(Row("Bearing capacity factors", "Nq")), algorithm->Nq(Angle(35)).Value(), 0.006);
  EXPECT_NEAR(Number(Row("Shape factors", "sγ")), algorithm->Sy(Angle(35), B, L).Value(), 0.006);

  // The depth sample is edited with a scour and read by the bearing capacity factors selected next.
  Select(scour);
  EXPECT_EQ(Captions("Sample Values"), (Strings{"Depth"}));
  ASSERT_TRUE(Write(Row("Sample Values", "Depth"), 2.0));
  Select(algorithm);
  EXPECT_EQ(Shown(Row("Sample Values", "Angle of shearing resistance, φ'")), "35 °");
  EXPECT_NEAR(Number(Row("Depth factors", "dq")), algorithm->Dq(Angle(35), Length(2.0), B).Value(), 0.006);
  // Samples change nothing in the project.
  EXPECT_DOUBLE_EQ(algorithm->Nq(Angle(35)).Value(), BearingCapacityAlgorithm("x", 1u, "").Nq(Angle(35)).Value());
  EXPECT_TRUE(messages.empty());
}

TEST_F(AlgorithmInspectorTest, MethodAndCustomValuesWriteThroughTheItem) {
  auto friction = Add(std::make_shared<WallFriction>("Delta", 2u, false, ""));
  Select(friction);
  EXPECT_EQ(Captions("Algorithm"), (Strings{"Method", "Angle of wall friction, δ"}));
  const double shown = Number(Row("Algorithm", "Angle of wall friction, δ"));
  EXPECT_NEAR(shown, (*friction)(Angle(30)).Radians() * 180.0 / M_PI, 0.006);

  const std::string other = friction->OptionNames()[1];
  EXPECT_TRUE(Write(Row("Algorithm", "Method"), QString::fromStdString(other)));
  EXPECT_EQ(friction->OptionName(), other);
  Write(Row("Algorithm", "Method"), "No such method");
  EXPECT_EQ(friction->OptionName(), other);
  ASSERT_EQ(messages.size(), 1u);
  messages.clear();

  // A custom angle switches the item to its user-defined option.
  EXPECT_TRUE(Write(Row("Algorithm", "Angle of wall friction, δ"), 17.0));
  EXPECT_NEAR(friction->CustomAngleOfFriction().Radians(), 17.0 * M_PI / 180.0, 1e-12);
  EXPECT_EQ(Number(Row("Algorithm", "Angle of wall friction, δ")), 17.0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(AlgorithmInspectorTest, LimitsAndCoefficientsShowNoSamplesAndAddNothingToTheProject) {
  auto limit = Add(std::make_shared<SkinFrictionLimit>("Limit", ""));
  auto coefficient = Add(std::make_shared<LateralEarthPressureCoefficient>("K", 1u, ""));
  const std::size_t items = document->Items().size();
  Select(limit);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(Captions("Sample Values").empty());
  EXPECT_EQ(Captions("Algorithm"), (Strings{"Method", "Skin friction limit"}));
  EXPECT_FALSE(Shown(Row("Algorithm", "Skin friction limit")).startsWith("n/a"));
  EXPECT_EQ(document->Items().size(), items);
  Select(coefficient);
  EXPECT_TRUE(Captions("Sample Values").empty());
  EXPECT_EQ(Captions("Algorithm"), (Strings{"Method", "Coefficient in compression, Kc", "Coefficient in tension, Kt"}));
}

class InterfaceInspectorTest : public InspectorFixture {};

TEST_F(InterfaceInspectorTest, EachInterfaceShowsItsRows) {
  struct Case {
    std::shared_ptr<Item> item;
    Strings rows;
  };
  const std::vector<Case> cases{
      {std::make_shared<Eurocode7Interface>("EC7", ""), {}},
      {std::make_shared<CustomInterfaceRatios>("Ratios", ""),
       {"Friction ratio, δ/φ'", "Adhesion ratio, cw/c'", "Undrained adhesion ratio, cw/cu", "Friction angle limit",
        "Adhesion limit", "Undrained adhesion limit"}},
      {std::make_shared<CustomInterfaceValues>("Values", ""),
       {"Interface friction angle, δ", "Adhesion", "Undrained adhesion"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item->Name());
    Select(Add(c.item));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TopLevel(),
              (Strings{"General", "Algorithm", "Sample Values", "Design Properties", "Units", "More Information"}));
    EXPECT_EQ(Captions("Algorithm"), c.rows);
    EXPECT_TRUE(Captions("Sample Values").empty());
    EXPECT_EQ(Captions("General").back(), "Description");
  }
}

TEST_F(InterfaceInspectorTest, RatiosAndValuesWriteThroughTheirSetters) {
  auto ratios = Add(std::make_shared<CustomInterfaceRatios>("Ratios", ""));
  Select(ratios);
  EXPECT_TRUE(Shown(Row("Algorithm", "Friction angle limit")).endsWith("°"));
  EXPECT_TRUE(Shown(Row("Algorithm", "Adhesion limit")).endsWith("kPa"));
  const double adhesion = ratios->AdhesionRatio().SIValue();
  ExpectWritesThrough({
      {"Algorithm", "Friction ratio, δ/φ'", 0.6, 0.6, [&] { return ratios->FrictionRatio().SIValue(); }, -1.0},
      {"Algorithm", "Adhesion limit", 40.0, 40000.0, [&] { return ratios->AdhesionLimit().SIValue(); }, -1.0},
  });
  EXPECT_EQ(ratios->AdhesionRatio().SIValue(), adhesion);

  auto values = Add(std::make_shared<CustomInterfaceValues>("Values", ""));
  Select(values);
  ExpectWritesThrough({
      {"Algorithm", "Interface friction angle, δ", 20.0, 20.0 * M_PI / 180.0,
       [&] { return values->Friction().Radians(); }, -5.0},
      {"Algorithm", "Undrained adhesion", 25.0, 25000.0, [&] { return values->UndrainedAdhesion().SIValue(); }, -1.0},
  });
}

}  // namespace
}  // namespace Morrowfell::Testing
