/*
 * Compares the factors of ENV1997, BS8004, the custom working-stress standard and a group of
 * reported documents with tables of expected values. The table tests set up or pick a standard for
 * each row, then read its actions, soil and resistance factors in several situations, since
 * accidental and seismic ones may replace the tabulated values. Other tests cover the limits of
 * user-set factors and the choice of a design case. The last one checks that copying, assigning
 * and visiting keep the concrete class, its name and its extra state.
 */
#include "TestSupport.h"

#include <standards/ENV1997.h>
#include <standards/OtherStandards.h>
#include <standards/WorkingStressStandards.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

using namespace Morrowfell;
using namespace StandardsTest;

namespace {
using ST = DesignStandard::StructureType;
using Case = ENV1997::DesignCase;
using Scalar = DesignStandard::Scalar;
}  // namespace

TEST(ENV1997, CasesAbc) {
  // Expected factors for one design case, in persistent and transient situations.
  struct Row {
    const char* name;
    ActionRow actions;
    MaterialRow materials;
  };
  // Case A is the one with a favourable permanent factor below 1 (0.95). Case C alone lowers the
  // variable factor to 1.3 while keeping soil factors above 1. Serviceability stays last because a
  // check after the loop relies on it.
  const Row rows[] = {
      {"Case A", {1.0, 0.95, 1.5, 0.0}, {1.1, 1.3, 1.2, 1.2}},
      {"Case B", {1.35, 1.0, 1.5, 0.0}, {1.0, 1.0, 1.0, 1.0}},
      {"Case C", {1.0, 1.0, 1.3, 0.0}, {1.25, 1.6, 1.4, 1.4}},
      {"Serviceability", {1.0, 1.0, 1.0, 0.0}, {1.0, 1.0, 1.0, 1.0}},
  };
  // One object passes through all four cases, so choosing a case must replace the complete set of
  // factors and leave nothing from the case before.
  ENV1997 s("ENV", ST(1), Case(3), "");
  EXPECT_EQ(s.DesignCaseName(), "Case C");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    s.SetDesignCaseByName(r.name);
    EXPECT_EQ(s.DesignCaseName(), r.name);
    for (P p : {Situation::persistent, Situation::transient}) {
      EXPECT_ACTIONS(StructuralRow(s, p), r.actions.gu, r.actions.gf, r.actions.qu, r.actions.qf);
      EXPECT_ACTIONS(GeotechnicalRow(s, p), r.actions.gu, r.actions.gf, r.actions.qu, r.actions.qf);
      EXPECT_MATERIALS(Materials(s, p), r.materials.phi, r.materials.c, r.materials.cu, r.materials.qu);
    }
    EXPECT_ACTIONS(StructuralRow(s, Situation::accidental), 1.0, 1.0, 1.0, 0.0);
    EXPECT_MATERIALS(Materials(s, Situation::accidental), 1.0, 1.0, 1.0, 1.0);
    EXPECT_ACTIONS(StructuralRow(s, Situation::seismic), 1.0, 1.0, 1.0, 0.0);
    // Seismic soil factors do not depend on the case: cohesion falls from 1.6 to 1.25 in Case C
    // and rises from 1.0 to 1.25 under Serviceability.
    EXPECT_MATERIALS(Materials(s, Situation::seismic), 1.25, 1.25, 1.4, 1.4);
    EXPECT_DOUBLE_EQ(s.ResistanceModelFactor().SIValue(), 1.0);
    EXPECT_DOUBLE_EQ(s.FactorOnBearingResistance(Situation()).SIValue(), 1.0);
  }
  EXPECT_EQ(RefusalOf([&] { s.SetDesignCaseByName("Case D"); }), "'Case D' is not an option of 'ENV'");
  // The refused name leaves the case of the last table row in place.
  EXPECT_EQ(s.GetDesignCase(), Case::Serviceability);
  // Cases run from 1 to 4, so 0 and 5 are the nearest values outside. A wrong structure type
  // raises InvalidArgument, as it does for EN1997.
  EXPECT_THROW(s.SetDesignCase(Case(0)), Error);
  EXPECT_THROW(ENV1997("ENV", ST(1), Case(5), ""), Error);
  EXPECT_THROW(ENV1997("ENV", ST(9), Case(1), ""), InvalidArgument);
}

