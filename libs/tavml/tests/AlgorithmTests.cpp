// Round trips of sections, algorithms, interfaces, earth-pressure coefficients and design standards.

#include <gtest/gtest.h>

#include <tavml/AlgorithmXML.h>
#include <tavml/DesignStandardXML.h>
#include <tavml/InterfaceXML.h>
#include <tavml/MouldedSectionXML.h>
#include <tavml/TilvernXML.h>

#include "Support.h"

using namespace TavMLTest;

namespace {

template <class T>
std::shared_ptr<T> Find(const std::shared_ptr<BaseDocument>& document, const std::string& name) {
  auto item = std::dynamic_pointer_cast<T>(document->FindItem(name));
  EXPECT_TRUE(item) << name;
  return item;
}

using Length = Quantity<0, 1, 0>;
using Stress = Quantity<1, -1, -2>;
using Scalar = Quantity<0, 0, 0>;

}  // namespace

TEST(Sections, RoundTrip) {
  auto circle = std::make_shared<CircularSection>("Circle", "");
  circle->SetDiameter(Length(0.45));
  auto rectangle = std::make_shared<RectangularSection>("Rectangle", "r");
  rectangle->SetBreadth(Length(0.3));
  rectangle->SetDepth(Length(0.6));
  auto custom = std::make_shared<CustomSection>("Custom", "");
  custom->SetCircumference(Length(1.7));
  custom->SetArea(Quantity<0, 2, 0>(0.1));
  custom->SetSectionModulus(Quantity<0, 3, 0>(1e-3));
  custom->SetMomentOfInertia(Quantity<0, 4, 0>(2.5e-4));
  const auto document = ReadItems(WriteItems({circle, rectangle, custom}));
  EXPECT_EQ(Find<CircularSection>(document, "Circle")->Diameter(), circle->Diameter());
  const auto r = Find<RectangularSection>(document, "Rectangle");
  EXPECT_EQ(r->Notes(), "r");
  EXPECT_EQ(r->Breadth(), rectangle->Breadth());
  EXPECT_EQ(r->Depth(), rectangle->Depth());
  const auto c = Find<CustomSection>(document, "Custom");
  EXPECT_EQ(c->Circumference(), custom->Circumference());
  EXPECT_EQ(c->Area(), custom->Area());
  EXPECT_EQ(c->SectionModulus(), custom->SectionModulus());
  EXPECT_EQ(c->MomentOfInertia(), custom->MomentOfInertia());
}

TEST(Algorithms, CustomValuesSurviveAnOptionOtherThanCustom) {
  // Setting a custom value selects the custom option; the stored option is set last.
  auto alpha = std::make_shared<AlphaAlgorithm>("Alpha", 1, "");
  alpha->SetCustomAlpha(Scalar(0.45));
  alpha->SetOption(2);
  auto beta = std::make_shared<BetaAlgorithm>("Beta", 1, "");
  beta->SetCustomBeta(Scalar(0.3));
  auto lateral = std::make_shared<LateralEarthPressureCoefficient>("Lateral", 1, "");
  lateral->SetCustomKc(Scalar(0.8));
  lateral->SetCustomKt(Scalar(0.7));
  lateral->SetOption(1);
  auto wall = std::make_shared<WallFriction>("Wall", 1, false, "w");
  wall->SetCustomAngleOfFriction(Angle(22.5));
  wall->SetOption(1);
  auto bearing = std::make_shared<BearingCapacityAlgorithm>("Bearing", 8, "");
  bearing->SetCustomNq(Scalar(33.3));
  bearing->SetCustomNy(Scalar(0.1));
  bearing->SetCustomNc(Scalar(46.12));
  bearing->SetOption(8);
  auto shrinkage = std::make_shared<Shrinkage>("Shrinkage", 1, "");
  shrinkage->SetCustomDepth(Length(1.25));

  const auto document = ReadItems(WriteItems({alpha, beta, lateral, wall, bearing, shrinkage}));
  const auto a = Find<AlphaAlgorithm>(document, "Alpha");
  EXPECT_EQ(a->Option(), 2u);
  EXPECT_EQ(a->CustomAlpha(), alpha->CustomAlpha());
  const auto b = Find<BetaAlgorithm>(document, "Beta");
  EXPECT_EQ(b->Option(), beta->Option());
  EXPECT_EQ(b->CustomBeta(), beta->CustomBeta());
  const auto l = Find<LateralEarthPressureCoefficient>(document, "Lateral");
  EXPECT_EQ(l->Option(), 1u);
  EXPECT_EQ(l->CustomKc(), lateral->CustomKc());
  EXPECT_EQ(l->CustomKt(), lateral->CustomKt());
  const auto w = Find<WallFriction>(document, "Wall");
  EXPECT_EQ(w->Notes(), "w");
  EXPECT_EQ(w->Option(), 1u);
  EXPECT_FALSE(w->IsLimitedToAngleOfShearing());
  EXPECT_EQ(w->CustomAngleOfFriction().Radians(), wall->CustomAngleOfFriction().Radians());
  const auto n = Find<BearingCapacityAlgorithm>(document, "Bearing");
  EXPECT_EQ(n->Option(), 8u);
  EXPECT_EQ(n->CustomNq(), bearing->CustomNq());
  EXPECT_EQ(n->CustomNy(), bearing->CustomNy());
  EXPECT_EQ(n->CustomNc(), bearing->CustomNc());
  const auto s = Find<Shrinkage>(document, "Shrinkage");
  EXPECT_EQ(s->Option(), shrinkage->Option());
  EXPECT_EQ(s->CustomDepth(), shrinkage->CustomDepth());
}

