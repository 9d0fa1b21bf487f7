#include "SoilTestSupport.h"

#include <soils/SoilsDLL.h>
#include <morrowfell/Visitor.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

using namespace SoilTest;

TEST(SoilKinds, TypeTextsAreTheFactoryNamesAndCohesionFollowsTheWizardsList) {
  // The borehole wizard treats exactly these names as cohesive.
  const std::vector<std::string> wizard_cohesive = {
      "Clay", "Silt", "OrganicSoil", "RiverSoil", "CustomCohesiveSoil", "CustomMadeGround"};
  for (const auto& kind : Kinds()) {
    SCOPED_TRACE(kind.type);
    std::unique_ptr<Soil> soil(kind.make());
    EXPECT_EQ(soil->Type(), kind.type);
    EXPECT_EQ(soil->DefaultName(), kind.type);
    EXPECT_EQ(dynamic_cast<CohesiveSoil*>(soil.get()) != nullptr, kind.cohesive);
    const bool named_cohesive =
        std::find(wizard_cohesive.begin(), wizard_cohesive.end(), soil->Type()) != wizard_cohesive.end();
    EXPECT_EQ(named_cohesive, kind.cohesive);
    EXPECT_EQ(soil->Kind(), "Soils");
    EXPECT_EQ(soil->Category(), "Materials");
    EXPECT_NE(dynamic_cast<Material*>(soil.get()), nullptr);
  }
}

TEST(SoilKinds, EveryKindStartsValidUnderItsOwnStrictValidation) {
  for (const auto& kind : Kinds()) {
    SCOPED_TRACE(kind.type);
    std::unique_ptr<Soil> soil(kind.make());
    EXPECT_TRUE(soil->StrictValidation());
    EXPECT_TRUE(soil->IsValidClass(soil->Class()));
    EXPECT_TRUE(soil->IsValidState(soil->State()));
    EXPECT_FALSE(soil->AdmissibleClasses().empty());
    EXPECT_FALSE(soil->AdmissibleStates().empty());
    EXPECT_TRUE(soil->IsValidWeights(soil->DryWeight(), soil->WetWeight()));
    EXPECT_TRUE(soil->IsValidPeakDrainedStrength(soil->PeakDrainedStrength()));
    EXPECT_TRUE(soil->IsValidCriticalDrainedStrength(soil->CriticalDrainedStrength()));
    EXPECT_FALSE(soil->ClassificationFlag());
    ASSERT_TRUE(soil->HasStiffness(0));
    EXPECT_FALSE(soil->HasStiffness(1));
    EXPECT_TRUE(soil->GetStiffness(0)->IsIsotropic());
    EXPECT_TRUE(soil->IsValidShearModulus(soil->GetStiffness(0)->ShearModulus(), 0));
    if (const auto* cohesive = dynamic_cast<const CohesiveSoil*>(soil.get())) {
      EXPECT_TRUE(cohesive->IsValidUndrainedHalfStrain(cohesive->UndrainedHalfStrain()));
      EXPECT_GT(cohesive->MinimumUndrainedStrength(), kPa(0));
    }
    // The two kinds the user describes (CohesiveMadeGround is named CustomMadeGround, but is not one).
    const std::string type = kind.type;
    const bool custom = type == "CustomGranularSoil" || type == "CustomCohesiveSoil";
    EXPECT_EQ(soil->TypicalRange().has_value(), !custom);
    EXPECT_EQ(soil->HasPeakDrainedStrength(), !custom);
  }
}