TEST(ENV1997, PileFactors) {
  const ENV1997 s("ENV", ST(2), Case::C, "");
  // The order is base, shaft, total, tension. Pile type changes base and total only: 1.3 and 1.3
  // for driven, 1.6 and 1.5 for bored, with CFA between them at 1.45 and 1.4.
  EXPECT_PILES(Piles(s, Situation::persistent, DrivenPile), 1.3, 1.3, 1.3, 1.6);
  EXPECT_PILES(Piles(s, Situation::persistent, BoredPile), 1.6, 1.3, 1.5, 1.6);
  EXPECT_PILES(Piles(s, Situation::transient, CFAPile), 1.45, 1.3, 1.4, 1.6);
  EXPECT_PILES(Piles(s, Situation::accidental, BoredPile), 1.0, 1.0, 1.0, 1.0);
  const ENV1997 sls("ENV", ST(2), Case::Serviceability, "");
  EXPECT_PILES(Piles(sls, Situation::persistent, BoredPile), 1.0, 1.0, 1.0, 1.0);
}

TEST(BS8004, GlobalFactorsOfSafetyWhateverTheArguments) {
  BS8004 s("BS", "");
  // Situation, pile type, flags and the std::any argument, whether empty or holding true, must not
  // matter. Even an accidental situation keeps 3.0, 1.5 and 2.5, where the EN 1997 family falls
  // back to 1.0.
  for (P p : {Situation::persistent, Situation::accidental, Situation::seismic}) {
    for (PileType pile : {DrivenPile, BoredPile, CFAPile}) {
      const Situation situation(p);
      EXPECT_DOUBLE_EQ(s.FactorOnBaseResistance(situation, pile, true, std::any()).SIValue(), 3.0);
      EXPECT_DOUBLE_EQ(s.FactorOnShaftResistance(situation, pile, false, true, std::any()).SIValue(), 1.5);
      EXPECT_DOUBLE_EQ(s.FactorOnTotalResistance(situation, pile, true, std::any(true)).SIValue(), 2.5);
    }
  }
  EXPECT_DOUBLE_EQ(s.FactorOnBearingResistance(Situation()).SIValue(), 3.0);
  EXPECT_DOUBLE_EQ(s.FactorOnSlidingResistance(Situation()).SIValue(), 1.5);
  // A working-stress code: actions and soil parameters are not factored.
  EXPECT_ACTIONS(StructuralRow(s, Situation::persistent), 1.0, 1.0, 1.0, 0.0);
  EXPECT_MATERIALS(Materials(s, Situation::persistent), 1.0, 1.0, 1.0, 1.0);
  EXPECT_DOUBLE_EQ(s.ResistanceModelFactor().SIValue(), 1.0);
}