TEST(Interfaces, RoundTripThroughTheAddedWriter) {
  auto ec7 = std::make_shared<Eurocode7Interface>("EC7", "e");
  auto ratios = std::make_shared<CustomInterfaceRatios>("Ratios", "");
  ratios->SetFrictionRatio(Scalar(0.67));
  ratios->SetAdhesionRatio(Scalar(0.5));
  ratios->SetUndrainedAdhesionRatio(Scalar(0.45));
  ratios->SetFrictionLimit(Angle(30.5));
  ratios->SetAdhesionLimit(Stress(12500));
  ratios->SetUndrainedAdhesionLimit(Stress(1e5));
  auto values = std::make_shared<CustomInterfaceValues>("Values", "");
  values->SetFriction(Angle(20));
  values->SetAdhesion(Stress(0.1));
  values->SetUndrainedAdhesion(Stress(25000));
  const auto document = ReadItems(WriteItems({ec7, ratios, values}));
  EXPECT_EQ(Find<Eurocode7Interface>(document, "EC7")->Notes(), "e");
  const auto r = Find<CustomInterfaceRatios>(document, "Ratios");
  EXPECT_EQ(r->FrictionRatio(), ratios->FrictionRatio());
  EXPECT_EQ(r->AdhesionRatio(), ratios->AdhesionRatio());
  EXPECT_EQ(r->UndrainedAdhesionRatio(), ratios->UndrainedAdhesionRatio());
  EXPECT_EQ(r->FrictionLimit().Radians(), ratios->FrictionLimit().Radians());
  EXPECT_EQ(r->AdhesionLimit(), ratios->AdhesionLimit());
  EXPECT_EQ(r->UndrainedAdhesionLimit(), ratios->UndrainedAdhesionLimit());
  const auto v = Find<CustomInterfaceValues>(document, "Values");
  EXPECT_EQ(v->Friction().Radians(), values->Friction().Radians());
  EXPECT_EQ(v->Adhesion(), values->Adhesion());
  EXPECT_EQ(v->UndrainedAdhesion(), values->UndrainedAdhesion());
}

TEST(EarthPressureCoefficients, RoundTripThroughTheAddedWriter) {
  auto active = std::make_shared<ActiveCoefficients>("Active", "");
  active->SetCustomKa(Scalar(0.33));
  active->SetCustomKac(Scalar(1.15));
  active->SetOption(1);
  auto passive = std::make_shared<PassiveCoefficients>("Passive", "p");
  passive->SetCustomKp(Scalar(3.5));
  passive->SetCustomKpc(Scalar(3.75));
  auto atRest = std::make_shared<AtRestCoefficients>("AtRest", "");
  atRest->SetCustomK0(Scalar(0.55));
  atRest->SetOption(1);
  const auto document = ReadItems(WriteItems({active, passive, atRest}));
  const auto a = Find<ActiveCoefficients>(document, "Active");
  EXPECT_EQ(a->Option(), 1u);
  EXPECT_EQ(a->CustomKa(), active->CustomKa());
  EXPECT_EQ(a->CustomKac(), active->CustomKac());
  const auto p = Find<PassiveCoefficients>(document, "Passive");
  EXPECT_EQ(p->Notes(), "p");
  EXPECT_EQ(p->Option(), passive->Option());
  EXPECT_EQ(p->CustomKp(), passive->CustomKp());
  EXPECT_EQ(p->CustomKpc(), passive->CustomKpc());
  const auto r = Find<AtRestCoefficients>(document, "AtRest");
  EXPECT_EQ(r->Option(), 1u);
  EXPECT_EQ(r->CustomK0(), atRest->CustomK0());
}