TEST(SoilKinds, DefaultsOfClayAndSand) {
  Clay clay;
  EXPECT_EQ(clay.Name(), "");
  EXPECT_EQ(clay.Class(), "Clay of intermediate plasticity (CI)");
  EXPECT_EQ(clay.State(), "Firm");
  EXPECT_DOUBLE_EQ(clay.DryWeight().SIValue(), 18000.0);
  EXPECT_DOUBLE_EQ(clay.WetWeight().SIValue(), 20000.0);
  EXPECT_NEAR(clay.PeakAngleOfShearing().Degrees(), 25.0, 1e-12);
  EXPECT_DOUBLE_EQ(clay.PeakCohesion().SIValue(), 5000.0);
  EXPECT_DOUBLE_EQ(clay.MinimumUndrainedStrength().SIValue(), 50000.0);
  EXPECT_DOUBLE_EQ(clay.DepthOfMaximumUndrainedStrength().SIValue(), 1.0);
  EXPECT_DOUBLE_EQ(clay.UndrainedHalfStrain().SIValue(), 0.01);

  Sand sand;
  EXPECT_EQ(sand.Class(), "Medium sand");
  EXPECT_EQ(sand.State(), "Medium dense");
  EXPECT_EQ(sand.CarbonateContent(), Scalar(0.0));
  EXPECT_EQ(sand.AdmissibleClasses(), (std::vector<std::string>{"Fine sand", "Medium sand", "Coarse sand",
                                                                "Gravelly sand", "Silty sand", "Clayey sand"}));
  EXPECT_EQ(sand.AdmissibleStates(),
            (std::vector<std::string>{"Very loose", "Loose", "Medium dense", "Dense", "Very dense"}));
}

TEST(SoilCopies, CopiesOwnTheirStiffnessAndKeepEveryValue) {
  Clay original("C1", "notes");
  original.SetStrictValidation(false);
  original.SetClassificationFlag(true);
  original.SetMinimumUndrainedStrength(kPa(70));
  original.SetShearModulus(MPa(12), 1);
  original.SetState("Stiff");

  Clay copy(original);
  EXPECT_EQ(Fingerprint(copy), Fingerprint(original));
  EXPECT_NE(copy.GetStiffness(0), original.GetStiffness(0));
  EXPECT_NE(copy.GetStiffness(1), original.GetStiffness(1));
  copy.SetShearModulus(MPa(20), 1);
  EXPECT_NEAR(original.GetStiffness(1)->ShearModulus().SIValue(), 12e6, 1e-6);

  std::unique_ptr<Item> clone(original.Clone());
  EXPECT_EQ(Fingerprint(dynamic_cast<Clay&>(*clone)), Fingerprint(original));
  EXPECT_NE(dynamic_cast<Clay&>(*clone).GetStiffness(0), original.GetStiffness(0));

  Clay assigned("other");
  assigned.Copy(original);
  EXPECT_EQ(Fingerprint(assigned), Fingerprint(original));
  EXPECT_NE(assigned.GetStiffness(0), original.GetStiffness(0));

  Sand sand("S");
  EXPECT_THROW(assigned.Copy(sand), std::bad_cast);
  EXPECT_EQ(Fingerprint(assigned), Fingerprint(original));
}

TEST(SoilCopies, SwapExchangesEveryValue) {
  Sand a("A");
  a.SetCarbonateContent(Scalar(0.3));
  a.SetShearModulus(MPa(50), 1);
  Sand b("B", "b");
  b.SetStrictValidation(false);
  b.SetPeakAngleOfShearing(Angle(40));
  const std::string fa = Fingerprint(a), fb = Fingerprint(b);
  a.Swap(b);
  EXPECT_EQ(Fingerprint(a), fb);
  EXPECT_EQ(Fingerprint(b), fa);
  EXPECT_EQ(a.Notes(), "b");

  RiverSoil r1("R1");
  r1.SetUndrainedHalfStrain(Scalar(0.05));
  r1.SetClassificationFlag(true);
  RiverSoil r2("R2");
  const std::string f1 = Fingerprint(r1), f2 = Fingerprint(r2);
  r1.Swap(r2);
  EXPECT_EQ(Fingerprint(r1), f2);
  EXPECT_EQ(Fingerprint(r2), f1);
}

