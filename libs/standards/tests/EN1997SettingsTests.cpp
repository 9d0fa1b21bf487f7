/*
 * Exercises the settings of EN1997 on small objects built inside each test: which constructor
 * values are taken, how options are chosen by name or by number, how partial factors turn
 * characteristic soil strengths into design values, and how whole objects are copied and swapped.
 * A setting made by one route is read back by another, for example set by name and read as a
 * number. Where a setter refuses its input, the tests also read the old value, which must survive.
 */
#include "TestSupport.h"

#include <standards/EN1997.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <typeinfo>

using namespace Morrowfell;
using namespace StandardsTest;

namespace {
using LS = EN1997::LimitState;
using ST = DesignStandard::StructureType;
using Scalar = DesignStandard::Scalar;
using Stress = DesignStandard::Stress;
}  // namespace

TEST(EN1997Settings, RegistryPrototypeIsSpreadFoundationGeoDa1Combination2) {
  // The casts pin the raw numbers as well as the names: 1 must stay SpreadFoundations and 3 must
  // stay GEO, so renumbering either enumeration fails here.
  const EN1997 s("EN 1997-1", ST(1), LS(3), 1u, 2u, "");
  EXPECT_EQ(s.GetStructureType(), ST::SpreadFoundations);
  EXPECT_EQ(s.LimitStateName(), "GEO (ground)");
  EXPECT_EQ(s.DesignApproachName(), "Design Approach 1");
  EXPECT_EQ(s.CombinationName(), "Combination 2 (A2 + M2 + R1)");
  // The factor rows shown for it in a persistent situation.
  EXPECT_ACTIONS(StructuralRow(s, Situation::persistent), 1.0, 1.0, 1.3, 0.0);
  EXPECT_ACTIONS(GeotechnicalRow(s, Situation::persistent), 1.0, 1.0, 1.3, 0.0);
  EXPECT_MATERIALS(Materials(s, Situation::persistent), 1.25, 1.25, 1.4, 1.4);
  EXPECT_DOUBLE_EQ(s.ResistanceModelFactor().SIValue(), 1.0);
}

TEST(EN1997Settings, ConstructorRefusesValuesOutOfRange) {
  // Each range is probed one step outside both ends: structure type 1 to 5, limit state 1 to 6,
  // design approach 1 to 4, combination 1 to 3. A bad structure type has to raise InvalidArgument
  // in particular.
  EXPECT_THROW(EN1997("E", ST(0), LS::GEO, 1, 1, ""), InvalidArgument);
  EXPECT_THROW(EN1997("E", ST(6), LS::GEO, 1, 1, ""), InvalidArgument);
  EXPECT_THROW(EN1997("E", ST(1), LS(0), 1, 1, ""), Error);
  EXPECT_THROW(EN1997("E", ST(1), LS(7), 1, 1, ""), Error);
  EXPECT_THROW(EN1997("E", ST(1), LS::GEO, 0, 1, ""), Error);
  EXPECT_THROW(EN1997("E", ST(1), LS::GEO, 5, 1, ""), Error);
  EXPECT_THROW(EN1997("E", ST(1), LS::GEO, 1, 0, ""), Error);
  EXPECT_THROW(EN1997("E", ST(1), LS::GEO, 1, 4, ""), Error);
  // Takes the upper end of all four ranges at once, so a limit drawn one too low is caught.
  EXPECT_NO_THROW(EN1997("E", ST(5), LS(6), 4, 3, ""));
}

TEST(EN1997Settings, OptionsByNameRoundTripAndUnknownNamesAreRefused) {
  EN1997 s("EN", ST(1), LS::GEO, 1, 2, "");
  const char* limit_states[] = {"EQU (equilibrium)", "STR (structure)",       "GEO (ground)",
                                "UPL (uplift)",      "HYD (hydraulic heave)", "SLS (serviceability)"};
  // The names stand in the order of the enumeration, which counts from 1, so index k belongs to
  // value k + 1: "GEO (ground)" at index 2 gives 3.
  for (unsigned k = 0; k < 6; ++k) {
    s.SetLimitStateByName(limit_states[k]);
    EXPECT_EQ(static_cast<unsigned>(s.GetLimitState()), k + 1);
    EXPECT_EQ(s.LimitStateName(), limit_states[k]);
  }
  const char* approaches[] = {"Design Approach 1", "Design Approach 2", "Design Approach 3", "Design Approach 2*"};
  for (unsigned k = 0; k < 4; ++k) {
    s.SetDesignApproachByName(approaches[k]);
    EXPECT_EQ(s.DesignApproach(), k + 1);
    EXPECT_EQ(s.DesignApproachName(), approaches[k]);
  }
  s.SetCombinationByName("Combination 2 for piles and anchorages (A2 + M1 + R4)");
  EXPECT_EQ(s.Combination(), 3u);
  s.SetCombinationByName("Combination 1 (A1 + M1 + R1)");
  EXPECT_EQ(s.Combination(), 1u);

  // Names must match in full: "GEO" is refused although "GEO (ground)" exists. The getters that
  // follow must still show what the last accepted calls left: SLS, approach 4 and combination 1.
  EXPECT_EQ(RefusalOf([&] { s.SetLimitStateByName("GEO"); }), "'GEO' is not an option of 'EN'");
  EXPECT_EQ(RefusalOf([&] { s.SetDesignApproachByName("DA1"); }), "'DA1' is not an option of 'EN'");
  EXPECT_EQ(RefusalOf([&] { s.SetCombinationByName(""); }), "'' is not an option of 'EN'");
  EXPECT_EQ(s.GetLimitState(), LS::SLS);
  EXPECT_EQ(s.DesignApproach(), 4u);
  EXPECT_EQ(s.Combination(), 1u);

  // A number out of range is reported with its limits and the value entered, unlike an unknown
  // name.
  EXPECT_EQ(RefusalOf([&] { s.SetDesignApproach(5); }),
            "Design approach of 'EN' must be >= 1 and <= 4. Value entered = 5");
  EXPECT_EQ(RefusalOf([&] { s.SetCombination(0); }), "Combination of 'EN' must be >= 1 and <= 3. Value entered = 0");
  EXPECT_EQ(s.DesignApproach(), 4u);
}

