/*
 * Checks what the national and user-defined variants change relative to EN1997. BSEN1997 holds the
 * design approach at 1 and derives the pile model factor from the pile testing, ISEN1997 starts at
 * approach 1 but lets it be changed, and CustomEN1997 takes starting factors from the combination
 * and then lets the user replace them within limits. The helpers read a whole row of factors for
 * one situation, so a single expectation covers several getters. Refusals are compared by their
 * full text, which ties these tests to the wording of the messages.
 */
#include "TestSupport.h"

#include <standards/EN1997.h>

#include <gtest/gtest.h>

using namespace Morrowfell;
using namespace StandardsTest;

namespace {
using LS = EN1997::LimitState;
using ST = DesignStandard::StructureType;
using Scalar = DesignStandard::Scalar;
using Testing = BSEN1997::PileTesting;
}  // namespace

TEST(BSEN1997, DesignApproach1OnlyAndRecommendedFactorsOnActionsAndSoil) {
  // The constructor takes no design approach; the argument after the limit state is the
  // combination, followed by the pile testing.
  BSEN1997 s("UK", ST(1), LS(3), 2u, Testing(0), "");
  EXPECT_EQ(s.DesignApproach(), 1u);
  EXPECT_ACTIONS(StructuralRow(s, Situation::persistent), 1.0, 1.0, 1.3, 0.0);
  EXPECT_MATERIALS(Materials(s, Situation::persistent), 1.25, 1.25, 1.4, 1.4);

  // These are genuine option names, so they get the annex message. "DA2" further down is no option
  // at all and gets the general one: the two kinds of refusal must stay distinct.
  for (const char* name : {"Design Approach 2", "Design Approach 3", "Design Approach 2*"}) {
    EXPECT_EQ(RefusalOf([&] { s.SetDesignApproachByName(name); }), "The UK National Annex requires Design Approach 1");
    EXPECT_EQ(s.DesignApproach(), 1u);
  }
  EXPECT_EQ(RefusalOf([&] { s.SetDesignApproach(3); }), "The UK National Annex requires Design Approach 1");
  EXPECT_EQ(RefusalOf([&] { s.SetDesignApproachByName("DA2"); }), "'DA2' is not an option of 'UK'");
  EXPECT_NO_THROW(s.SetDesignApproachByName("Design Approach 1"));
  EXPECT_TRUE(s.IsValidDesignApproach(1));
  EXPECT_FALSE(s.IsValidDesignApproach(2));
  // Through the base class as well.
  EN1997& base = s;
  EXPECT_THROW(base.SetDesignApproach(2), Error);
  EXPECT_EQ(s.DesignApproach(), 1u);
}

TEST(BSEN1997, PileTestingSetsTheModelFactor) {
  BSEN1997 s("UK", ST(1), LS(3), 2u, Testing::None, "");
  EXPECT_EQ(s.PileTestingName(), "No static load test");
  EXPECT_DOUBLE_EQ(s.ResistanceModelFactor().SIValue(), 1.4);
  // The model factor follows the testing at once, in both directions: 1.4 without a test, 1.2 with
  // one, and 1.4 again when the test is withdrawn.
  s.SetPileTestingByName("Static load test");
  EXPECT_EQ(s.GetPileTesting(), Testing::StaticLoadTest);
  EXPECT_DOUBLE_EQ(s.ResistanceModelFactor().SIValue(), 1.2);
  s.SetPileTesting(Testing::StaticLoadTestAndSLS);
  EXPECT_EQ(s.PileTestingName(), "Static load test and SLS verified");
  EXPECT_DOUBLE_EQ(s.ResistanceModelFactor().SIValue(), 1.2);
  s.SetPileTestingByName("No static load test");
  EXPECT_DOUBLE_EQ(s.ResistanceModelFactor().SIValue(), 1.4);
  EXPECT_EQ(RefusalOf([&] { s.SetPileTestingByName("Dynamic test"); }), "'Dynamic test' is not an option of 'UK'");
  // 3 lies just past the last accepted value. After both refusals the testing must still be None,
  // as set by name before them.
  EXPECT_THROW(s.SetPileTesting(Testing(3)), Error);
  EXPECT_EQ(s.GetPileTesting(), Testing::None);
  EXPECT_THROW(BSEN1997("UK", ST(1), LS(3), 2u, Testing(5), ""), Error);
}