namespace {

// The thirteen kinds, as the soil inspector visits them.
class KindVisitor : public Visitor<Gravel>,
                    public Visitor<Sand>,
                    public Visitor<Silt>,
                    public Visitor<CoarseSilt>,
                    public Visitor<Clay>,
                    public Visitor<MadeGround>,
                    public Visitor<CohesiveMadeGround>,
                    public Visitor<OrganicSoil>,
                    public Visitor<RiverSoil>,
                    public Visitor<CustomGranularSoil>,
                    public Visitor<CustomCohesiveSoil>,
                    public Visitor<Chalk>,
                    public Visitor<Rock> {
 public:
  std::string seen;
  int Visit(Gravel&) override { return Saw("Gravel"); }
  int Visit(Sand&) override { return Saw("Sand"); }
  int Visit(Silt&) override { return Saw("Silt"); }
  int Visit(CoarseSilt&) override { return Saw("CoarseSilt"); }
  int Visit(Clay&) override { return Saw("Clay"); }
  int Visit(MadeGround&) override { return Saw("MadeGround"); }
  int Visit(CohesiveMadeGround&) override { return Saw("CustomMadeGround"); }
  int Visit(OrganicSoil&) override { return Saw("OrganicSoil"); }
  int Visit(RiverSoil&) override { return Saw("RiverSoil"); }
  int Visit(CustomGranularSoil&) override { return Saw("CustomGranularSoil"); }
  int Visit(CustomCohesiveSoil&) override { return Saw("CustomCohesiveSoil"); }
  int Visit(Chalk&) override { return Saw("Chalk"); }
  int Visit(Rock&) override { return Saw("Rock"); }

 private:
  int Saw(const char* what) {
    seen = what;
    return 1;
  }
};

class FamilyVisitor : public Visitor<const CohesiveSoil>, public Visitor<const Soil>, public Visitor<const Material> {
 public:
  std::string seen;
  int Visit(const CohesiveSoil&) override { return seen = "cohesive", 1; }
  int Visit(const Soil&) override { return seen = "soil", 1; }
  int Visit(const Material&) override { return seen = "material", 1; }
};

}  // namespace

TEST(SoilVisitors, EachKindVisitsItsOwnClassThenItsFamily) {
  for (const auto& kind : Kinds()) {
    SCOPED_TRACE(kind.type);
    std::unique_ptr<Soil> soil(kind.make());
    KindVisitor own;
    EXPECT_EQ(soil->Accept(own), 1);
    EXPECT_EQ(own.seen, kind.type);

    FamilyVisitor family;
    const Soil& constant = *soil;
    EXPECT_EQ(constant.Accept(family), 1);
    EXPECT_EQ(family.seen, kind.cohesive ? "cohesive" : "soil");

    // The non-const Accept does not answer a visitor of const classes only.
    EXPECT_EQ(soil->Accept(family), 0);
  }
}

TEST(SoilTexts, PicturesAndEveryTextTheTablesAndInspectorLoad) {
  int k = 1;
  for (const auto& kind : Kinds()) {
    SCOPED_TRACE(kind.type);
    std::unique_ptr<Soil> soil(kind.make());
    EXPECT_EQ(soil->TypeImage(false).Id(), 5000 + k);
    EXPECT_EQ(soil->TypeImage(true).Id(), 5016 + k);
    EXPECT_EQ(soil->PatternBitmap().Id(), 5031 + k);
    for (bool large : {false, true}) {
      EXPECT_TRUE(soil->TypeImage(large).Load().has_value());
      EXPECT_TRUE(soil->KindImage(large).Load().has_value());
      EXPECT_TRUE(soil->CategoryImage(large).Load().has_value());
    }
    EXPECT_TRUE(soil->PatternBitmap().Load().has_value());
    EXPECT_TRUE(soil->DroppingCursor().Load().has_value());
    EXPECT_TRUE(soil->CopyingCursor().Load().has_value());
    ++k;
  }
  const auto& module = SoilsDLL::Instance();
  for (int id : {5000, 5015, 5020, 5021, 5022, 5024, 5025, 5027, 5030, 5031, 5032, 5036, 5037, 5039,
                 5040, 5045, 5046, 5048, 5050, 5051, 5052, 5053, 5054, 5063, 5064, 5065, 5066, 5067,
                 5068, 5070, 5080, 5081, 5082, 5083, 5084, 5085, 5086, 5087, 5088, 5089, 5090, 5091}) {
    EXPECT_TRUE(module.HasString(id)) << id;
  }
}
