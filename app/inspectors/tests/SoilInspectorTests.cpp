// The soil inspector: which rows each kind shows, the strength halves kept together, the stiffness
// sections at two strain levels (open, collapsed, drained and undrained alike) and refused values.

#include "InspectorFixture.h"

#include <morrowfell/Units.h>
#include <soils/Chalk.h>
#include <soils/Clay.h>
#include <soils/CoarseSilt.h>
#include <soils/CohesiveMadeGround.h>
#include <soils/CustomCohesiveSoil.h>
#include <soils/CustomGranularSoil.h>
#include <soils/Gravel.h>
#include <soils/MadeGround.h>
#include <soils/OrganicSoil.h>
#include <soils/RiverSoil.h>
#include <soils/Rock.h>
#include <soils/Sand.h>
#include <soils/Silt.h>

#include <cmath>

namespace Morrowfell::Testing {
namespace {

using Strings = std::vector<std::string>;

// The top-level categories in display order for soils without undrained behaviour.
const Strings granular_top{
    "General",           "Classification", "Density and weight", "Drained strength", "Drained stiffness",
    "Design Properties", "Units",          "More Information"};
// The same order with the two undrained categories placed between the drained stiffness and the
// design properties.
const Strings cohesive_top{"General",
                           "Classification",
                           "Density and weight",
                           "Drained strength",
                           "Drained stiffness",
                           "Undrained strength",
                           "Undrained stiffness",
                           "Design Properties",
                           "Units",
                           "More Information"};
// The classification rows common to all the soils tested; a kind's extra rows follow them.
const Strings classification{"Class", "State", "Strict validation"};

// Both strain levels repeat the same captions, so a caption alone does not identify a stiffness
// row. The tests name the category and the level as well.
class SoilInspectorTest : public InspectorFixture {
 protected:
  // The row of that caption in the section of a strain level ("At working strain", "At very small strain").
  GridRow* StiffnessRow(const std::string& category, const std::string& level, const std::string& caption) const {
    // Narrowing to the section first keeps a search for "Shear modulus G" from landing in the
    // other strain level.
    GridRow* section = Row(category, level);
    if (!section) return nullptr;
    // A std::function, because the lambda has to call itself by name. It searches depth first,
    // testing a child's own caption before its descendants, which is how rows nested under
    // Anisotropy, such as "n × G", are reached. Null means that no row matched.
    std::function<GridRow*(GridRow*)> find = [&](GridRow* parent) -> GridRow* {
      for (int i = 0; i < parent->ChildCount(); ++i) {
        if (parent->Child(i)->Caption() == caption) return parent->Child(i);
        if (GridRow* found = find(parent->Child(i))) return found;
      }
      return nullptr;
    };
    return find(section);
  }
};

TEST_F(SoilInspectorTest, EachKindShowsItsCategoriesAndClassificationRows) {
  // One soil kind, with the flag that picks the expected category list and the undrained checks.
  struct Case {
    std::shared_ptr<Soil> soil;
    bool cohesive;
    Strings extra;  // after class, state and strict validation
  };
  // The grouping does not follow the names: Silt is cohesive but CoarseSilt is granular, and
  // MadeGround differs from CohesiveMadeGround. Only Sand has a carbonate row, and each cohesive
  // kind has the Fissured row.
  const std::vector<Case> cases{
      {std::make_shared<Gravel>("Gravel"), false, {}},
      {std::make_shared<Sand>("Sand"), false, {"Carbonate content"}},
      {std::make_shared<Silt>("Silt"), true, {"Fissured"}},
      {std::make_shared<CoarseSilt>("CoarseSilt"), false, {}},
      {std::make_shared<Clay>("Clay"), true, {"Fissured"}},
      {std::make_shared<MadeGround>("MadeGround"), false, {}},
      {std::make_shared<CohesiveMadeGround>("CohesiveMadeGround"), true, {"Fissured"}},
      {std::make_shared<OrganicSoil>("OrganicSoil"), true, {"Fissured"}},
      {std::make_shared<RiverSoil>("RiverSoil"), true, {"Fissured"}},
      {std::make_shared<Chalk>("Chalk"), false, {}},
      {std::make_shared<Rock>("Rock"), false, {}},
      {std::make_shared<CustomGranularSoil>("CustomGranular"), false, {}},
      {std::make_shared<CustomCohesiveSoil>("CustomCohesive"), true, {"Fissured"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soil->Name());
    // The soils pile up in one document; each is selected as it is added, so the checks below read
    // its own rows.
    Select(Add(c.soil));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TopLevel(), c.cohesive ? cohesive_top : granular_top);
    // A copy, since the extra rows are appended and the shared list must stay as it is for the
    // next kind.
    Strings expected = classification;
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(Captions("Classification"), expected);
    EXPECT_EQ(Captions("Density and weight"),
              (Strings{"Dry density", "Saturated density", "Dry unit weight", "Saturated unit weight"}));
    // The choices are compared with the soil's own list, so the order counts too.
    QStringList classes;
    for (const auto& text : c.soil->AdmissibleClasses()) classes << QString::fromStdString(text);
    EXPECT_EQ(Options(Row("Classification", "Class")), classes);
    EXPECT_EQ(Captions("Drained stiffness"), (Strings{"At working strain", "At very small strain"}));
    // Granular kinds need no counterpart: the top-level comparison has already shown that they
    // have no undrained categories.
    if (c.cohesive) {
      EXPECT_EQ(Captions("Undrained strength"),
                (Strings{"Minimum undrained strength", "Increase in undrained strength", "Maximum undrained strength",
                         "Depth of minimum strength", "Distance over which strength increases",
                         "Depth of maximum strength", "Strain at half peak deviator stress, ε50"}));
      EXPECT_EQ(Captions("Undrained stiffness"), (Strings{"At working strain", "At very small strain"}));
    }
  }
}

TEST_F(SoilInspectorTest, StiffnessSectionRowsInOrderWithTheirStartingUnits) {
  auto clay = Add(std::make_shared<Clay>("Clay"));
  Select(clay);
  // Direct children only: the factor and its products sit one level down, under Anisotropy, and
  // are compared separately.
  const Strings rows{"Reference depth z0", "Shear modulus G",           "Shear modulus gradient",
                     "Depth increment dz", "Shear modulus increase dG", "Poisson's ratio",
                     "Young's modulus E",  "Young's modulus gradient",  "Young's modulus increase dE",
                     "Anisotropy"};
  for (const std::string category : {"Drained stiffness", "Undrained stiffness"}) {
    SCOPED_TRACE(category);
    EXPECT_EQ(Captions(Row(category, "At working strain")), rows);
    EXPECT_EQ(Captions(StiffnessRow(category, "At working strain", "Anisotropy")),
              (Strings{"Anisotropy factor n", "n × G", "n × shear modulus gradient", "n × E",
                       "n × Young's modulus gradient"}));
    // Clay's working-strain shear modulus is 4 MPa, ν 0.3, with no increase over 1 m.
    EXPECT_EQ(Shown(StiffnessRow(category, "At working strain", "Shear modulus G")), "4 MPa");
    // The gradient is the increase over the depth increment, here 0 over 1 m.
    EXPECT_EQ(Shown(StiffnessRow(category, "At working strain", "Shear modulus gradient")), "0 MN/m³");
    EXPECT_EQ(Shown(StiffnessRow(category, "At working strain", "Reference depth z0")), "0 m");
    // Equal to G itself, so the anisotropy factor starts at 1.
    EXPECT_EQ(Shown(StiffnessRow(category, "At working strain", "n × G")), "4 MPa");
  }
  // E = 2G(1 + ν) = 2 × 4 × 1.3 = 10.4 MPa with the drained ratio.
  EXPECT_EQ(Shown(StiffnessRow("Drained stiffness", "At working strain", "Young's modulus E")), "10.4 MPa");
  // The undrained ratio of 0.5 gives 2 × 4 × 1.5 = 12 MPa from the same G.
  EXPECT_EQ(Shown(StiffnessRow("Undrained stiffness", "At working strain", "Young's modulus E")), "12 MPa");

  Write(StiffnessRow("Drained stiffness", "At working strain", "Depth increment dz"), 2.0);
  Write(StiffnessRow("Drained stiffness", "At working strain", "Shear modulus increase dG"), 6.0);
  // 6 MPa over 2 m gives 3 MN/m³.
  EXPECT_EQ(Shown(StiffnessRow("Drained stiffness", "At working strain", "Shear modulus gradient")), "3 MN/m³");
  // The edits were made in the drained section, yet the undrained one follows: 3 × 3 = 9 MN/m³.
  // The drained ratio would have given 7.8.
  EXPECT_EQ(Shown(StiffnessRow("Undrained stiffness", "At working strain", "Young's modulus gradient")), "9 MN/m³");
  EXPECT_TRUE(messages.empty());
  // With no depth increment there is no gradient to show, rather than an infinite one.
  Write(StiffnessRow("Drained stiffness", "At working strain", "Depth increment dz"), 0.0);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(
      Shown(StiffnessRow("Drained stiffness", "At working strain", "Shear modulus gradient")).startsWith("n/a"));
  // The missing gradient carries through to the values derived from it, in the other section too.
  EXPECT_TRUE(Shown(StiffnessRow("Undrained stiffness", "At working strain", "n × Young's modulus gradient"))
                  .startsWith("n/a"));
}

TEST_F(SoilInspectorTest, SectionsWithoutStiffnessAndIsotropicAnisotropyStartCollapsed) {
  auto sand = Add(std::make_shared<Sand>("Sand"));
  Select(sand);
  EXPECT_FALSE(Row("Drained strength", "Critical state")->Expanded());
  GridRow* working = Row("Drained stiffness", "At working strain");
  GridRow* small = Row("Drained stiffness", "At very small strain");
  EXPECT_TRUE(working->Expanded());
  EXPECT_FALSE(small->Expanded());
  // A factor of 1 makes the soil isotropic, so these rows would only repeat the stiffness and
  // start folded.
  EXPECT_FALSE(StiffnessRow("Drained stiffness", "At working strain", "Anisotropy")->Expanded());
  // No stiffness at the small-strain level: its rows say so rather than show a value.
  EXPECT_TRUE(Shown(StiffnessRow("Drained stiffness", "At very small strain", "Shear modulus G")).startsWith("n/a"));
  // Expansion is kept per row: this one is open although the section around it is collapsed.
  EXPECT_TRUE(StiffnessRow("Drained stiffness", "At very small strain", "Anisotropy")->Expanded());

  // The last argument is the strain level: 0 for working strain, 1 for very small strain. These
  // setters act on the soil directly, not through a grid row.
  sand->SetAnisotropy(Soil::Scalar(2.0), 0);
  sand->SetShearModulus(Quantity<1, -1, -2>(50e6), 1);
  // The open or collapsed state asserted here is the one rows start with, so the inspector is
  // rebuilt. The rows are then looked up again instead of reusing the pointers taken before.
  grid->RebuildInspector();
  EXPECT_TRUE(StiffnessRow("Drained stiffness", "At working strain", "Anisotropy")->Expanded());
  EXPECT_TRUE(Row("Drained stiffness", "At very small strain")->Expanded());
  // The factor of 2 doubles the sand's working-strain G of 15 MPa.
  EXPECT_EQ(Shown(StiffnessRow("Drained stiffness", "At working strain", "n × G")), "30 MPa");
}

TEST_F(SoilInspectorTest, UndrainedSectionEditsTheStiffnessTheDrainedSectionShows) {
  auto clay = Add(std::make_shared<Clay>("Clay"));
  Select(clay);
  // Undrained loading keeps the volume constant, which fixes ν at 0.5, so this row cannot be
  // edited.
  GridRow* undrained_nu = StiffnessRow("Undrained stiffness", "At working strain", "Poisson's ratio");
  EXPECT_TRUE(ReadOnly(undrained_nu));
  EXPECT_TRUE(Shown(undrained_nu).startsWith("0.5"));

  // Both sections show one stored shear modulus, so writing it here changes the drained row.
  EXPECT_TRUE(Write(StiffnessRow("Undrained stiffness", "At working strain", "Shear modulus G"), 8.0));
  EXPECT_EQ(Shown(StiffnessRow("Drained stiffness", "At working strain", "Shear modulus G")), "8 MPa");
  // Eu = 3 G whatever the drained ratio; entering it sets G for both sections.
  EXPECT_TRUE(Write(StiffnessRow("Undrained stiffness", "At working strain", "Young's modulus E"), 30.0));
  // 30 MPa / 3 = 10 MPa, stored in pascals.
  EXPECT_NEAR(clay->GetStiffness(0)->ShearModulus().SIValue(), 10e6, 1e-3);
  // The undrained 0.5 must not leak into the stored drained ratio, which stays at 0.3.
  EXPECT_NEAR(clay->GetStiffness(0)->PoissonsRatio().SIValue(), 0.3, 1e-12);
  // 2 × 10 × 1.3 = 26 MPa.
  EXPECT_EQ(Shown(StiffnessRow("Drained stiffness", "At working strain", "Young's modulus E")), "26 MPa");
  EXPECT_TRUE(messages.empty());
}

TEST_F(SoilInspectorTest, StrengthEditsKeepTheOtherHalf) {
  // A soil without a peak strength shows its critical-state one; a peak cohesion keeps that angle.
  auto other = Add(std::make_shared<CustomCohesiveSoil>("Other"));
  // The precondition of the case: with a peak strength already set, the edit below would not have
  // to take its angle from the critical state.
  ASSERT_FALSE(other->HasPeakDrainedStrength());
  Select(other);
  EXPECT_TRUE(Write(Row("Drained strength", "Cohesion, c'"), 5.0));
  ASSERT_TRUE(other->HasPeakDrainedStrength());
  // 25° is the critical-state angle, carried into the new peak strength because only a cohesion
  // was entered.
  EXPECT_NEAR(other->PeakDrainedStrength().AngleOfShearing().Radians(), 25.0 * M_PI / 180.0, 1e-12);

  // A peak angle on a soil without a peak strength comes with no cohesion, whatever the critical one.
  auto soil = Add(std::make_shared<CustomGranularSoil>("Fill"));
  // The critical cohesion is deliberately not zero: 1000 Pa would show up in the peak strength if
  // it were copied along with the angle.
  soil->SetCriticalDrainedStrength(DrainedStrength(Angle(30.0), Quantity<1, -1, -2>(1000.0)));
  ASSERT_FALSE(soil->HasPeakDrainedStrength());
  Select(soil);
  EXPECT_TRUE(Write(Row("Drained strength", "Angle of shearing resistance, φ'"), 31.0));
  ASSERT_TRUE(soil->HasPeakDrainedStrength());
  EXPECT_NEAR(soil->PeakDrainedStrength().AngleOfShearing().Radians(), 31.0 * M_PI / 180.0, 1e-12);
  EXPECT_EQ(soil->PeakDrainedStrength().Cohesion().SIValue(), 0.0);

  EXPECT_TRUE(Write(Row("Drained strength", "Cohesion, c'"), 4.0));
  // Now that a peak strength exists, a new cohesion keeps the peak angle of 31° and does not go
  // back to the critical 30°.
  EXPECT_NEAR(soil->PeakDrainedStrength().AngleOfShearing().Radians(), 31.0 * M_PI / 180.0, 1e-12);
  EXPECT_NEAR(soil->PeakDrainedStrength().Cohesion().SIValue(), 4000.0, 1e-9);

  // The index 1 picks the second row of that caption, the critical-state one. Without it the peak
  // row is meant.
  EXPECT_TRUE(Write(Row("Drained strength", "Cohesion, c'", 1), 2.0));
  EXPECT_TRUE(Write(Row("Drained strength", "Angle of shearing resistance, φ'", 1), 28.0));
  EXPECT_NEAR(soil->CriticalDrainedStrength().Cohesion().SIValue(), 2000.0, 1e-9);
  EXPECT_NEAR(soil->CriticalDrainedStrength().AngleOfShearing().Radians(), 28.0 * M_PI / 180.0, 1e-12);
  // Editing the critical state leaves the peak strength alone.
  EXPECT_NEAR(soil->PeakDrainedStrength().Cohesion().SIValue(), 4000.0, 1e-9);
  EXPECT_TRUE(messages.empty());
}

TEST_F(SoilInspectorTest, EditableRowsWriteThroughTheirSettersAndRefusalsKeepTheValue) {
  auto clay = Add(std::make_shared<Clay>("Clay"));
  Select(clay);
  // Each entry holds the row, the value typed in the row's unit, the SI value the getter must then
  // give, and a value to be refused. So 17.5 is stored as 17500, while 40 must leave it unchanged.
  ExpectWritesThrough({
      {"Density and weight", "Dry unit weight", 17.5, 17500.0, [&] { return clay->DryWeight().SIValue(); }, 40.0},
      {"Density and weight", "Saturated density", 2100.0, 2100.0, [&] { return clay->WetDensity().SIValue(); }, 5000.0},
      {"Undrained strength", "Minimum undrained strength", 60.0, 60000.0,
       [&] { return clay->MinimumUndrainedStrength().SIValue(); }, -1.0},
      {"Undrained strength", "Strain at half peak deviator stress, ε50", 0.02, 0.02,
       [&] { return clay->UndrainedHalfStrain().SIValue(); }, 0.5},
      {"Drained stiffness", "Poisson's ratio", 0.2, 0.2,
       [&] { return clay->GetStiffness(0)->PoissonsRatio().SIValue(); }, 0.6},
  });

  // A class or state that is none of the soil's own is refused with the soil's message.
  messages.clear();
  // Taken by value, so it still holds the old class after the attempted write.
  const std::string before = clay->Class();
  Write(Row("Classification", "Class"), "Loam");
  EXPECT_EQ(clay->Class(), before);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text.find("Loam"), std::string::npos);

  // Emptied again so that the refusal above does not count against the accepted edit below.
  messages.clear();
  EXPECT_TRUE(Write(Row("Classification", "Fissured"), true));
  // The Fissured box is stored in the soil's general classification flag.
  EXPECT_TRUE(clay->ClassificationFlag());
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace Morrowfell::Testing
