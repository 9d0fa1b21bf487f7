// The bearing-capacity algorithm: every method at the inspector's start-up samples, custom values,
// copies, visits and texts.

#include <quorvane/Quorvane.h>

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace Morrowfell {
namespace {

using Scalar = Algorithm::Scalar;
using Length = Algorithm::Length;

// φ = 30°, B = 1.0 m, L = 100.0 m, D = 1.0 m; worked by hand from each method's formulas.
TEST(BearingCapacityAlgorithm, EveryMethodAtTheStartUpSamples) {
  // One row per method, keyed by the option number the constructor takes. The fields run Nq, Nγ,
  // Nc, so Nγ stands before Nc when a row is edited.
  struct Case {
    unsigned option;
    double nq, ny, nc, sc, sq, sy, dc, dq, dy;
  };
  // With B/L = 0.01 the shape factors differ little from 1: row 3 has sγ = 1 − 0.4·0.01 = 0.996
  // and row 8 has 1 − 0.3·0.01 = 0.997. D/B = 1 makes the depth factors of rows 2 to 4 plainly
  // visible, as in row 4, where dc = 1.28868 + 0.28868/17.401 = 1.305.
  const Case cases[] = {
      {0, 18.40, 20.09, 30.14, 1, 1, 1, 1, 1, 1},
      {1, 22.456, 20.116, 37.162, 1.003, 1.000, 0.998, 1, 1, 1},
      {2, 18.401, 15.668, 30.140, 1.006, 1.003, 1.003, 1.346, 1.173, 1.173},
      {3, 18.401, 15.070, 30.140, 1.006, 1.005, 0.996, 1.400, 1.289, 1},
      {4, 18.401, 22.402, 30.140, 1.006, 1.006, 0.996, 1.305, 1.289, 1},
      {5, 34.015, 0, 86.642, 1, 1, 1, 1, 1, 1},
      {6, 21.000, 0, 34.641, 1, 1, 1, 1, 1, 1},
      {7, 20.000, 0, 9.000, 1, 1, 1, 1, 1, 1},
      {8, 18.401, 20.093, 30.140, 1.005, 1.005, 0.997, 1, 1, 1},
  };
  const Angle phi(30);
  const Length B(1.0), L(100.0), D(1.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    const BearingCapacityAlgorithm algorithm("b", c.option, "");
    // The table is rounded to three decimals, which alone can cost 0.0005; the N factors are
    // allowed three times that.
    EXPECT_NEAR(algorithm.Nq(phi).Value(), c.nq, 0.0015);
    EXPECT_NEAR(algorithm.Ny(phi).Value(), c.ny, 0.0015);
    EXPECT_NEAR(algorithm.Nc(phi).Value(), c.nc, 0.0015);
    EXPECT_NEAR(algorithm.Sc(phi, B, L).Value(), c.sc, 0.0005);
    EXPECT_NEAR(algorithm.Sq(phi, B, L).Value(), c.sq, 0.0005);
    EXPECT_NEAR(algorithm.Sy(phi, B, L).Value(), c.sy, 0.0005);
    EXPECT_NEAR(algorithm.Dc(phi, D, B).Value(), c.dc, 0.0005);
    EXPECT_NEAR(algorithm.Dq(phi, D, B).Value(), c.dq, 0.0005);
    EXPECT_NEAR(algorithm.Dy(phi, D, B).Value(), c.dy, 0.0005);
  }
}

// At φ = 0 the expression (Nq − 1)·cotφ is 0 times infinity, so a method that uses it needs its
// limit as a separate value; this test pins those values.
TEST(BearingCapacityAlgorithm, UndrainedFactorsUsedByTheHorizons) {
  // Nc at φ = 0 per method: Terzaghi 3π/2 + 1, Prandtl π + 2, Vesic (1977) 10.044, Berezantzev and API 9.
  const double expected[] = {30.14, 5.712, 5.142, 5.142, 5.142, 10.044, 9.0, 9.0, 5.142};
  for (unsigned option = 0; option < 9; ++option) {
    EXPECT_NEAR(BearingCapacityAlgorithm("b", option, "").Nc(Angle(0)).Value(), expected[option], 0.0005) << option;
  }
}

TEST(BearingCapacityAlgorithm, OptionsAndTheRegistryChoice) {
  const BearingCapacityAlgorithm algorithm("b", 8, "");
  EXPECT_EQ(algorithm.OptionName(), "EN 1997-1 Annex D");
  const std::vector<std::string> names = algorithm.OptionNames();
  // ASSERT stops the test if the count is wrong, since names[5] below could otherwise read past
  // the end.
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(names[0], "User-defined");
  EXPECT_EQ(names[1], "Terzaghi (1943)");
  EXPECT_EQ(names[4], "Vesic (1973)");
  EXPECT_EQ(names[5], "Vesic (1977), pile base");
  try {
    // The first number past the last option must already be refused by the constructor; reaching
    // the next line is the failure.
    BearingCapacityAlgorithm("Bearing", 9, "");
    ADD_FAILURE();
  } catch (const Algorithm::OutOfRangeError& e) {
    EXPECT_STREQ(e.what(), "Method of 'Bearing' must be >= 0 and <= 8. Value entered = 9");
  }
}

// At 35° Annex D would give Nγ = 45.23 and Nc = 46.12, so reading 20.09 and 30.14 shows that the
// switch to option 0 brings in the stored constants. At 30° the two would nearly coincide.
TEST(BearingCapacityAlgorithm, ACustomFactorSwitchesToUserDefinedAndKeepsTheOtherTwo) {
  BearingCapacityAlgorithm algorithm("b", 8, "");
  algorithm.SetCustomNq(Scalar(25.0));
  EXPECT_EQ(algorithm.Option(), 0u);
  EXPECT_DOUBLE_EQ(algorithm.Nq(Angle(35)).Value(), 25.0);
  EXPECT_DOUBLE_EQ(algorithm.Ny(Angle(35)).Value(), 20.09);
  EXPECT_DOUBLE_EQ(algorithm.Nc(Angle(35)).Value(), 30.14);
  EXPECT_DOUBLE_EQ(algorithm.Sc(Angle(35), Length(1.0), Length(1.0)).Value(), 1.0);

  // Moves away from option 0, so that a refused setter that had switched anyway would be noticed.
  algorithm.SetOption(2);
  try {
    algorithm.SetCustomNc(Scalar(0.0));
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Nc of 'b' must be > 0 and <= 1000. Value entered = 0");
  }
  EXPECT_EQ(algorithm.Option(), 2u);  // the refusal changed nothing
  EXPECT_THROW(algorithm.SetCustomNy(Scalar(-1.0)), Algorithm::OutOfRangeError);
  EXPECT_THROW(algorithm.SetCustomNq(Scalar(1001.0)), Algorithm::OutOfRangeError);
  // The stored Nq outlives both the change of option and the refused 1001.
  EXPECT_DOUBLE_EQ(algorithm.CustomNq().Value(), 25.0);
}

TEST(BearingCapacityAlgorithm, RefusesInputsOutsideTheDomainExceptWhenUserDefined) {
  const BearingCapacityAlgorithm algorithm("b", 3, "");
  EXPECT_THROW(algorithm.Nq(Angle(60)), Algorithm::DomainError);
  EXPECT_THROW(algorithm.Sc(Angle(30), Length(-1.0), Length(1.0)), Algorithm::DomainError);
  // Dq takes the depth before the breadth, so the zero here is B.
  EXPECT_THROW(algorithm.Dq(Angle(30), Length(1.0), Length(0.0)), Algorithm::DomainError);
  const BearingCapacityAlgorithm custom("b", 0, "");
  EXPECT_DOUBLE_EQ(custom.Nq(Angle(60)).Value(), 18.40);
}

TEST(BearingCapacityAlgorithm, CopiesAndSwaps) {
  BearingCapacityAlgorithm a("A", 2, "a");
  BearingCapacityAlgorithm b("B", 8, "b");
  // Also moves b from option 8 to 0, which is what the clone is expected to show.
  b.SetCustomNy(Scalar(12.0));
  std::unique_ptr<BearingCapacityAlgorithm> clone(dynamic_cast<BearingCapacityAlgorithm*>(b.Clone()));
  EXPECT_EQ(clone->Name(), "B");
  EXPECT_EQ(clone->Option(), 0u);
  EXPECT_DOUBLE_EQ(clone->CustomNy().Value(), 12.0);
  // Names travel with the contents, so from here on a is called B, and b holds option 2.
  a.Swap(b);
  EXPECT_EQ(a.Name(), "B");
  EXPECT_DOUBLE_EQ(a.Ny(Angle(30)).Value(), 12.0);
  EXPECT_EQ(b.Option(), 2u);
  b.Copy(a);
  EXPECT_EQ(b.Name(), "B");
  EXPECT_EQ(b.Option(), 0u);
  // A source of another class cannot be copied, and the mismatch surfaces as std::bad_cast.
  EXPECT_THROW(b.Copy(MeyerhofBearingCapacityFactors("m", "")), std::bad_cast);
}

// Logs which Visit overload each Accept reaches. It offers none for a concrete factor class, so a
// factor set has to fall back to one of its bases.
struct Recorder : Visitor<BearingCapacityAlgorithm>, Visitor<BearingCapacityFactors>, Visitor<const Algorithm> {
  int Visit(BearingCapacityAlgorithm&) override { return note("algorithm"); }
  int Visit(BearingCapacityFactors&) override { return note("factors"); }
  int Visit(const Algorithm&) override { return note("const algorithm"); }
  int note(const char* what) {
    seen += what;
    seen += ";";
    return 1;
  }
  std::string seen;
};

TEST(QuorvaneVisits, FactorSetsReachTheirBaseAndTheAlgorithmItsOwnVisit) {
  Recorder recorder;
  BearingCapacityAlgorithm algorithm("b", 8, "");
  algorithm.Accept(recorder);
  TerzaghiBearingCapacityFactors terzaghi("t", "");
  terzaghi.Accept(recorder);
  // The const object can only reach the visitor of const Algorithm, as the other two overloads
  // take non-const references.
  const VesicBearingCapacityFactors vesic("v", "");
  vesic.Accept(recorder);
  EXPECT_EQ(recorder.seen, "algorithm;factors;const algorithm;");
}

TEST(QuorvaneTexts, TypesKindsCategoriesPicturesAndCaptions) {
  struct Case {
    std::unique_ptr<Algorithm> item;
    const char* type;
    const char* kind;
  };
  Case cases[] = {
      {std::make_unique<TerzaghiBearingCapacityFactors>("x", ""), "Terzaghi", "Bearing Capacity Factors"},
      {std::make_unique<MeyerhofBearingCapacityFactors>("x", ""), "Meyerhof", "Bearing Capacity Factors"},
      {std::make_unique<BrinchHansenBearingCapacityFactors>("x", ""), "Brinch Hansen", "Bearing Capacity Factors"},
      {std::make_unique<VesicBearingCapacityFactors>("x", ""), "Vesic (pile base)", "Bearing Capacity Factors"},
      {std::make_unique<BerezantzevBearingCapacityFactors>("x", ""), "Berezantzev", "Bearing Capacity Factors"},
      {std::make_unique<APIRP2ABearingCapacityFactors>("x", ""), "API RP 2A", "Bearing Capacity Factors"},
      {std::make_unique<Eurocode7BearingCapacityFactors>("x", ""), "EN 1997-1 Annex D", "Bearing Capacity Factors"},
      {std::make_unique<CustomBearingCapacityFactors>("x", ""), "User-defined", "Bearing Capacity Factors"},
      {std::make_unique<BearingCapacityAlgorithm>("x", 8, ""), "Bearing Capacity Algorithm", "Calculation Options"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.item->Type(), c.type);
    EXPECT_EQ(c.item->Kind(), c.kind);
    EXPECT_EQ(c.item->Category(), "Algorithms");
    EXPECT_GT(c.item->Description().size(), 40u);
    for (bool large : {false, true}) {
      EXPECT_TRUE(c.item->TypeImage(large).Load().has_value());
      EXPECT_TRUE(c.item->KindImage(large).Load().has_value());
      EXPECT_TRUE(c.item->CategoryImage(large).Load().has_value());
    }
    EXPECT_TRUE(c.item->DroppingCursor().Load().has_value());
    EXPECT_TRUE(c.item->CopyingCursor().Load().has_value());
  }
  const QuorvaneDLL& module = QuorvaneDLL::Instance();
  // These numbers are checked for presence only; 11527 to 11529 are the factor captions, 11550 the
  // range text and 11553 the domain text.
  for (int id : {11516, 11527, 11528, 11529, 11540, 11541, 11542, 11543, 11544, 11545, 11546, 11547, 11550, 11553}) {
    EXPECT_TRUE(module.HasString(id)) << id;
  }
  // A caption beyond ASCII also shows that the encoding survives loading.
  EXPECT_EQ(module.LoadString(11529), "Nγ");
}

}  // namespace
}  // namespace Morrowfell