TEST(BSEN1997, UkPileFactors) {
  // R1: 1.0 throughout. R4 without / with explicit verification of serviceability:
  // driven 1.7/1.5 base, 1.5/1.3 shaft, 1.7/1.5 total; bored and CFA 2.0/1.7, 1.6/1.4, 2.0/1.7;
  // tension 2.0 in every case.
  const BSEN1997 c1("UK", ST(2), LS::GEO, 1u, Testing::None, "");
  for (PileType pile : {DrivenPile, BoredPile, CFAPile})
    EXPECT_PILES(Piles(c1, Situation::persistent, pile), 1.0, 1.0, 1.0, 1.0);

  // A load test alone does not lower the R4 factors, although it lowers the model factor; that
  // takes the option with the serviceability check, used for the next object. The four expected
  // values are base, shaft, total and tension.
  const BSEN1997 without("UK", ST(2), LS::GEO, 2u, Testing::StaticLoadTest, "");
  EXPECT_PILES(Piles(without, Situation::persistent, DrivenPile), 1.7, 1.5, 1.7, 2.0);
  EXPECT_PILES(Piles(without, Situation::transient, BoredPile), 2.0, 1.6, 2.0, 2.0);
  EXPECT_PILES(Piles(without, Situation::persistent, CFAPile), 2.0, 1.6, 2.0, 2.0);

  // Combination 3 uses R4 as combination 2 does, so the drop from 1.7 to 1.5 for the driven base
  // comes from the pile testing.
  const BSEN1997 with("UK", ST(2), LS::GEO, 3u, Testing::StaticLoadTestAndSLS, "");
  EXPECT_PILES(Piles(with, Situation::persistent, DrivenPile), 1.5, 1.3, 1.5, 2.0);
  EXPECT_PILES(Piles(with, Situation::persistent, BoredPile), 1.7, 1.4, 1.7, 2.0);
  EXPECT_PILES(Piles(with, Situation::persistent, CFAPile), 1.7, 1.4, 1.7, 2.0);

  // An accidental situation sets aside the R4 values, and so does the SLS limit state below, even
  // with combination 2 and no load test.
  EXPECT_PILES(Piles(with, Situation::accidental, DrivenPile), 1.0, 1.0, 1.0, 1.0);
  const BSEN1997 sls("UK", ST(2), LS::SLS, 2u, Testing::None, "");
  EXPECT_PILES(Piles(sls, Situation::persistent, BoredPile), 1.0, 1.0, 1.0, 1.0);
}

TEST(ISEN1997, RecommendedValuesStartingAtDesignApproach1) {
  ISEN1997 s("IE", ST(1), LS(3), 2u, "");
  EXPECT_EQ(s.DesignApproach(), 1u);
  EXPECT_EQ(s.Combination(), 2u);
  EXPECT_ACTIONS(StructuralRow(s, Situation::persistent), 1.0, 1.0, 1.3, 0.0);
  EXPECT_MATERIALS(Materials(s, Situation::persistent), 1.25, 1.25, 1.4, 1.4);
  // Approach 2 is accepted here, where BSEN1997 would refuse it, and brings its bearing factor of
  // 1.4.
  s.SetDesignApproach(2);
  EXPECT_DOUBLE_EQ(s.FactorOnBearingResistance(Situation()).SIValue(), 1.4);
}

