// The footing inspector: rows of the three kinds, the derived read-outs, refused dimensions and the
// concrete chosen by name.

#include "InspectorFixture.h"

#include <materials/CustomConcrete.h>
#include <morrowfell/Units.h>
#include <soils/Gravel.h>
#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

namespace Morrowfell::Testing {
namespace {

using Strings = std::vector<std::string>;

// Drives the rows of pad, strip and circular footings through the grid and checks them against the
// footings' getters. A test adds a footing, selects it and writes its dimensions, then reads
// derived rows again to see that they follow. A refused write must leave the value, the row and
// the number of changes alone and add one error. Messages and changes accumulate, so they are
// cleared before a step that counts them.
class FootingInspectorTest : public InspectorFixture {};

TEST_F(FootingInspectorTest, EachKindShowsItsRowsInOrderUnderItsCategories) {
  struct Case {
    std::shared_ptr<SpreadFoundation> footing;
    Strings location;
  };
  const std::vector<Case> cases{
      {std::make_shared<PadFooting>("Pad", ""),
       {"X", "Y", "Depth", "Level", "Depth", "Thickness", "Breadth", "Length"}},
      {std::make_shared<StripFooting>("Strip", ""), {"X", "Y", "Depth", "Level", "Depth", "Thickness", "Breadth"}},
      {std::make_shared<CircularFooting>("Circle", ""),
       {"X", "Y", "Depth", "Level", "Depth", "Thickness", "Diameter", "Radius"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.footing->Name());
    Select(Add(c.footing));
    EXPECT_EQ(TopLevel(), (Strings{"General", "Location", "Material", "Section", "Design Properties", "Units",
                                   "More Information"}));
    EXPECT_EQ(Captions("Location"), c.location);
    EXPECT_EQ(Captions("Material"), (Strings{"Concrete", "Mass density", "Young's modulus E"}));
    EXPECT_EQ(Captions("Section"), (Strings{"Area"}));
    // Index 1 picks the second "Depth" row, which is derived and read-only; the first bears the
    // same caption.
    EXPECT_TRUE(ReadOnly(Row("Location", "Depth", 1)));
    EXPECT_FALSE(ReadOnly(Row("Location", "Thickness")));
    EXPECT_TRUE(ReadOnly(Row("Section", "Area")));
  }
}

TEST_F(FootingInspectorTest, DerivedRowsFollowTheDimensions) {
  auto pad = Add(std::make_shared<PadFooting>("Pad", ""));
  pad->SetDepth(0.5 * SIUnits::m);
  Select(pad);
  // The second depth is the first plus the thickness: 0.5 + 1.0 = 1.5 m, and 2.5 m once the
  // thickness is 2. The area is breadth times length in cm²: 1.5 × 1.5 m gives 22500, and a
  // breadth of 2 m gives 30000.
  EXPECT_EQ(Shown(Row("Location", "Depth", 1)), "1.5 m");
  EXPECT_EQ(Shown(Row("Section", "Area")), "22500 cm²");
  EXPECT_TRUE(Write(Row("Location", "Thickness"), 2.0));
  EXPECT_TRUE(Write(Row("Location", "Breadth"), 2.0));
  EXPECT_EQ(Shown(Row("Location", "Depth", 1)), "2.5 m");
  EXPECT_EQ(Shown(Row("Section", "Area")), "30000 cm²");

  auto circle = Add(std::make_shared<CircularFooting>("Circle", ""));
  Select(circle);
  // Half the diameter: 1.5 m gives 0.75 m, and 2.5 m gives 1.25 m.
  EXPECT_EQ(Shown(Row("Location", "Radius")), "0.75 m");
  Write(Row("Location", "Diameter"), 2.5);
  EXPECT_EQ(Shown(Row("Location", "Radius")), "1.25 m");

  Select(Add(std::make_shared<StripFooting>("Strip", "")));
  // A strip has no length row, and its area is shown as infinite with the unit still attached.
  EXPECT_EQ(Shown(Row("Section", "Area")), "∞ cm²");
  EXPECT_TRUE(messages.empty());
}

TEST_F(FootingInspectorTest, RefusedDimensionKeepsTheOldValueAndReportsTheFootingsMessage) {
  struct Case {
    std::string caption;
    double accepted;
    double refused;
    std::string message;
  };
  // The accepted values lie exactly on a limit, which shows that the limits are inclusive. The
  // refused ones lie outside, two of them by just 0.01 m.
  const std::vector<Case> cases{
      {"Thickness", 3.0, 0.2, "Footing thickness must be >= 0.25 m and <= 3 m. Value entered = 0.2 m"},
      {"Breadth", 0.5, 0.49, "Footing breadth must be >= 0.5 m and <= 3 m. Value entered = 0.49 m"},
      {"Length", 3.0, 3.01, "Footing length must be >= 0.5 m and <= 3 m. Value entered = 3.01 m"},
  };
  auto pad = Add(std::make_shared<PadFooting>("Pad", ""));
  Select(pad);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    messages.clear();
    changed.clear();
    GridRow* row = Row("Location", c.caption);
    Write(row, c.accepted);
    // QString::number drops trailing zeros, so 3.0 is expected as "3 m".
    EXPECT_EQ(Shown(row), QString::number(c.accepted) + " m");
    EXPECT_EQ(changed.size(), 1u);
    Write(row, c.refused);
    EXPECT_EQ(Shown(row), QString::number(c.accepted) + " m");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[0].severity, Message::error);
    EXPECT_EQ(changed.size(), 1u);
  }
  // With all the rows written, each dimension still holds its own accepted value, so no row has
  // written into another's setter.
  EXPECT_DOUBLE_EQ(pad->Thickness().SIValue(), 3.0);
  EXPECT_DOUBLE_EQ(pad->Breadth().SIValue(), 0.5);
  EXPECT_DOUBLE_EQ(pad->Length().SIValue(), 3.0);

