// The recommended partial factors of EN 1997-1 Annex A, written out from its tables.
#include "TestSupport.h"

#include <standards/EN1997.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>

#include <gtest/gtest.h>

#include <memory>

using namespace Morrowfell;
using namespace StandardsTest;

namespace {

using LS = EN1997::LimitState;
using ST = DesignStandard::StructureType;

EN1997 Make(LS ls, unsigned approach, unsigned combination) {
  return EN1997("EN", ST::SpreadFoundations, ls, approach, combination, "");
}

struct ApproachRow {
  const char* what;
  unsigned approach, combination;
  ActionRow structural, geotechnical;  // Tables A.3 (sets A1, A2)
  MaterialRow materials;               // Table A.4 (sets M1, M2)
  double bearing, sliding;             // Table A.5 (sets R1, R2, R3)
};

// Sets per design approach: DA1-1 A1+M1+R1, DA1-2 A2+M2+R1, DA1-2 for piles A2+M1, DA2 A1+M1+R2,
// DA3 A1 (structural) / A2 (geotechnical) + M2 + R3.
const ApproachRow approach_rows[] = {
    {"DA1-1", 1, 1, {1.35, 1.0, 1.5, 0.0}, {1.35, 1.0, 1.5, 0.0}, {1.0, 1.0, 1.0, 1.0}, 1.0, 1.0},
    {"DA1-2", 1, 2, {1.0, 1.0, 1.3, 0.0}, {1.0, 1.0, 1.3, 0.0}, {1.25, 1.25, 1.4, 1.4}, 1.0, 1.0},
    {"DA1-2 piles", 1, 3, {1.0, 1.0, 1.3, 0.0}, {1.0, 1.0, 1.3, 0.0}, {1.0, 1.0, 1.0, 1.0}, 1.0, 1.0},
    {"DA2", 2, 1, {1.35, 1.0, 1.5, 0.0}, {1.35, 1.0, 1.5, 0.0}, {1.0, 1.0, 1.0, 1.0}, 1.4, 1.1},
    {"DA2 (combination ignored)", 2, 2, {1.35, 1.0, 1.5, 0.0}, {1.35, 1.0, 1.5, 0.0}, {1.0, 1.0, 1.0, 1.0}, 1.4, 1.1},
    {"DA2*", 4, 1, {1.35, 1.0, 1.5, 0.0}, {1.35, 1.0, 1.5, 0.0}, {1.0, 1.0, 1.0, 1.0}, 1.4, 1.1},
    {"DA3", 3, 1, {1.35, 1.0, 1.5, 0.0}, {1.0, 1.0, 1.3, 0.0}, {1.25, 1.25, 1.4, 1.4}, 1.0, 1.0},
    {"DA3 (combination ignored)", 3, 3, {1.35, 1.0, 1.5, 0.0}, {1.0, 1.0, 1.3, 0.0}, {1.25, 1.25, 1.4, 1.4}, 1.0, 1.0},
};

}  // namespace

TEST(EN1997Factors, StrAndGeoPerDesignApproachInPersistentAndTransientSituations) {
  for (const ApproachRow& row : approach_rows) {
    for (LS ls : {LS::STR, LS::GEO}) {
      for (P p : {Situation::persistent, Situation::transient}) {
        SCOPED_TRACE(std::string(row.what) + (ls == LS::STR ? " STR" : " GEO") +
                     (p == Situation::persistent ? " persistent" : " transient"));
        const EN1997 s = Make(ls, row.approach, row.combination);
        EXPECT_ACTIONS(StructuralRow(s, p), row.structural.gu, row.structural.gf, row.structural.qu, row.structural.qf);
        EXPECT_ACTIONS(GeotechnicalRow(s, p), row.geotechnical.gu, row.geotechnical.gf, row.geotechnical.qu,
                       row.geotechnical.qf);
        EXPECT_MATERIALS(Materials(s, p), row.materials.phi, row.materials.c, row.materials.cu, row.materials.qu);
        EXPECT_DOUBLE_EQ(s.FactorOnBearingResistance(Situation(p)).SIValue(), row.bearing);
        EXPECT_DOUBLE_EQ(s.FactorOnSlidingResistance(Situation(p)).SIValue(), row.sliding);
      }
    }
  }
}

