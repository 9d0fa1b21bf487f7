#include <materials/CustomConcrete.h>
#include <materials/CustomMaterial.h>
#include <materials/GradeConcrete.h>
#include <materials/MaterialsDLL.h>
#include <materials/Steel.h>

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>

using namespace Morrowfell;

namespace {

using Density = Quantity<1, -3, 0>;
using Weight = Quantity<1, -2, -2>;
using Stress = Quantity<1, -1, -2>;
using Scalar = Quantity<0, 0, 0>;

constexpr double g = 9.80665;

Stress MPa(double v) { return Stress(v, SIUnits::MPa); }
Stress GPa(double v) { return Stress(v, SIUnits::GPa); }

// One setter of one kind of material, tried with one value.
struct RangeCase {
  const char* what;
  std::function<ManMadeMaterial*()> make;
  std::function<void(ManMadeMaterial&)> set;
  std::function<double(const ManMadeMaterial&)> read;  // SI number of the property
  bool accepted;
  const char* text;  // the whole refusal text, when refused
};

CustomConcrete* NewConcrete() { return new CustomConcrete("C1"); }
CustomMaterial* Custom() { return new CustomMaterial("M1"); }
CustomSteel* SteelItem() { return new CustomSteel("S1"); }

double Rho(const ManMadeMaterial& m) { return m.MassDensity().SIValue(); }
double E(const ManMadeMaterial& m) { return m.YoungsModulus().SIValue(); }
double Nu(const ManMadeMaterial& m) { return m.PoissonsRatio().SIValue(); }
double Cube(const ManMadeMaterial& m) { return dynamic_cast<const CustomConcrete&>(m).CubeStrength().SIValue(); }
double Cylinder(const ManMadeMaterial& m) {
  return dynamic_cast<const CustomConcrete&>(m).CylinderStrength().SIValue();
}
double Strength(const ManMadeMaterial& m) { return dynamic_cast<const CustomMaterial&>(m).Strength().SIValue(); }
double Yield(const ManMadeMaterial& m) { return dynamic_cast<const Steel&>(m).YieldStrength().SIValue(); }

auto MassDensityTo(double v) {
  return [v](ManMadeMaterial& m) { m.SetMassDensity(Density(v, SIUnits::kg_per_m3)); };
}
auto WeightTo(double v) {
  return [v](ManMadeMaterial& m) { m.SetWeightDensity(Weight(v, SIUnits::kN_per_m3)); };
}
auto ETo(double v) {
  return [v](ManMadeMaterial& m) { m.SetYoungsModulus(GPa(v)); };
}
auto NuTo(double v) {
  return [v](ManMadeMaterial& m) { m.SetPoissonsRatio(Scalar(v)); };
}
auto CubeTo(double v) {
  return [v](ManMadeMaterial& m) { dynamic_cast<CustomConcrete&>(m).SetCubeStrength(MPa(v)); };
}
auto CylinderTo(double v) {
  return [v](ManMadeMaterial& m) { dynamic_cast<CustomConcrete&>(m).SetCylinderStrength(MPa(v)); };
}
auto StrengthTo(double v) {
  return [v](ManMadeMaterial& m) { dynamic_cast<CustomMaterial&>(m).SetStrength(MPa(v)); };
}
auto YieldTo(double v) {
  return [v](ManMadeMaterial& m) { dynamic_cast<Steel&>(m).SetYieldStrength(MPa(v)); };
}

const double not_a_number = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(ManMadeMaterialLimits, SettersAcceptTheirRangeAndRefuseOutsideItLeavingTheMaterialUnchanged) {
  const RangeCase cases[] = {
      {"density low end", NewConcrete, MassDensityTo(100), Rho, true, ""},
      {"density high end", NewConcrete, MassDensityTo(25000), Rho, true, ""},
      {"density below", NewConcrete, MassDensityTo(99.9), Rho, false,
       "Mass density of 'C1' must be >= 100 kg/m³ and <= 25000 kg/m³. Value entered = 99.9 kg/m³"},
      {"density above", Custom, MassDensityTo(25001), Rho, false,
       "Mass density of 'M1' must be >= 100 kg/m³ and <= 25000 kg/m³. Value entered = 25001 kg/m³"},
      {"density not a number", NewConcrete, MassDensityTo(not_a_number), Rho, false, nullptr},
      {"weight density inside", NewConcrete, WeightTo(24), Rho, true, ""},
      {"weight density of 100 kg/m³", NewConcrete, WeightTo(0.980665), Rho, true, ""},
      {"weight density below", NewConcrete, WeightTo(0.5), Rho, false,
       "Weight density of 'C1' must be >= 0.980665 kN/m³ and <= 245.166 kN/m³. Value entered = 0.5 kN/m³"},
      {"weight density above", SteelItem, WeightTo(250), Rho, false, nullptr},
      {"E zero", NewConcrete, ETo(0), E, false,
       "Young's modulus E of 'C1' must be > 0 GPa and <= 1000 GPa. Value entered = 0 GPa"},
      {"E top", NewConcrete, ETo(1000), E, true, ""},
      {"E above", Custom, ETo(1000.5), E, false,
       "Young's modulus E of 'M1' must be > 0 GPa and <= 1000 GPa. Value entered = 1000.5 GPa"},
      {"nu zero", NewConcrete, NuTo(0), Nu, true, ""},
      {"nu top", NewConcrete, NuTo(0.49), Nu, true, ""},
      {"nu 0.5", NewConcrete, NuTo(0.5), Nu, false,
       "Poisson's ratio of 'C1' must be >= 0 and <= 0.49. Value entered = 0.5"},
      {"nu negative", SteelItem, NuTo(-0.01), Nu, false, nullptr},
      {"cube zero", NewConcrete, CubeTo(0), Cube, false,
       "Characteristic cube strength, fck,cube of 'C1' must be > 0 MPa and <= 150 MPa. Value entered = 0 MPa"},
      {"cube top", NewConcrete, CubeTo(150), Cube, true, ""},
      {"cube above", NewConcrete, CubeTo(150.5), Cube, false, nullptr},
      {"cylinder top", NewConcrete, CylinderTo(120), Cylinder, true, ""},
      {"cylinder above", NewConcrete, CylinderTo(121), Cylinder, false,
       "Characteristic cylinder strength, fck of 'C1' must be > 0 MPa and <= 120 MPa. Value entered = 121 MPa"},
      {"strength zero", Custom, StrengthTo(0), Strength, false,
       "Strength of 'M1' must be > 0 MPa and <= 1000 MPa. Value entered = 0 MPa"},
      {"strength top", Custom, StrengthTo(1000), Strength, true, ""},
      {"yield zero", SteelItem, YieldTo(0), Yield, false,
       "Yield strength, fy of 'S1' must be > 0 MPa and <= 1000 MPa. Value entered = 0 MPa"},
      {"yield top", SteelItem, YieldTo(1000), Yield, true, ""},
      {"yield above", SteelItem, YieldTo(1001), Yield, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<ManMadeMaterial> material(c.make());
    const double before = c.read(*material);
    if (c.accepted) {
      EXPECT_NO_THROW(c.set(*material));
      continue;
    }
    try {
      c.set(*material);
      ADD_FAILURE() << "accepted";
    } catch (const ManMadeMaterial::OutOfRangeError& error) {
      if (c.text) {
        EXPECT_STREQ(error.what(), c.text);
      }
    }
    EXPECT_EQ(c.read(*material), before);
  }
}

TEST(ManMadeMaterialLimits, IsValidGivesTheSetterTest) {
  CustomConcrete concrete("C1");
  EXPECT_TRUE(concrete.IsValidMassDensity(Density(100.0)));
  EXPECT_FALSE(concrete.IsValidMassDensity(Density(99.0)));
  EXPECT_FALSE(concrete.IsValidYoungsModulus(GPa(0)));
  EXPECT_TRUE(concrete.IsValidPoissonsRatio(Scalar(0.49)));
  EXPECT_FALSE(concrete.IsValidCubeStrength(MPa(0)));
  EXPECT_TRUE(concrete.IsValidCylinderStrength(MPa(120)));
}

TEST(GradeConcreteValues, StartEmptyAndTakeTheGradeOfTheFile) {
  GradeConcrete grade("Concretes", "/data/Materials/Concretes/C30-37.xml");
  EXPECT_EQ(grade.Grade(), "");
  EXPECT_EQ(grade.LibraryFile(), std::filesystem::path("/data/Materials/Concretes/C30-37.xml"));
  EXPECT_EQ(grade.CubeStrength(), Stress(0.0));
  EXPECT_EQ(grade.CylinderStrength(), Stress(0.0));
  EXPECT_DOUBLE_EQ(grade.MassDensity().SIValue(), 2400.0);
  EXPECT_NEAR(grade.YoungsModulus().SIValue(), 33e9, 1.0);
  EXPECT_NEAR(grade.PoissonsRatio().SIValue(), 0.2, 1e-15);

  grade.SetGradeValues("C30/37", MPa(37), MPa(30));
  EXPECT_EQ(grade.Grade(), "C30/37");
  EXPECT_DOUBLE_EQ(grade.CubeStrength().SIValue(), 37e6);
  EXPECT_DOUBLE_EQ(grade.CylinderStrength().SIValue(), 30e6);

  // A strength the file does not give stays zero; the inspector then shows no row for it.
  grade.SetGradeValues("C20/25", MPa(25), MPa(0));
  EXPECT_EQ(grade.CylinderStrength(), Stress(0.0));
}

TEST(GradeConcreteValues, RefusedGradeValuesChangeNothing) {
  GradeConcrete grade("Concretes", "C30-37.xml");
  grade.SetGradeValues("C30/37", MPa(37), MPa(30));
  EXPECT_THROW(grade.SetGradeValues("", MPa(25), MPa(20)), Error);
  EXPECT_THROW(grade.SetGradeValues("C90/105", MPa(151), MPa(90)), ManMadeMaterial::OutOfRangeError);
  EXPECT_THROW(grade.SetGradeValues("C30/37", MPa(37), MPa(-1)), ManMadeMaterial::OutOfRangeError);
  EXPECT_FALSE(grade.IsValidGradeValues("C90/105", MPa(151), MPa(90)));
  EXPECT_EQ(grade.Grade(), "C30/37");
  EXPECT_DOUBLE_EQ(grade.CubeStrength().SIValue(), 37e6);
  EXPECT_DOUBLE_EQ(grade.CylinderStrength().SIValue(), 30e6);

  try {
    grade.SetGradeValues("", MPa(25), MPa(20));
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "The grade of 'Concretes' must not be empty");
  }
}

TEST(ManMadeMaterialValues, DefaultsOfEachKind) {
  CustomConcrete concrete("C");
  EXPECT_DOUBLE_EQ(concrete.CubeStrength().SIValue(), 37e6);
  EXPECT_DOUBLE_EQ(concrete.CylinderStrength().SIValue(), 30e6);
  EXPECT_DOUBLE_EQ(concrete.MassDensity().SIValue(), 2400.0);
  EXPECT_NEAR(concrete.YoungsModulus().SIValue(), 33e9, 1.0);

  CustomSteel steel("S");
  GradeSteel grade("Steels", "S355.xml");
  for (const Steel* s : {static_cast<const Steel*>(&steel), static_cast<const Steel*>(&grade)}) {
    EXPECT_DOUBLE_EQ(s->YieldStrength().SIValue(), 355e6);
    EXPECT_DOUBLE_EQ(s->MassDensity().SIValue(), 7850.0);
    EXPECT_NEAR(s->YoungsModulus().SIValue(), 210e9, 1.0);
    EXPECT_NEAR(s->PoissonsRatio().SIValue(), 0.3, 1e-15);
  }

  CustomMaterial custom("M");
  EXPECT_DOUBLE_EQ(custom.MassDensity().SIValue(), 2000.0);
  EXPECT_NEAR(custom.YoungsModulus().SIValue(), 10e9, 1e-3);
  EXPECT_NEAR(custom.PoissonsRatio().SIValue(), 0.25, 1e-15);
  EXPECT_DOUBLE_EQ(custom.Strength().SIValue(), 10e6);
}

TEST(ManMadeMaterialValues, WeightDensityIsMassDensityTimesStandardGravity) {
  CustomConcrete concrete("C");
  // 2400 kg/m³ × 9.80665 m/s² = 23 535.96 N/m³
  EXPECT_NEAR(concrete.WeightDensity().SIValue(), 23535.96, 1e-6);

  // 24 kN/m³ / 9.80665 m/s² = 2447.3189 kg/m³
  concrete.SetWeightDensity(Weight(24.0, SIUnits::kN_per_m3));
  EXPECT_NEAR(concrete.MassDensity().SIValue(), 24000.0 / g, 1e-9);
  EXPECT_NEAR(concrete.MassDensity().SIValue(), 2447.3189, 1e-4);
  EXPECT_NEAR(concrete.WeightDensity().SIValue(), 24000.0, 1e-9);
}

TEST(ManMadeMaterialValues, YoungsModulusIsTwoGTimesOnePlusNu) {
  CustomConcrete concrete("C");
  // E 33 GPa at nu 0.2 is stored as G = 33 / 2.4 = 13.75 GPa.
  EXPECT_NEAR(concrete.GetStiffness()->ShearModulus().SIValue(), 13.75e9, 1.0);

  // Editing nu keeps G, so E follows: 2 × 13.75 × 1.3 = 35.75 GPa.
  concrete.SetPoissonsRatio(Scalar(0.3));
  EXPECT_NEAR(concrete.GetStiffness()->ShearModulus().SIValue(), 13.75e9, 1.0);
  EXPECT_NEAR(concrete.YoungsModulus().SIValue(), 35.75e9, 10.0);

  // Entering E keeps nu: G = 26 / 2.6 = 10 GPa.
  concrete.SetYoungsModulus(GPa(26));
  EXPECT_NEAR(concrete.GetStiffness()->ShearModulus().SIValue(), 10e9, 1.0);
  EXPECT_NEAR(concrete.PoissonsRatio().SIValue(), 0.3, 1e-15);

  // E is read from the stiffness on every call.
  concrete.GetStiffness()->SetShearModulus(GPa(5));
  EXPECT_NEAR(concrete.YoungsModulus().SIValue(), 13e9, 1.0);
}

TEST(ManMadeMaterialCopies, CopiesAndClonesOwnTheirStiffness) {
  CustomConcrete original("C1", "notes");
  original.SetCubeStrength(MPa(45));
  original.SetYoungsModulus(GPa(30));

  CustomConcrete copy(original);
  EXPECT_EQ(copy.Name(), "C1");
  EXPECT_EQ(copy.Notes(), "notes");
  EXPECT_DOUBLE_EQ(copy.CubeStrength().SIValue(), 45e6);
  EXPECT_NE(copy.GetStiffness(), original.GetStiffness());
  copy.SetYoungsModulus(GPa(20));
  EXPECT_NEAR(original.YoungsModulus().SIValue(), 30e9, 1.0);

  std::unique_ptr<Item> clone(original.Clone());
  auto& cloned = dynamic_cast<CustomConcrete&>(*clone);
  EXPECT_NE(cloned.GetStiffness(), original.GetStiffness());
  EXPECT_NEAR(cloned.YoungsModulus().SIValue(), 30e9, 1.0);

  CustomConcrete assigned("other");
  assigned.Copy(original);
  EXPECT_EQ(assigned.Name(), "C1");
  EXPECT_NE(assigned.GetStiffness(), original.GetStiffness());
  EXPECT_NEAR(assigned.YoungsModulus().SIValue(), 30e9, 1.0);

  CustomMaterial other("M");
  EXPECT_THROW(assigned.Copy(other), std::bad_cast);
  EXPECT_EQ(assigned.Name(), "C1");
}

TEST(ManMadeMaterialCopies, SwapExchangesEveryValue) {
  GradeConcrete a("A", "a.xml");
  a.SetGradeValues("C20/25", MPa(25), MPa(20));
  a.SetMassDensity(Density(2300.0));
  GradeConcrete b("B", "b.xml");
  b.SetGradeValues("C35/45", MPa(45), MPa(35));
  const auto stiffness_a = a.GetStiffness();

  a.Swap(b);
  EXPECT_EQ(a.Name(), "B");
  EXPECT_EQ(a.Grade(), "C35/45");
  EXPECT_EQ(a.LibraryFile(), std::filesystem::path("b.xml"));
  EXPECT_DOUBLE_EQ(a.MassDensity().SIValue(), 2400.0);
  EXPECT_EQ(b.Name(), "A");
  EXPECT_EQ(b.Grade(), "C20/25");
  EXPECT_DOUBLE_EQ(b.CylinderStrength().SIValue(), 20e6);
  EXPECT_DOUBLE_EQ(b.MassDensity().SIValue(), 2300.0);
  EXPECT_EQ(b.GetStiffness(), stiffness_a);

  CustomSteel s1("S1");
  s1.SetYieldStrength(MPa(275));
  CustomSteel s2("S2");
  s1.Swap(s2);
  EXPECT_DOUBLE_EQ(s2.YieldStrength().SIValue(), 275e6);
  EXPECT_DOUBLE_EQ(s1.YieldStrength().SIValue(), 355e6);
}

namespace {

// Answers with a number per class, 0 when told to decline.
class Recorder : public Visitor<GradeConcrete>,
                 public Visitor<Concrete>,
                 public Visitor<ManMadeMaterial>,
                 public Visitor<const CustomMaterial>,
                 public Visitor<Material> {
 public:
  int last = 0;
  bool decline_grade = false;
  int Visit(GradeConcrete&) override { return decline_grade ? 0 : (last = 1); }
  int Visit(Concrete&) override { return last = 2; }
  int Visit(ManMadeMaterial&) override { return last = 3; }
  int Visit(const CustomMaterial&) override { return last = 4; }
  int Visit(Material&) override { return last = 5; }
};

class SteelsOnly : public Visitor<Steel> {
 public:
  int Visit(Steel&) override { return 7; }
};

}  // namespace

TEST(MaterialVisitors, EachKindGoesToItsOwnVisitThenToItsBases) {
  GradeConcrete grade("G", "g.xml");
  CustomConcrete custom("C");
  CustomMaterial material("M");
  CustomSteel steel("S");
  GradeSteel grade_steel("GS", "s.xml");

  Recorder v;
  EXPECT_EQ(grade.Accept(v), 1);
  EXPECT_EQ(v.last, 1);
  EXPECT_EQ(custom.Accept(v), 1);
  EXPECT_EQ(v.last, 2);
  EXPECT_EQ(steel.Accept(v), 1);
  EXPECT_EQ(v.last, 3);
  EXPECT_EQ(material.Accept(v), 1);  // a non-const item goes to its non-const base visit
  EXPECT_EQ(v.last, 3);
  const CustomMaterial& constant = material;
  EXPECT_EQ(constant.Accept(v), 1);
  EXPECT_EQ(v.last, 4);

  // A visit that declines (0) passes the item on to the next base.
  v.decline_grade = true;
  EXPECT_EQ(grade.Accept(v), 1);
  EXPECT_EQ(v.last, 2);

  SteelsOnly steels;
  EXPECT_EQ(steel.Accept(steels), 1);
  EXPECT_EQ(grade_steel.Accept(steels), 1);
  EXPECT_EQ(custom.Accept(steels), 0);
  EXPECT_EQ(material.Accept(steels), 0);
}

TEST(MaterialTexts, TypesKindsCategoriesAndPictures) {
  GradeConcrete grade("G", "g.xml");
  CustomConcrete custom("C");
  GradeSteel grade_steel("GS", "s.xml");
  CustomSteel custom_steel("S");
  CustomMaterial material("M");

  EXPECT_EQ(grade.Type(), "Grade Concrete");
  EXPECT_EQ(custom.Type(), "Custom Concrete");
  EXPECT_EQ(grade_steel.Type(), "Grade Steel");
  EXPECT_EQ(custom_steel.Type(), "Custom Steel");
  EXPECT_EQ(material.Type(), "Custom Material");
  EXPECT_EQ(custom.DefaultName(), "Custom Concrete");
  EXPECT_EQ(grade.Kind(), "Concretes");
  EXPECT_EQ(custom_steel.Kind(), "Steels");
  EXPECT_EQ(material.Kind(), "Custom Materials");
  // The registry's soils category is this text; it must read exactly "Materials".
  EXPECT_EQ(custom.Category(), "Materials");
  EXPECT_EQ(MaterialsDLL::Instance().LoadString(3002), "Concretes");

  const Item* items[] = {&grade, &custom, &grade_steel, &custom_steel, &material};
  for (const Item* item : items) {
    SCOPED_TRACE(item->Type());
    for (bool large : {false, true}) {
      EXPECT_TRUE(item->TypeImage(large).Load().has_value());
      EXPECT_TRUE(item->KindImage(large).Load().has_value());
      EXPECT_TRUE(item->CategoryImage(large).Load().has_value());
    }
    EXPECT_TRUE(item->DroppingCursor().Load().has_value());
    EXPECT_TRUE(item->CopyingCursor().Load().has_value());
    EXPECT_TRUE(item->IsValid());
  }
  EXPECT_EQ(custom.TypeImage(true).Id(), custom.TypeImage(false).Id() + 16);
}

TEST(MaterialTexts, EveryCaptionTheInspectorsLoadIsPresent) {
  const auto& module = MaterialsDLL::Instance();
  for (int id : {3000, 3001, 3002, 3003, 3005, 3010, 3011, 3012, 3013, 3014, 3029,
                 3030, 3031, 3032, 3033, 3034, 3035, 3038, 3039, 3043, 3050, 3051}) {
    EXPECT_TRUE(module.HasString(id)) << id;
  }
  // The concretes category is also a folder name.
  EXPECT_EQ(module.LoadString(3002).find('/'), std::string::npos);
}