TEST(CustomEN1997, StartsAtDesignApproach1ForTheCombination) {
  // One combination with the seven factors it should start from: permanent and variable actions,
  // the soil factors, then bearing (rv) and sliding (rh).
  struct Row {
    unsigned combination;
    double g, q, phi, c, cu, rv, rh;
  };
  // Combination 1 puts the margin on the actions, and combination 2 mostly on the soil.
  // Combination 3 has the actions of 2 with unfactored soil; its R4 set concerns piles, so bearing
  // and sliding stay at 1.0.
  const Row rows[] = {{1, 1.35, 1.5, 1.0, 1.0, 1.0, 1.0, 1.0},
                      {2, 1.0, 1.3, 1.25, 1.25, 1.4, 1.0, 1.0},
                      {3, 1.0, 1.3, 1.0, 1.0, 1.0, 1.0, 1.0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.combination);
    const CustomEN1997 s("Custom", ST(1), LS(3), r.combination, "");
    EXPECT_EQ(s.DesignApproach(), 1u);
    // The getters without a situation return the stored factors themselves; the overloads taking a
    // Situation may replace them, as the next test shows.
    EXPECT_DOUBLE_EQ(s.FactorOnUnfavourablePermanentAction().SIValue(), r.g);
    EXPECT_DOUBLE_EQ(s.FactorOnUnfavourableVariableAction().SIValue(), r.q);
    EXPECT_DOUBLE_EQ(s.FactorOnShearing().SIValue(), r.phi);
    EXPECT_DOUBLE_EQ(s.FactorOnCohesion().SIValue(), r.c);
    EXPECT_DOUBLE_EQ(s.FactorOnUndrainedStrength().SIValue(), r.cu);
    EXPECT_DOUBLE_EQ(s.FactorOnBearingResistance().SIValue(), r.rv);
    EXPECT_DOUBLE_EQ(s.FactorOnSlidingResistance().SIValue(), r.rh);
  }
}

TEST(CustomEN1997, StoredFactorsServePersistentTransientAndSeismicSituations) {
  CustomEN1997 s("Custom", ST(1), LS(3), 2u, "");
  // The seven values differ from one another and from the starting values of combination 2, so a
  // setter that writes to the wrong factor, or to none, shows up.
  s.SetFactorOnUnfavourablePermanentAction(Scalar(1.4));
  s.SetFactorOnUnfavourableVariableAction(Scalar(1.6));
  s.SetFactorOnShearing(Scalar(1.3));
  s.SetFactorOnCohesion(Scalar(1.5));
  s.SetFactorOnUndrainedStrength(Scalar(1.8));
  s.SetFactorOnBearingResistance(Scalar(2.5));
  s.SetFactorOnSlidingResistance(Scalar(1.2));
  // Seismic belongs in this loop because the user's factors also apply there, whereas plain EN1997
  // switches to its own seismic soil factors.
  for (P p : {Situation::persistent, Situation::transient, Situation::seismic}) {
    SCOPED_TRACE(p);
    EXPECT_ACTIONS(StructuralRow(s, p), 1.4, 1.0, 1.6, 0.0);
    EXPECT_ACTIONS(GeotechnicalRow(s, p), 1.4, 1.0, 1.6, 0.0);
    // The undrained factor of 1.8 fills the last two places, so the fourth material factor follows
    // it and has no setter call of its own here.
    EXPECT_MATERIALS(Materials(s, p), 1.3, 1.5, 1.8, 1.8);
    EXPECT_DOUBLE_EQ(s.FactorOnBearingResistance(Situation(p)).SIValue(), 2.5);
    EXPECT_DOUBLE_EQ(s.FactorOnSlidingResistance(Situation(p)).SIValue(), 1.2);
  }
  // An accidental situation ignores the stored factors, although they remain in the object.
  EXPECT_ACTIONS(StructuralRow(s, Situation::accidental), 1.0, 1.0, 1.0, 0.0);
  EXPECT_MATERIALS(Materials(s, Situation::accidental), 1.0, 1.0, 1.0, 1.0);
  EXPECT_DOUBLE_EQ(s.FactorOnBearingResistance(Situation(Situation::accidental)).SIValue(), 1.0);
  // The stored 1.6 is for ordinary variable actions. A seismic action keeps 1.0, and an accidental
  // one drops out with 0.0 when the last argument is true.
  EXPECT_DOUBLE_EQ(Structural(s, Situation::persistent, Variability::Seismic, false), 1.0);
  EXPECT_DOUBLE_EQ(Structural(s, Situation::persistent, Variability::Accidental, true), 0.0);
  // Piles and the model factor stay EN 1997's (DA1 Combination 2: R4).
  EXPECT_PILES(Piles(s, Situation::persistent, DrivenPile), 1.3, 1.3, 1.3, 1.6);
  EXPECT_DOUBLE_EQ(s.ResistanceModelFactor().SIValue(), 1.0);
  // Design values follow the stored factors: 20 kPa / 1.5.
  EXPECT_NEAR(s.DesignCohesion(Quantity<1, -1, -2>(20e3), Situation()).SIValue(), 13333.333333, 1e-6);
}