TEST(EN1997Factors, PileResistancesPerDesignApproach) {
  struct Row {
    const char* what;
    unsigned approach, combination;
    PileRow driven, bored, cfa;  // Tables A.6, A.7, A.8: base, shaft, total, shaft in tension
  };
  const PileRow r1d{1.0, 1.0, 1.0, 1.25, 0}, r1b{1.25, 1.0, 1.15, 1.25, 0}, r1c{1.1, 1.0, 1.1, 1.25, 0};
  const PileRow r2{1.1, 1.1, 1.1, 1.15, 0};
  const PileRow r3{1.0, 1.0, 1.0, 1.1, 0};
  const PileRow r4d{1.3, 1.3, 1.3, 1.6, 0}, r4b{1.6, 1.3, 1.5, 1.6, 0}, r4c{1.45, 1.3, 1.4, 1.6, 0};
  const Row rows[] = {
      {"DA1-1 (R1)", 1, 1, r1d, r1b, r1c},       {"DA1-2 (R4)", 1, 2, r4d, r4b, r4c},
      {"DA1-2 piles (R4)", 1, 3, r4d, r4b, r4c}, {"DA2 (R2)", 2, 2, r2, r2, r2},
      {"DA2* (R2)", 4, 1, r2, r2, r2},           {"DA3 (R3)", 3, 1, r3, r3, r3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const EN1997 s = Make(LS::GEO, row.approach, row.combination);
    const std::pair<PileType, PileRow> piles[] = {{DrivenPile, row.driven}, {BoredPile, row.bored}, {CFAPile, row.cfa}};
    for (const auto& [pile, e] : piles) {
      SCOPED_TRACE(pile);
      EXPECT_PILES(Piles(s, Situation::persistent, pile), e.base, e.shaft, e.total, e.tension);
    }
  }
}

TEST(EN1997Factors, OtherLimitStatesUseTheirOwnTablesWhateverTheApproach) {
  struct Row {
    LS ls;
    ActionRow actions;
    MaterialRow materials;
  };
  const Row rows[] = {
      {LS::EQU, {1.1, 0.9, 1.5, 0.0}, {1.25, 1.25, 1.4, 1.4}},  // Tables A.1, A.2
      {LS::UPL, {1.0, 0.9, 1.5, 0.0}, {1.25, 1.25, 1.4, 1.4}},  // Tables A.15, A.16
      {LS::HYD, {1.35, 0.9, 1.5, 0.0}, {1.0, 1.0, 1.0, 1.0}},   // Table A.17
      {LS::SLS, {1.0, 1.0, 1.0, 0.0}, {1.0, 1.0, 1.0, 1.0}},
  };
  for (const Row& row : rows) {
    for (unsigned approach : {1u, 2u, 3u}) {
      SCOPED_TRACE(static_cast<unsigned>(row.ls) * 10 + approach);
      const EN1997 s = Make(row.ls, approach, 1);
      EXPECT_ACTIONS(StructuralRow(s, Situation::persistent), row.actions.gu, row.actions.gf, row.actions.qu,
                     row.actions.qf);
      EXPECT_ACTIONS(GeotechnicalRow(s, Situation::transient), row.actions.gu, row.actions.gf, row.actions.qu,
                     row.actions.qf);
      EXPECT_MATERIALS(Materials(s, Situation::persistent), row.materials.phi, row.materials.c, row.materials.cu,
                       row.materials.qu);
      EXPECT_DOUBLE_EQ(s.FactorOnBearingResistance(Situation()).SIValue(), 1.0);
      EXPECT_DOUBLE_EQ(s.FactorOnSlidingResistance(Situation()).SIValue(), 1.0);
      EXPECT_PILES(Piles(s, Situation::persistent, BoredPile), 1.0, 1.0, 1.0, 1.0);
    }
  }
}

TEST(EN1997Factors, AccidentalAndSeismicSituations) {
  for (unsigned approach : {1u, 2u, 3u}) {
    for (unsigned combination : {1u, 2u}) {
      SCOPED_TRACE(approach * 10 + combination);
      const EN1997 s = Make(LS::GEO, approach, combination);
      // Accidental: 1.0 on every action, material and resistance (a favourable variable action 0).
      EXPECT_ACTIONS(StructuralRow(s, Situation::accidental), 1.0, 1.0, 1.0, 0.0);
      EXPECT_ACTIONS(GeotechnicalRow(s, Situation::accidental), 1.0, 1.0, 1.0, 0.0);
      EXPECT_MATERIALS(Materials(s, Situation::accidental), 1.0, 1.0, 1.0, 1.0);
      EXPECT_DOUBLE_EQ(s.FactorOnBearingResistance(Situation(Situation::accidental)).SIValue(), 1.0);
      EXPECT_PILES(Piles(s, Situation::accidental, DrivenPile), 1.0, 1.0, 1.0, 1.0);
      // Seismic: actions and resistances 1.0, soil parameters as EN 1998-5 recommends.
      EXPECT_ACTIONS(StructuralRow(s, Situation::seismic), 1.0, 1.0, 1.0, 0.0);
      EXPECT_MATERIALS(Materials(s, Situation::seismic), 1.25, 1.25, 1.4, 1.4);
      EXPECT_DOUBLE_EQ(s.FactorOnSlidingResistance(Situation(Situation::seismic)).SIValue(), 1.0);
      EXPECT_PILES(Piles(s, Situation::seismic, CFAPile), 1.0, 1.0, 1.0, 1.0);
    }
  }
}

TEST(EN1997Factors, AccidentalAndSeismicActionsAreOneWhenUnfavourableAndZeroWhenFavourable) {
  for (LS ls : {LS::EQU, LS::GEO, LS::HYD}) {
    const EN1997 s = Make(ls, 1, 1);
    for (P p : {Situation::persistent, Situation::transient, Situation::accidental, Situation::seismic}) {
      for (V v : {Variability::Accidental, Variability::Seismic}) {
        EXPECT_DOUBLE_EQ(Structural(s, p, v, false), 1.0);
        EXPECT_DOUBLE_EQ(Structural(s, p, v, true), 0.0);
        EXPECT_DOUBLE_EQ(Geotechnical(s, p, v, false), 1.0);
        EXPECT_DOUBLE_EQ(Geotechnical(s, p, v, true), 0.0);
      }
    }
  }
}

TEST(EN1997Factors, ArgumentsOutsideTheOptionsAreRefused) {
  const EN1997 s = Make(LS::GEO, 1, 1);
  EXPECT_THROW(Structural(s, Situation::persistent, Variability::End, false), InvalidArgument);
  EXPECT_THROW(Structural(s, Situation::end, Variability::Permanent, false), InvalidArgument);
  EXPECT_THROW(s.FactorOnShearing(Situation(Situation::end)), InvalidArgument);
  EXPECT_THROW(s.FactorOnBaseResistance(Situation(), PileType(3), true, std::any()), InvalidArgument);
}

TEST(EN1997Factors, DesignVerticalActionOfTheBearingCheck) {
  // DA1 Combination 1: vertical forces 100, 50, 0, 0 kN for the four variabilities give
  // Fd = 1.35 * 100 + 1.5 * 50 = 210 kN.
  auto permanent = std::make_shared<ForceAction>("G", "");
  permanent->SetF(Action::Force(), Action::Force(), Action::Force(100e3));
  permanent->SetVariability(Variability(Variability::Permanent));
  auto variable = std::make_shared<ForceAction>("Q", "");
  variable->SetF(Action::Force(), Action::Force(), Action::Force(50e3));
  CombinationOfActions action("C", "");
  action.AddAction(permanent);
  action.AddAction(variable);

  const EN1997 s = Make(LS::GEO, 1, 1);
  double fd = 0.0;
  for (int k = 0; k < 4; ++k)
    fd += action.VerticalForce(Variability(V(k))).SIValue() * Structural(s, Situation::persistent, V(k), false);
  EXPECT_DOUBLE_EQ(fd, 210e3);
  EXPECT_DOUBLE_EQ(action.RepresentativeVerticalForce().SIValue(), 150e3);

  // DA1 Combination 2 (A2): 1.0 * 100 + 1.3 * 50 = 165 kN.
  const EN1997 c2 = Make(LS::GEO, 1, 2);
  fd = 0.0;
  for (int k = 0; k < 4; ++k)
    fd += action.VerticalForce(Variability(V(k))).SIValue() * Structural(c2, Situation::persistent, V(k), false);
  EXPECT_DOUBLE_EQ(fd, 165e3);
}

TEST(EN1997Factors, ModelFactorIsStoredAndLimited) {
  EN1997 s = Make(LS::GEO, 1, 2);
  EXPECT_DOUBLE_EQ(s.ResistanceModelFactor().SIValue(), 1.0);
  struct Case {
    double value;
    bool accepted;
  };
  for (const Case c :
       {Case{1.0, true}, Case{1.4, true}, Case{2.0, true}, Case{0.99, false}, Case{2.01, false}, Case{-1.0, false}}) {
    EN1997 t = s;
    t.SetResistanceModelFactor(Quantity<0, 0, 0>(1.3));
    const std::string result = RefusalOf([&] { t.SetResistanceModelFactor(Quantity<0, 0, 0>(c.value)); });
    EXPECT_EQ(result == "(accepted)", c.accepted) << c.value;
    EXPECT_DOUBLE_EQ(t.ResistanceModelFactor().SIValue(), c.accepted ? c.value : 1.3) << c.value;
    EXPECT_EQ(t.IsValidResistanceModelFactor(Quantity<0, 0, 0>(c.value)), c.accepted);
  }
  EXPECT_EQ(RefusalOf([&] { s.SetResistanceModelFactor(Quantity<0, 0, 0>(2.5)); }),
            "γR;d (model factor) of 'EN' must be >= 1 and <= 2. Value entered = 2.5");
}