TEST(DesignValues, SoilParametersAgainstHandWorkedValues) {
  // M2 (DA1 Combination 2): gamma_phi' 1.25 on tan phi', gamma_c' 1.25, gamma_cu 1.4.
  const EN1997 m2("EN", ST(1), LS::GEO, 1, 2, "");
  const Situation persistent;
  // phi'k = 30 deg: tan 30 = 0.5773503; / 1.25 = 0.4618802; arctan = 24.79128 deg.
  EXPECT_NEAR(m2.DesignAngleOfShearing(Angle(30.0), persistent).Degrees(), 24.79128, 1e-5);
  // phi'k = 35 deg: tan 35 = 0.7002075; / 1.25 = 0.5601660; arctan = 29.25607 deg.
  EXPECT_NEAR(m2.DesignAngleOfShearing(Angle(35.0), persistent).Degrees(), 29.25607, 1e-5);
  EXPECT_DOUBLE_EQ(m2.DesignAngleOfShearing(Angle(0.0), persistent).Degrees(), 0.0);
  EXPECT_DOUBLE_EQ(m2.DesignCohesion(Stress(10e3), persistent).SIValue(), 8e3);
  EXPECT_DOUBLE_EQ(m2.DesignUndrainedStrength(Stress(70e3), persistent).SIValue(), 50e3);

  // M1 (DA1 Combination 1) leaves the characteristic values as they are.
  const EN1997 m1("EN", ST(1), LS::GEO, 1, 1, "");
  // The angle is factored through its tangent, so even a factor of 1.0 can leave a rounding error
  // from tan and arctan; hence the tolerance.
  EXPECT_NEAR(m1.DesignAngleOfShearing(Angle(30.0), persistent).Degrees(), 30.0, 1e-12);
  EXPECT_DOUBLE_EQ(m1.DesignCohesion(Stress(10e3), persistent).SIValue(), 10e3);
  EXPECT_DOUBLE_EQ(m1.DesignUndrainedStrength(Stress(70e3), persistent).SIValue(), 70e3);

  // Accidental: unfactored; seismic: EN 1998-5 factors even with M1.
  EXPECT_NEAR(m2.DesignAngleOfShearing(Angle(30.0), Situation(Situation::accidental)).Degrees(), 30.0, 1e-12);
  // By its own M1 set this object would return 70 kPa; 70 / 1.4 = 50 shows that the seismic
  // situation overrides the combination.
  EXPECT_DOUBLE_EQ(m1.DesignUndrainedStrength(Stress(70e3), Situation(Situation::seismic)).SIValue(), 50e3);
}

TEST(EN1997Copying, CopySwapCloneAndCopyFromItem) {
  EN1997 a("A", ST::Piles, LS::STR, 3, 1, "notes");
  // 1.2 differs from the initial 1.0, so a copy that forgets the model factor is noticed.
  a.SetResistanceModelFactor(Scalar(1.2));
  EN1997 b(a);
  EXPECT_EQ(b.Name(), "A");
  EXPECT_EQ(b.Notes(), "notes");
  EXPECT_EQ(b.GetStructureType(), ST::Piles);
  EXPECT_EQ(b.GetLimitState(), LS::STR);
  EXPECT_EQ(b.DesignApproach(), 3u);
  EXPECT_DOUBLE_EQ(b.ResistanceModelFactor().SIValue(), 1.2);

  EN1997 c("C", ST::SpreadFoundations, LS::GEO, 1, 2, "");
  // From here on c holds the settings of "A" and a those of "C", including the model factor of
  // 1.0.
  c.Swap(a);
  EXPECT_EQ(c.Name(), "A");
  EXPECT_EQ(c.DesignApproach(), 3u);
  EXPECT_EQ(a.Name(), "C");
  EXPECT_EQ(a.Combination(), 2u);
  EXPECT_DOUBLE_EQ(a.ResistanceModelFactor().SIValue(), 1.0);

  // The caller owns the clone. It is made after the swap, so it must show approach 3.
  std::unique_ptr<Item> clone(c.Clone());
  EXPECT_EQ(typeid(*clone), typeid(EN1997));
  EXPECT_EQ(dynamic_cast<EN1997&>(*clone).DesignApproach(), 3u);

  a.Copy(c);
  EXPECT_EQ(a.Name(), "A");
  EXPECT_EQ(a.GetLimitState(), LS::STR);

  // Copy needs a source of the target's own class: a plain EN1997 cannot fill a CustomEN1997, and
  // the failed attempt must leave the name alone.
  CustomEN1997 custom("X", ST(1), LS::GEO, 2, "");
  EXPECT_THROW(custom.Copy(a), std::bad_cast);
  EXPECT_EQ(custom.Name(), "X");
}