TEST(BS8004, ResistanceFactorLimits) {
  BS8004 s("BS", "");
  // 5.0 and 1.0 are the two ends of the permitted range and must both be accepted.
  s.SetFactorOnBaseResistance(Scalar(5.0));
  s.SetFactorOnShaftResistance(Scalar(1.0));
  s.SetFactorOnTotalResistance(Scalar(2.0));
  const Situation situation;
  EXPECT_DOUBLE_EQ(s.FactorOnBaseResistance(situation, BoredPile, true, std::any()).SIValue(), 5.0);
  EXPECT_DOUBLE_EQ(s.FactorOnShaftResistance(situation, BoredPile, false, true, std::any()).SIValue(), 1.0);
  // Each message carries the label of its own factor, so a setter that checks under another
  // factor's name is caught. Whole numbers print without decimals, as -2 does.
  EXPECT_EQ(RefusalOf([&] { s.SetFactorOnBaseResistance(Scalar(5.5)); }),
            "γb (pile base) of 'BS' must be >= 1 and <= 5. Value entered = 5.5");
  EXPECT_EQ(RefusalOf([&] { s.SetFactorOnShaftResistance(Scalar(0.5)); }),
            "γs (pile shaft) of 'BS' must be >= 1 and <= 5. Value entered = 0.5");
  EXPECT_EQ(RefusalOf([&] { s.SetFactorOnTotalResistance(Scalar(-2)); }),
            "γt (pile, total) of 'BS' must be >= 1 and <= 5. Value entered = -2");
  // The refused 5.5 and -2 must not have replaced the earlier 5.0 and 2.0.
  EXPECT_DOUBLE_EQ(s.FactorOnBaseResistance(situation, BoredPile, true, std::any()).SIValue(), 5.0);
  EXPECT_DOUBLE_EQ(s.FactorOnTotalResistance(situation, BoredPile, true, std::any()).SIValue(), 2.0);
  // The predicates have to agree with the setters: 1.0 is inside, 5.01 and 0.0 are outside.
  EXPECT_TRUE(s.IsValidFactorOnBaseResistance(Scalar(1.0)));
  EXPECT_FALSE(s.IsValidFactorOnShaftResistance(Scalar(5.01)));
  EXPECT_FALSE(s.IsValidFactorOnTotalResistance(Scalar(0.0)));

  // Covers copying and swapping together: the 5.0 travels from s through copy into other, while
  // copy receives the untouched 3.0.
  BS8004 copy(s);
  BS8004 other("Other", "");
  other.Swap(copy);
  EXPECT_DOUBLE_EQ(other.FactorOnBaseResistance(situation, BoredPile, true, std::any()).SIValue(), 5.0);
  EXPECT_DOUBLE_EQ(copy.FactorOnBaseResistance(situation, BoredPile, true, std::any()).SIValue(), 3.0);
}

TEST(CustomWorkingStress, EveryFactorIsOne) {
  const CustomWorkingStressDesignStandard s("WS", "");
  // No situation makes a difference. The one value that is not 1.0 is the favourable variable
  // action, which counts as 0.0 here too.
  for (P p : {Situation::persistent, Situation::transient, Situation::accidental, Situation::seismic}) {
    EXPECT_ACTIONS(StructuralRow(s, p), 1.0, 1.0, 1.0, 0.0);
    EXPECT_ACTIONS(GeotechnicalRow(s, p), 1.0, 1.0, 1.0, 0.0);
    EXPECT_MATERIALS(Materials(s, p), 1.0, 1.0, 1.0, 1.0);
    EXPECT_PILES(Piles(s, p, DrivenPile), 1.0, 1.0, 1.0, 1.0);
  }
  EXPECT_DOUBLE_EQ(s.ResistanceModelFactor().SIValue(), 1.0);
}