  auto circle = Add(std::make_shared<CircularFooting>("Circle", ""));
  Select(circle);
  messages.clear();
  Write(Row("Location", "Diameter"), 3.5);
  EXPECT_DOUBLE_EQ(circle->Diameter().SIValue(), 1.5);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Footing diameter must be >= 0.5 m and <= 3 m. Value entered = 3.5 m");
}

TEST_F(FootingInspectorTest, ConcreteIsChosenByNameAmongTheConcretesOnly) {
  auto first = Add(std::make_shared<CustomConcrete>("C30"));
  Add(std::make_shared<Gravel>("C35"));
  auto second = Add(std::make_shared<CustomConcrete>("C40"));
  auto pad = Add(std::make_shared<PadFooting>("Pad", ""));
  Select(pad);
  GridRow* concrete = Row("Material", "Concrete");
  // The gravel is left out although its name reads like a concrete's: the list goes by kind, not
  // by name.
  EXPECT_EQ(Options(concrete), (QStringList{"<None>", "C30", "C40"}));
  // With nothing chosen the row shows "n/a", while the option that clears it is called "<None>".
  // The two texts are not interchangeable.
  EXPECT_EQ(Shown(concrete), "n/a");
  EXPECT_TRUE(Shown(Row("Material", "Mass density")).startsWith("n/a"));
  EXPECT_TRUE(Shown(Row("Material", "Young's modulus E")).startsWith("n/a"));

  Write(concrete, "C40");
  EXPECT_EQ(pad->GetMaterial(), second);
  EXPECT_EQ(Shown(concrete), "C40");
  EXPECT_FALSE(Shown(Row("Material", "Mass density")).startsWith("n/a"));
  EXPECT_FALSE(Shown(Row("Material", "Young's modulus E")).startsWith("n/a"));

  Write(concrete, "<None>");
  EXPECT_FALSE(pad->GetMaterial());
  EXPECT_EQ(Shown(concrete), "n/a");
  EXPECT_TRUE(Shown(Row("Material", "Mass density")).startsWith("n/a"));
  EXPECT_TRUE(messages.empty());

  // The list was made with the rows: a concrete renamed since is refused by its old name.
  Write(concrete, "C30");
  // The name is looked up when it is written, not when the list was made. The footing keeps the
  // same object, now under its new name.
  first->Rename("C30/37");
  Write(concrete, "C30");
  EXPECT_EQ(pad->GetMaterial(), first);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The project holds no item named 'C30' that can be chosen as Concrete");
  EXPECT_EQ(messages[0].severity, Message::error);
  // A soil that bears a concrete's name is no concrete.
  Write(concrete, "C35");
  EXPECT_EQ(pad->GetMaterial(), first);
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(FootingInspectorTest, StripBreadthWritesThroughItsOwnSetter) {
  auto strip = Add(std::make_shared<StripFooting>("Strip", ""));
  Select(strip);
  ExpectWritesThrough({{"Location", "Breadth", 2.5, 2.5, [&] { return strip->Breadth().SIValue(); }, 0.3}});
}

}  // namespace
}  // namespace Morrowfell::Testing