TEST(DesignStandards, RoundTrip) {
  using Structure = DesignStandard::StructureType;
  using LimitState = EN1997::LimitState;
  auto bs8004 = std::make_shared<BS8004>("BS8004", "");
  bs8004->SetFactorOnBaseResistance(Scalar(2.75));
  bs8004->SetFactorOnShaftResistance(Scalar(1.25));
  bs8004->SetFactorOnTotalResistance(Scalar(4.5));
  auto working = std::make_shared<CustomWorkingStressDesignStandard>("Working", "w");
  auto env = std::make_shared<ENV1997>("ENV", Structure::Piles, ENV1997::DesignCase::B, "");
  auto en = std::make_shared<EN1997>("EN", Structure::SpreadFoundations, LimitState::STR, 1u, 1u, "");
  en->SetResistanceModelFactor(Scalar(1.4));
  auto bsen = std::make_shared<BSEN1997>("BSEN", Structure::Piles, LimitState::GEO, 1u,
                                         BSEN1997::PileTesting::StaticLoadTest, "");
  bsen->SetResistanceModelFactor(Scalar(1.35));  // a stored factor other than the testing's
  auto isen = std::make_shared<ISEN1997>("ISEN", Structure::SpreadFoundations, LimitState::GEO, 2u, "");
  isen->SetDesignApproach(3);
  auto custom = std::make_shared<CustomEN1997>("Custom", Structure::SpreadFoundations, LimitState::GEO, 2u, "");
  custom->SetFactorOnUnfavourablePermanentAction(Scalar(1.35));
  custom->SetFactorOnUnfavourableVariableAction(Scalar(1.5));
  custom->SetFactorOnShearing(Scalar(1.25));
  custom->SetFactorOnCohesion(Scalar(1.3));
  custom->SetFactorOnUndrainedStrength(Scalar(1.4));
  custom->SetFactorOnBearingResistance(Scalar(2.5));
  custom->SetFactorOnSlidingResistance(Scalar(1.1));

  const auto document = ReadItems(WriteItems({bs8004, working, env, en, bsen, isen, custom}));
  ASSERT_EQ(document->Items().size(), 7u);
  const Situation persistent;
  const auto b = Find<BS8004>(document, "BS8004");
  EXPECT_EQ(b->FactorOnBaseResistance(persistent, BoredPile, true, {}), Scalar(2.75));
  EXPECT_EQ(b->FactorOnShaftResistance(persistent, BoredPile, true, false, {}), Scalar(1.25));
  EXPECT_EQ(b->FactorOnTotalResistance(persistent, BoredPile, true, {}), Scalar(4.5));
  EXPECT_EQ(Find<CustomWorkingStressDesignStandard>(document, "Working")->Notes(), "w");
  const auto v = Find<ENV1997>(document, "ENV");
  EXPECT_EQ(v->GetStructureType(), Structure::Piles);
  EXPECT_EQ(v->GetDesignCase(), ENV1997::DesignCase::B);
  const auto e = Find<EN1997>(document, "EN");
  EXPECT_EQ(e->GetLimitState(), LimitState::STR);
  EXPECT_EQ(e->DesignApproach(), 1u);
  EXPECT_EQ(e->Combination(), 1u);
  EXPECT_EQ(e->ResistanceModelFactor(), Scalar(1.4));
  const auto s = Find<BSEN1997>(document, "BSEN");
  EXPECT_EQ(s->GetStructureType(), Structure::Piles);
  EXPECT_EQ(s->GetPileTesting(), BSEN1997::PileTesting::StaticLoadTest);
  EXPECT_EQ(s->Combination(), 1u);
  EXPECT_EQ(s->ResistanceModelFactor(), Scalar(1.35));
  const auto i = Find<ISEN1997>(document, "ISEN");
  EXPECT_EQ(i->DesignApproach(), 3u);
  EXPECT_EQ(i->Combination(), isen->Combination());
  const auto c = Find<CustomEN1997>(document, "Custom");
  EXPECT_EQ(c->FactorOnUnfavourablePermanentAction(), Scalar(1.35));
  EXPECT_EQ(c->FactorOnUnfavourableVariableAction(), Scalar(1.5));
  EXPECT_EQ(c->FactorOnShearing(), Scalar(1.25));
  EXPECT_EQ(c->FactorOnCohesion(), Scalar(1.3));
  EXPECT_EQ(c->FactorOnUndrainedStrength(), Scalar(1.4));
  EXPECT_EQ(c->FactorOnBearingResistance(), Scalar(2.5));
  EXPECT_EQ(c->FactorOnSlidingResistance(), Scalar(1.1));
}
