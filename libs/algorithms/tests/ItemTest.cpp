// Item behaviour of the calculation options: copies, swaps, visits, texts and pictures.

#include <algorithms/Algorithms.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace Morrowfell {
namespace {

using Scalar = Algorithm::Scalar;

TEST(AlgorithmCopies, CloneAndCopyCarryOptionCustomValuesNameAndNotes) {
  WallFriction source("Base", 2, false, "rough");
  source.SetCustomAngleOfFriction(Angle(12.0));  // option 0 now
  std::unique_ptr<WallFriction> clone(dynamic_cast<WallFriction*>(source.Clone()));
  EXPECT_EQ(clone->Name(), "Base");
  EXPECT_EQ(clone->Notes(), "rough");
  EXPECT_EQ(clone->Option(), 0u);
  EXPECT_FALSE(clone->IsLimitedToAngleOfShearing());
  EXPECT_DOUBLE_EQ((*clone)(Angle(30.0)).Degrees(), 12.0);

  WallFriction target("Other", 1, true, "");
  target.Copy(source);
  EXPECT_EQ(target.Name(), "Base");
  EXPECT_DOUBLE_EQ(target.CustomAngleOfFriction().Degrees(), 12.0);
  EXPECT_FALSE(target.IsLimitedToAngleOfShearing());

  // A clone is independent of its source.
  clone->SetOption(1);
  EXPECT_EQ(source.Option(), 0u);
}

TEST(AlgorithmCopies, CopyFromAnotherClassIsABadCast) {
  AlphaAlgorithm alpha("a", 1, "");
  BetaAlgorithm beta("b", 1, "");
  EXPECT_THROW(alpha.Copy(beta), std::bad_cast);
  EXPECT_EQ(alpha.Name(), "a");
}

TEST(AlgorithmCopies, SwapExchangesEverything) {
  Scour a("A", 1, "first");
  Scour b("B", 0, "second");
  a.SetWidth(Algorithm::Length(3.0));
  b.SetCustomLocalDepth(Algorithm::Length(0.7));
  a.Swap(b);
  EXPECT_EQ(a.Name(), "B");
  EXPECT_EQ(a.Notes(), "second");
  EXPECT_EQ(a.Option(), 0u);
  EXPECT_DOUBLE_EQ(a.CustomLocalDepth().Value(), 0.7);
  EXPECT_DOUBLE_EQ(a.Width().Value(), 1.0);
  EXPECT_EQ(b.Name(), "A");
  EXPECT_EQ(b.Option(), 1u);
  EXPECT_DOUBLE_EQ(b.Width().Value(), 3.0);

  AlphaAlgorithm c("C", 3, "");
  AlphaAlgorithm d("D", 1, "");
  d.SetCustomAlpha(Scalar(0.9));
  c = d;
  EXPECT_EQ(c.Name(), "D");
  EXPECT_DOUBLE_EQ(c(Algorithm::Stress(1.0), Algorithm::Stress(1.0), Scalar(1.0)).Value(), 0.9);
}

// Answers for the classes it is given and records which Visit ran.
struct Recorder : Visitor<WallFriction>,
                  Visitor<OptionAlgorithm>,
                  Visitor<Algorithm>,
                  Visitor<const StressLimit>,
                  Visitor<BaseVisitable<int>> {
  int Visit(WallFriction&) override { return record("WallFriction", own_answer); }
  int Visit(OptionAlgorithm&) override { return record("OptionAlgorithm", 1); }
  int Visit(Algorithm&) override { return record("Algorithm", 1); }
  int Visit(const StressLimit&) override { return record("const StressLimit", 1); }
  int Visit(BaseVisitable<int>&) override { return record("any", 1); }
  int record(const std::string& what, int answer) {
    seen += what + ";";
    return answer;
  }
  std::string seen;
  int own_answer = 1;
};

TEST(AlgorithmVisits, OwnClassFirstThenEachBaseThenTheCatchAll) {
  WallFriction friction("w", 1, true, "");
  Recorder recorder;
  EXPECT_EQ(friction.Accept(recorder), 1);
  EXPECT_EQ(recorder.seen, "WallFriction;");

  recorder.seen.clear();
  recorder.own_answer = 0;  // declines: the next base is asked
  EXPECT_EQ(friction.Accept(recorder), 1);
  EXPECT_EQ(recorder.seen, "WallFriction;OptionAlgorithm;");

  recorder.seen.clear();
  BetaAlgorithm beta("b", 1, "");
  EXPECT_EQ(beta.Accept(recorder), 1);
  EXPECT_EQ(recorder.seen, "OptionAlgorithm;");

  recorder.seen.clear();
  TensionCrack crack("t", "");
  EXPECT_EQ(crack.Accept(recorder), 1);
  EXPECT_EQ(recorder.seen, "Algorithm;");

  // The const form asks the const visitors.
  recorder.seen.clear();
  const SkinFrictionLimit limit("s", "");
  EXPECT_EQ(limit.Accept(recorder), 1);
  EXPECT_EQ(recorder.seen, "const StressLimit;");

  struct CatchAll : Visitor<BaseVisitable<int>> {
    int Visit(BaseVisitable<int>&) override { return 1; }
  } catch_all;
  EXPECT_EQ(ReesePYCurve("p", "").Accept(catch_all), 1);

  struct Nobody : BaseVisitor {
  } nobody;
  EXPECT_EQ(Scour("s", "").Accept(nobody), 0);
}

TEST(AlgorithmTexts, EveryItemHasItsTypeKindCategoryAndDescription) {
  struct Case {
    std::unique_ptr<Algorithm> item;
    const char* type;
  };
  Case cases[] = {
      {std::make_unique<AlphaAlgorithm>("x", 1, ""), "Adhesion Factor"},
      {std::make_unique<BetaAlgorithm>("x", 1, ""), "Shaft Friction Factor"},
      {std::make_unique<LateralEarthPressureCoefficient>("x", 1, ""), "Lateral Earth Pressure Coefficient"},
      {std::make_unique<WallFriction>("x", 1, true, ""), "Wall Friction"},
      {std::make_unique<WallAdhesion>("x", ""), "Wall Adhesion"},
      {std::make_unique<Shrinkage>("x", 1, ""), "Shrinkage"},
      {std::make_unique<Scour>("x", ""), "Scour"},
      {std::make_unique<SkinFrictionLimit>("x", ""), "Skin Friction Limit"},
      {std::make_unique<BearingPressureLimit>("x", ""), "Bearing Pressure Limit"},
      {std::make_unique<MinimumActivePressure>("x", ""), "Minimum Active Pressure"},
      {std::make_unique<MinimumSurcharge>("x", ""), "Minimum Surcharge"},
      {std::make_unique<UnplannedExcavation>("x", ""), "Unplanned Excavation"},
      {std::make_unique<SoftenedFormation>("x", ""), "Softened Formation"},
      {std::make_unique<TensionCrack>("x", ""), "Tension Crack"},
      {std::make_unique<PassivePressureMethod>("x", ""), "Passive Pressure Method"},
      {std::make_unique<BearingCoefficient>("x", ""), "Bearing Coefficient"},
      {std::make_unique<ResidualAdhesionRatio>("x", ""), "Residual Adhesion Ratio"},
      {std::make_unique<ReesePYCurve>("x", ""), "Reese P-Y Curve"},
      {std::make_unique<WesselinkPYCurve>("x", ""), "Wesselink P-Y Curve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.item->Type(), c.type);
    EXPECT_EQ(c.item->DefaultName(), c.type);
    EXPECT_EQ(c.item->Kind(), "Calculation Options");
    EXPECT_EQ(c.item->Category(), "Algorithms");
    EXPECT_GT(c.item->Description().size(), 40u);
    EXPECT_TRUE(c.item->IsValid());
    for (bool large : {false, true}) {
      EXPECT_TRUE(c.item->TypeImage(large).Load().has_value());
      EXPECT_TRUE(c.item->KindImage(large).Load().has_value());
      EXPECT_TRUE(c.item->CategoryImage(large).Load().has_value());
    }
    EXPECT_TRUE(c.item->DroppingCursor().Load().has_value());
    EXPECT_TRUE(c.item->CopyingCursor().Load().has_value());
  }
}

TEST(AlgorithmTexts, TheCaptionsTheInspectorsLoadArePresent) {
  const AlgorithmsDLL& module = AlgorithmsDLL::Instance();
  for (int id : {4000, 4001, 4002, 4003, 4004, 4005, 4013, 4050, 4051, 4052, 4053, 4061,
                 4062, 4069, 4070, 4072, 4082, 4097, 4104, 4108, 4109, 4140, 4152, 4163}) {
    EXPECT_TRUE(module.HasString(id)) << id;
  }
  for (int id = 4200; id <= 4218; ++id) EXPECT_TRUE(module.HasString(id)) << id;
  EXPECT_EQ(module.LoadString(4001), "Algorithms");  // the palette group of the registry
  EXPECT_EQ(module.LoadString(4005), "User-defined");
}

}  // namespace
}  // namespace Morrowfell
