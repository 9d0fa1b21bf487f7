// Earth pressure coefficients against values worked by hand from the published formulas.

#include <tilvern/Tilvern.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

namespace Morrowfell {
namespace {

using Scalar = Algorithm::Scalar;

struct Case {
  double phi, delta, beta, k;
};

TEST(ActiveCoefficients, RankineAndCoulombByAngleWallFrictionAndSlope) {
  const ActiveCoefficients rankine("a", 1, "");
  const ActiveCoefficients coulomb("a", 2, "");
  const Case rankine_cases[] = {
      {0, 0, 0, 1.0},        {20, 0, 0, 0.490291},  {30, 0, 0, 0.333333},
      {40, 0, 0, 0.217443},  {30, 20, 0, 0.333333},  // δ plays no part
      {30, 0, 20, 0.414205},  // cosβ(cosβ − √(cos²β − cos²φ))/(cosβ + √(cos²β − cos²φ))
  };
  for (const Case& c : rankine_cases) {
    EXPECT_NEAR(rankine.Ka(Angle(c.phi), Angle(c.delta), Angle(c.beta)).Value(), c.k, 1e-6)
        << "Rankine φ " << c.phi << " δ " << c.delta << " β " << c.beta;
  }
  const Case coulomb_cases[] = {
      {30, 0, 0, 0.333333},   // no wall friction: Rankine's value
      {30, 20, 0, 0.297314},  // cos²φ/(cosδ[1 + √(sin(φ + δ)sinφ/cosδ)]²)
      {30, 20, 10, 0.340022},
      {35, 20, 0, 0.245031},
  };
  for (const Case& c : coulomb_cases) {
    EXPECT_NEAR(coulomb.Ka(Angle(c.phi), Angle(c.delta), Angle(c.beta)).Value(), c.k, 1e-6)
        << "Coulomb φ " << c.phi << " δ " << c.delta << " β " << c.beta;
  }
}

TEST(PassiveCoefficients, RankineAndCoulombWithWallFrictionLimitedToHalfPhi) {
  const PassiveCoefficients rankine("p", 1, "");
  const PassiveCoefficients coulomb("p", 2, "");
  const Case rankine_cases[] = {
      {0, 0, 0, 1.0}, {20, 0, 0, 2.039607}, {30, 0, 0, 3.0}, {40, 0, 0, 4.598910}, {30, 0, 20, 2.131847},
  };
  for (const Case& c : rankine_cases) {
    EXPECT_NEAR(rankine.Kp(Angle(c.phi), Angle(c.delta), Angle(c.beta)).Value(), c.k, 1e-6)
        << "Rankine φ " << c.phi << " β " << c.beta;
  }
  const Case coulomb_cases[] = {
      {30, 0, 0, 3.0},        {30, 15, 0, 4.976500},  // cos²φ/(cosδ[1 − √(sin(φ + δ)sinφ/cosδ)]²)
      {30, 25, 0, 4.976500},                          // δ taken as φ/2 = 15°
      {30, 15, 10, 8.144687},                         // ground rising in front of the wall
      {40, 20, 0, 11.771499},
  };
  for (const Case& c : coulomb_cases) {
    EXPECT_NEAR(coulomb.Kp(Angle(c.phi), Angle(c.delta), Angle(c.beta)).Value(), c.k, 1e-6)
        << "Coulomb φ " << c.phi << " δ " << c.delta << " β " << c.beta;
  }
}

TEST(LimitingCoefficients, CohesionTermsTwoRootKTimesOnePlusAdhesionRatio) {
  const ActiveCoefficients active("a", 1, "");
  const PassiveCoefficients passive("p", 1, "");
  EXPECT_NEAR(active.Kac(Angle(30), Angle(0), Scalar(0.0)).Value(), 1.154701, 1e-6);   // 2√(1/3)
  EXPECT_NEAR(active.Kac(Angle(30), Angle(0), Scalar(0.5)).Value(), 1.414214, 1e-6);   // 2√(1/3·1.5)
  EXPECT_NEAR(passive.Kpc(Angle(30), Angle(0), Scalar(0.0)).Value(), 3.464102, 1e-6);  // 2√3
  EXPECT_NEAR(passive.Kpc(Angle(30), Angle(0), Scalar(0.5)).Value(), 4.242641, 1e-6);  // 2√4.5
  const ActiveCoefficients coulomb("a", 2, "");
  EXPECT_NEAR(coulomb.Kac(Angle(30), Angle(20), Scalar(0.5)).Value(), 1.335621, 1e-6);  // 2√(0.297314·1.5)
  EXPECT_THROW(active.Kac(Angle(30), Angle(0), Scalar(-0.1)), Algorithm::DomainError);
}

TEST(AtRestCoefficients, JakyAndMayneKulhawy) {
  const AtRestCoefficients jaky("k", 1, "");
  const AtRestCoefficients mayne("k", 2, "");
  EXPECT_NEAR(jaky.K0(Angle(30)).Value(), 0.5, 1e-12);
  EXPECT_NEAR(jaky.K0(Angle(0)).Value(), 1.0, 1e-12);
  EXPECT_NEAR(jaky.K0(Angle(40), Scalar(4.0)).Value(), 0.357212, 1e-6);  // OCR ignored
  EXPECT_NEAR(mayne.K0(Angle(30), Scalar(1.0)).Value(), 0.5, 1e-12);
  EXPECT_NEAR(mayne.K0(Angle(30), Scalar(4.0)).Value(), 1.0, 1e-12);  // 0.5·4^0.5
  EXPECT_NEAR(mayne.K0(Angle(35), Scalar(2.0)).Value(), 0.634607, 1e-6);
  EXPECT_THROW(mayne.K0(Angle(30), Scalar(0.5)), Algorithm::DomainError);
}

TEST(LimitingCoefficients, InputsOutsideTheMethodsDomainAreRefused) {
  const ActiveCoefficients active("Retained clay", 2, "");
  try {
    active.Ka(Angle(30), Angle(35));  // δ > φ'
    ADD_FAILURE();
  } catch (const Algorithm::DomainError& e) {
    EXPECT_STREQ(e.what(), "Earth pressure coefficients of 'Retained clay' are not defined for 35°");
  }
  EXPECT_THROW(active.Ka(Angle(55)), Algorithm::DomainError);
  EXPECT_THROW(active.Ka(Angle(30), Angle(0), Angle(31)), Algorithm::DomainError);
  EXPECT_THROW(active.Ka(Angle(30), Angle(-1)), Algorithm::DomainError);
  EXPECT_THROW(PassiveCoefficients("p", 1, "").Kp(Angle(-5)), Algorithm::DomainError);
  EXPECT_THROW(AtRestCoefficients("k", 1, "").K0(Angle(51)), Algorithm::DomainError);
  // Steep ground in front of a rough wall: Coulomb's passive formula no longer applies.
  EXPECT_THROW(PassiveCoefficients("p", 2, "").Kp(Angle(50), Angle(25), Angle(50)), Algorithm::DomainError);
}

TEST(LimitingCoefficients, CustomValuesWithTheirLimits) {
  ActiveCoefficients active("Active", 1, "");
  PassiveCoefficients passive("Passive", "");
  AtRestCoefficients at_rest("At rest", "");
  EXPECT_DOUBLE_EQ(active.CustomKa().Value(), 0.33);
  EXPECT_DOUBLE_EQ(active.CustomKac().Value(), 1.15);
  EXPECT_DOUBLE_EQ(passive.CustomKp().Value(), 3.0);
  EXPECT_DOUBLE_EQ(passive.CustomKpc().Value(), 3.46);
  EXPECT_DOUBLE_EQ(at_rest.CustomK0().Value(), 0.5);

  struct Row {
    const char* what;
    std::function<void(double)> set;
    std::function<double()> get;
    double low, high, below, above;
  };
  const Row rows[] = {
      {"Ka", [&](double v) { active.SetCustomKa(Scalar(v)); }, [&] { return active.Ka(Angle(30)).Value(); }, 0, 1, -0.1,
       1.1},
      {"Kac", [&](double v) { active.SetCustomKac(Scalar(v)); },
       [&] { return active.Kac(Angle(30), Angle(0), Scalar(0.0)).Value(); }, 0, 4, -0.1, 4.1},
      {"Kp", [&](double v) { passive.SetCustomKp(Scalar(v)); }, [&] { return passive.Kp(Angle(30)).Value(); }, 1, 20,
       0.9, 21},
      {"Kpc", [&](double v) { passive.SetCustomKpc(Scalar(v)); },
       [&] { return passive.Kpc(Angle(30), Angle(0), Scalar(0.0)).Value(); }, 0, 10, -1, 11},
      {"K0", [&](double v) { at_rest.SetCustomK0(Scalar(v)); }, [&] { return at_rest.K0(Angle(30)).Value(); }, 0, 3,
       -0.1, 3.1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.set(row.low);
    EXPECT_DOUBLE_EQ(row.get(), row.low);  // and the item now uses it
    row.set(row.high);
    EXPECT_DOUBLE_EQ(row.get(), row.high);
    EXPECT_THROW(row.set(row.below), Algorithm::OutOfRangeError);
    EXPECT_THROW(row.set(row.above), Algorithm::OutOfRangeError);
    EXPECT_DOUBLE_EQ(row.get(), row.high);
  }
  EXPECT_EQ(active.Option(), 0u);
  try {
    passive.SetCustomKp(Scalar(25.0));
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(),
                 "Passive earth pressure coefficient, Kp of 'Passive' must be >= 1 and <= 20. Value entered = 25");
  }
}

TEST(LimitingCoefficients, OptionsCopiesAndSwaps) {
  ActiveCoefficients a("A", "first");
  EXPECT_EQ(a.Option(), 1u);
  EXPECT_EQ(a.OptionNames(), (std::vector<std::string>{"User-defined", "Rankine", "Coulomb"}));
  EXPECT_EQ(AtRestCoefficients("k", "").OptionNames(),
            (std::vector<std::string>{"User-defined", "Jaky (1944)", "Mayne and Kulhawy (1982)"}));
  EXPECT_THROW(PassiveCoefficients("p", 3, ""), Algorithm::OutOfRangeError);

  a.SetOptionByName("Coulomb");
  std::unique_ptr<ActiveCoefficients> clone(dynamic_cast<ActiveCoefficients*>(a.Clone()));
  EXPECT_EQ(clone->Name(), "A");
  EXPECT_EQ(clone->Notes(), "first");
  EXPECT_NEAR(clone->Ka(Angle(30), Angle(20)).Value(), 0.297314, 1e-6);

  ActiveCoefficients b("B", 0, "");
  b.SetCustomKa(Scalar(0.25));
  a.Swap(b);
  EXPECT_EQ(a.Name(), "B");
  EXPECT_DOUBLE_EQ(a.Ka(Angle(30)).Value(), 0.25);
  EXPECT_EQ(b.OptionName(), "Coulomb");
  EXPECT_THROW(a.Copy(PassiveCoefficients("p", "")), std::bad_cast);
}

struct Recorder : Visitor<PassiveCoefficients>, Visitor<LimitingCoefficients>, Visitor<const OptionAlgorithm> {
  int Visit(PassiveCoefficients&) override { return note("passive"); }
  int Visit(LimitingCoefficients&) override { return note("limiting"); }
  int Visit(const OptionAlgorithm&) override { return note("const option"); }
  int note(const char* what) {
    seen += what;
    seen += ";";
    return 1;
  }
  std::string seen;
};

TEST(LimitingCoefficients, VisitsAndTexts) {
  Recorder recorder;
  PassiveCoefficients passive("p", "");
  ActiveCoefficients active("a", "");
  const AtRestCoefficients at_rest("k", "");
  passive.Accept(recorder);
  active.Accept(recorder);
  at_rest.Accept(recorder);
  EXPECT_EQ(recorder.seen, "passive;limiting;const option;");

  const std::pair<const LimitingCoefficients*, const char*> types[] = {
      {&active, "Active Coefficients"}, {&passive, "Passive Coefficients"}, {&at_rest, "At-Rest Coefficients"}};
  for (const auto& [item, type] : types) {
    SCOPED_TRACE(type);
    EXPECT_EQ(item->Type(), type);
    EXPECT_EQ(item->Kind(), "Limiting Coefficients");
    EXPECT_EQ(item->Category(), "Algorithms");
    EXPECT_GT(item->Description().size(), 40u);
    for (bool large : {false, true}) {
      EXPECT_TRUE(item->TypeImage(large).Load().has_value());
      EXPECT_TRUE(item->KindImage(large).Load().has_value());
    }
    EXPECT_TRUE(item->DroppingCursor().Load().has_value());
    EXPECT_TRUE(item->CopyingCursor().Load().has_value());
  }
  for (int id : {5517, 5518, 5532, 5590, 5591}) EXPECT_TRUE(TilvernDLL::Instance().HasString(id)) << id;
}

}  // namespace
}  // namespace Morrowfell