TEST(ReportedStandards, FixedFactorsOfEachDocument) {
  // What one document must report: its identity, then the factors for persistent and transient
  // situations. The shared pointer lets a single table hold objects of different classes.
  struct Row {
    std::shared_ptr<DesignStandard> s;
    const char* type;
    unsigned year;
    ActionRow actions;
    MaterialRow materials;
    double bearing, sliding, base, shaft, total;
  };
  // The rows fall into two groups. CP 2, the Piling Handbook and API RP 2A leave the soil at 1 and
  // put the margin on the resistances; the others factor the soil strength and keep resistances at
  // 1. Only CIRIA C580 also factors an action, the variable one at 1.3.
  const Row rows[] = {
      {std::make_shared<CP2>("s", ""), "CP 2", 1951, {1, 1, 1, 0}, {1, 1, 1, 1}, 2.0, 1.5, 2.0, 2.0, 2.0},
      {std::make_shared<PilingHandbook>("s", ""),
       "Piling Handbook",
       1997,
       {1, 1, 1, 0},
       {1, 1, 1, 1},
       2.0,
       1.5,
       2.0,
       2.0,
       2.0},
      {std::make_shared<CIRIA104>("s", ""), "CIRIA 104", 1984, {1, 1, 1, 0}, {1.2, 1.2, 1.5, 1.5}, 1, 1, 1, 1, 1},
      {std::make_shared<Geoguide1>("s", ""), "Geoguide 1", 1993, {1, 1, 1, 0}, {1.2, 1.2, 2.0, 2.0}, 1, 1, 1, 1, 1},
      {std::make_shared<BS8002>("s", ""), "BS 8002", 1994, {1, 1, 1, 0}, {1.2, 1.2, 1.5, 1.5}, 1, 1, 1, 1, 1},
      {std::make_shared<CIRIAC580>("s", ""), "CIRIA C580", 2003, {1, 1, 1.3, 0}, {1.25, 1.25, 1.4, 1.4}, 1, 1, 1, 1, 1},
      {std::make_shared<APIRP2A>("s", ""), "API RP 2A", 2000, {1, 1, 1, 0}, {1, 1, 1, 1}, 2.0, 2.0, 2.0, 2.0, 2.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    const DesignStandard& s = *r.s;
    EXPECT_EQ(s.Type(), r.type);
    EXPECT_EQ(s.DescriptiveNumber(), r.year);
    EXPECT_FALSE(s.DescriptiveText1().empty());
    EXPECT_FALSE(s.DescriptiveText2().empty());
    EXPECT_ACTIONS(StructuralRow(s, Situation::persistent), r.actions.gu, r.actions.gf, r.actions.qu, r.actions.qf);
    EXPECT_MATERIALS(Materials(s, Situation::transient), r.materials.phi, r.materials.c, r.materials.cu,
                     r.materials.qu);
    EXPECT_DOUBLE_EQ(s.FactorOnBearingResistance(Situation()).SIValue(), r.bearing);
    EXPECT_DOUBLE_EQ(s.FactorOnSlidingResistance(Situation()).SIValue(), r.sliding);
    // The shaft value is passed twice because shaft resistance in tension is expected to have the
    // same factor as in compression.
    EXPECT_PILES(Piles(s, Situation::persistent, BoredPile), r.base, r.shaft, r.total, r.shaft);
    // Accidental: 1.0 everywhere; seismic: actions and resistances 1.0, soil factors kept.
    EXPECT_ACTIONS(StructuralRow(s, Situation::accidental), 1.0, 1.0, 1.0, 0.0);
    EXPECT_MATERIALS(Materials(s, Situation::accidental), 1.0, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(s.FactorOnBearingResistance(Situation(Situation::accidental)).SIValue(), 1.0);
    // For CIRIA C580 this means 1.3 on variable actions becomes 1.0 while 1.25 on the soil stays;
    // for API RP 2A the pile factors drop from 2.0 to 1.0.
    EXPECT_ACTIONS(StructuralRow(s, Situation::seismic), 1.0, 1.0, 1.0, 0.0);
    EXPECT_MATERIALS(Materials(s, Situation::seismic), r.materials.phi, r.materials.c, r.materials.cu, r.materials.qu);
    EXPECT_PILES(Piles(s, Situation::seismic, DrivenPile), 1.0, 1.0, 1.0, 1.0);
  }
}

TEST(ReportedStandards, BS8002DesignCase) {
  // A new object starts at case 1. The names map to 1 "Design case", 2 "Worst credible" and 3
  // "Most probable".
  BS8002 s("BS", "");
  EXPECT_EQ(s.DesignCase(), 1u);
  EXPECT_EQ(s.DesignCaseName(), "Design case");
  s.SetDesignCaseByName("Most probable");
  EXPECT_EQ(s.DesignCase(), 3u);
  s.SetDesignCase(2);
  EXPECT_EQ(s.DesignCaseName(), "Worst credible");
  EXPECT_EQ(RefusalOf([&] { s.SetDesignCaseByName("Best"); }), "'Best' is not an option of 'BS'");
  EXPECT_THROW(s.SetDesignCase(4), Error);
  // Neither the unknown name nor the number 4 may disturb the earlier choice.
  EXPECT_EQ(s.DesignCase(), 2u);
  BS8002 copy(s);
  EXPECT_EQ(copy.DesignCase(), 2u);
}

// The reported documents share their copying and visiting: each must keep its own class and table.
TEST(ReportedStandards, CopiesAndVisitsKeepTheirOwnDocument) {
  const CP2 cp("Old code", "");
  // The clone is reached through Item, so its class, name and factors show whether the shared code
  // built a real CP2.
  std::unique_ptr<Item> clone(cp.Clone());
  EXPECT_EQ(typeid(*clone), typeid(CP2));
  const auto& cloned = dynamic_cast<const DesignStandard&>(*clone);
  EXPECT_EQ(cloned.Name(), "Old code");
  EXPECT_EQ(cloned.Type(), "CP 2");
  EXPECT_DOUBLE_EQ(cloned.FactorOnSlidingResistance(Situation()).SIValue(), 1.5);

  APIRP2A api("Offshore", "");
  // Sharing an implementation does not make the documents interchangeable: copying a CP2 into an
  // APIRP2A fails, and the target keeps its name, type and factor of 2.0.
  EXPECT_THROW(api.Copy(cp), std::bad_cast);
  EXPECT_EQ(api.Name(), "Offshore");
  EXPECT_EQ(api.Type(), "API RP 2A");
  EXPECT_DOUBLE_EQ(api.FactorOnSlidingResistance(Situation()).SIValue(), 2.0);
  APIRP2A other("Other", "");
  other = api;
  EXPECT_EQ(other.Name(), "Offshore");

  BS8002 bs("BS", "");
  // BS8002 holds a design case on top of the common data. 3 is not the starting value, so
  // assignment or Copy would be caught if it carried only the name.
  bs.SetDesignCase(3);
  BS8002 assigned("A", "");
  assigned = bs;
  BS8002 viaItem("V", "");
  viaItem.Copy(bs);
  for (const BS8002* s : {&assigned, &viaItem}) {
    EXPECT_EQ(s->Name(), "BS");
    EXPECT_EQ(s->DesignCase(), 3u);
    EXPECT_DOUBLE_EQ(s->FactorOnShearing(Situation()).SIValue(), 1.2);
  }

  // Accepts two concrete classes, one const and one not, plus the const base. Returning 1 ends the
  // visit at the first match, so last names the overload that was tried first.
  struct Recorder : Visitor<const CP2, int>, Visitor<Geoguide1, int>, Visitor<const DesignStandard, int> {
    std::string last;
    int Visit(const CP2&) override {
      last = "const CP2";
      return 1;
    }
    int Visit(Geoguide1&) override {
      last = "Geoguide1";
      return 1;
    }
    int Visit(const DesignStandard&) override {
      last = "const DesignStandard";
      return 1;
    }
  } r;
  EXPECT_EQ(cp.Accept(r), 1);
  EXPECT_EQ(r.last, "const CP2");
  Geoguide1 guide("G", "");
  EXPECT_EQ(guide.Accept(r), 1);
  EXPECT_EQ(r.last, "Geoguide1");
  // There is no overload for APIRP2A, so the visit falls back to the base. The cast makes the
  // object const to match the const DesignStandard visitor.
  EXPECT_EQ(static_cast<const APIRP2A&>(api).Accept(r), 1);
  EXPECT_EQ(r.last, "const DesignStandard");
}