TEST(CustomEN1997, LimitsOfTheUserFactors) {
  using Setter = void (CustomEN1997::*)(const Scalar&);
  using Getter = Scalar (CustomEN1997::*)() const;
  // Pairs a setter with its getter so that one loop can test all seven factors. The caption must
  // equal the label at the start of the refusal message.
  struct Row {
    const char* caption;
    Setter set;
    Getter get;
    double maximum;
  };
  // The casts pick the getter without arguments, since bearing and sliding, for example, also have
  // an overload taking a Situation. Action and soil factors may reach 2, resistance factors 3.
  const Row rows[] = {
      {"Permanent", &CustomEN1997::SetFactorOnUnfavourablePermanentAction,
       &CustomEN1997::FactorOnUnfavourablePermanentAction, 2.0},
      {"Variable", &CustomEN1997::SetFactorOnUnfavourableVariableAction,
       &CustomEN1997::FactorOnUnfavourableVariableAction, 2.0},
      {"γφ' (on tan φ')", &CustomEN1997::SetFactorOnShearing, static_cast<Getter>(&CustomEN1997::FactorOnShearing),
       2.0},
      {"γc'", &CustomEN1997::SetFactorOnCohesion, static_cast<Getter>(&CustomEN1997::FactorOnCohesion), 2.0},
      {"γcu", &CustomEN1997::SetFactorOnUndrainedStrength,
       static_cast<Getter>(&CustomEN1997::FactorOnUndrainedStrength), 2.0},
      {"γR;v (bearing)", &CustomEN1997::SetFactorOnBearingResistance,
       static_cast<Getter>(&CustomEN1997::FactorOnBearingResistance), 3.0},
      {"γR;h (sliding)", &CustomEN1997::SetFactorOnSlidingResistance,
       static_cast<Getter>(&CustomEN1997::FactorOnSlidingResistance), 3.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.caption);
    // A new object for each row keeps the values set for one factor away from the next.
    CustomEN1997 s("Mine", ST(1), LS(3), 1u, "");
    EXPECT_TRUE(s.IsValidFactorOnSlidingResistance(Scalar(3.0)));
    EXPECT_FALSE(s.IsValidFactorOnShearing(Scalar(2.5)));
    (s.*r.set)(Scalar(1.0));
    (s.*r.set)(Scalar(r.maximum));
    // Both ends belong to the range: 1.0 and then the maximum were accepted, and the later one is
    // stored.
    EXPECT_DOUBLE_EQ((s.*r.get)().SIValue(), r.maximum);
    // Just below, just above and far below the range; for a maximum of 2 these are 0.99, 2.01 and
    // 0.
    for (double bad : {0.99, r.maximum + 0.01, 0.0}) {
      const std::string refusal = RefusalOf([&] { (s.*r.set)(Scalar(bad)); });
      // The upper limit is printed as a whole number, while the entered value goes through
      // Error::ToText so that the expected digits are formatted by the library's own routine.
      EXPECT_EQ(refusal, std::string(r.caption) + " of 'Mine' must be >= 1 and <= " + (r.maximum == 2.0 ? "2" : "3") +
                             ". Value entered = " + Error::ToText(bad));
      EXPECT_DOUBLE_EQ((s.*r.get)().SIValue(), r.maximum);
    }
  }
}
