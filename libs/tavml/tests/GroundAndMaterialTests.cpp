// Round trips of grounds, water tables, concretes and steels; the grade files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <boreholes/StandardPenetrationTest.h>
#include <grounds/PlaneGround.h>
#include <materials/CustomConcrete.h>
#include <materials/GradeConcrete.h>
#include <materials/Steel.h>
#include <morrowfell/Units.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <tavml/Errors.h>
#include <tavml/MaterialLibraryReader.h>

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
using Weight = Quantity<1, -2, -2>;
using Density = Quantity<1, -3, 0>;
using Ratio = Quantity<0, 0, 0>;

}  // namespace

TEST(Grounds, RoundTrip) {
  auto ground = std::make_shared<PlaneGround>("Ground 1", "g");
  ground->SetSlopeAngle(Angle(-12.5));
  ground->SetDepth(Length(-1.25));
  ground->SetYExtent(Length(-5), Length(7.5));
  const auto document = ReadItems(WriteItems({ground}));
  const auto g = Find<PlaneGround>(document, "Ground 1");
  EXPECT_EQ(g->Notes(), "g");
  EXPECT_EQ(g->SlopeAngle().Radians(), ground->SlopeAngle().Radians());
  EXPECT_EQ(g->GetDepth(), ground->GetDepth());
  EXPECT_EQ(g->XStart(), ground->XStart());
  EXPECT_EQ(g->XEnd(), ground->XEnd());
  EXPECT_EQ(g->YStart(), Length(-5));
  EXPECT_EQ(g->YEnd(), Length(7.5));

  // Degrees are accepted from hand-edited files.
  const auto edited = ReadItems(Project(
      "<GeometricalObjects><PlaneGround name=\"G\"><PlaneGround.slopeAngle value=\"30\" units=\"°\"/></PlaneGround>"
      "</GeometricalObjects>"));
  EXPECT_DOUBLE_EQ(Find<PlaneGround>(edited, "G")->SlopeAngle().Degrees(), 30.0);
}

TEST(WaterTables, RoundTripKeepsValuesThatAreNotSwitchedOn) {
  auto ground = std::make_shared<GroundWaterTable>("GWT", "");
  ground->SetDensity(Density(1025.5));
  ground->SetHydraulicGradient(Weight(12000.25));
  ground->SetHydraulicPressure(Stress(-2500));
  ground->SpecifyHydraulicGradient(true);
  ground->SpecifyHydraulicPressure(false);  // the stored -2.5 kPa still comes back
  auto seepage = std::make_shared<LinearSeepageWaterTable>("Seepage", "s");
  seepage->SetDepth(Length(3.5));
  seepage->SetHydraulicGradient(Weight(0.1));
  seepage->SetHydraulicPressure(Stress(1e5));
  seepage->SpecifyHydraulicPressure(true);
  auto standing = std::make_shared<StandingWaterTable>("SWT", "");
  standing->SetTidal(true);
  standing->SetSpringTidalRange(Length(4.25));
  standing->SetNeapTidalRange(Length(1e-7));
  standing->SetTidal(false);  // ranges stored while not tidal

  const auto document = ReadItems(WriteItems({ground, seepage, standing}));
  ASSERT_EQ(document->Items().size(), 3u);
  const auto g = Find<GroundWaterTable>(document, "GWT");
  EXPECT_EQ(g->Density(), ground->Density());
  EXPECT_TRUE(g->IsHydraulicGradientSpecified());
  EXPECT_FALSE(g->IsHydraulicPressureSpecified());
  EXPECT_EQ(g->HydraulicGradient(), ground->HydraulicGradient());
  g->SpecifyHydraulicPressure(true);
  EXPECT_EQ(g->HydraulicPressure(), Stress(-2500));

  const auto s = Find<LinearSeepageWaterTable>(document, "Seepage");
  EXPECT_EQ(s->Notes(), "s");
  EXPECT_EQ(s->GetDepth(), seepage->GetDepth());
  EXPECT_EQ((s->IsHydraulicGradientSpecified()), (seepage->IsHydraulicGradientSpecified()));
  EXPECT_TRUE(s->IsHydraulicPressureSpecified());
  EXPECT_EQ(s->HydraulicPressure(), Stress(1e5));
  s->SpecifyHydraulicGradient(true);
  EXPECT_EQ(s->HydraulicGradient(), Weight(0.1));

  const auto w = Find<StandingWaterTable>(document, "SWT");
  EXPECT_FALSE(w->IsTidal());
  w->SetTidal(true);
  EXPECT_EQ(w->SpringTidalRange(), Length(4.25));
  EXPECT_EQ(w->NeapTidalRange(), Length(1e-7));
}

TEST(StandardPenetrationTests, RoundTripOutsideAnyPass) {
  auto spt = std::make_shared<StandardPenetrationTest>("SPT 1", "");
  spt->SetDepth(Length(12.75));
  spt->SetBlowCount(42);
  const auto document = ReadItems(WriteItems({spt}));
  const auto t = Find<StandardPenetrationTest>(document, "SPT 1");
  EXPECT_EQ(t->Depth(), spt->Depth());
  EXPECT_EQ(t->BlowCount(), 42u);
}

TEST(Materials, ConcretesAndSteelsRoundTrip) {
  auto grade = std::make_shared<GradeConcrete>("C30/37", "Concretes/C30-37.xml");
  grade->SetGradeValues("C30/37", Stress(37e6), Stress(30e6));
  grade->SetMassDensity(Density(2450));
  grade->SetPoissonsRatio(Ratio(0.15));
  grade->SetYoungsModulus(Stress(33e9));
  auto ungraded = std::make_shared<GradeConcrete>("Blank", "");
  auto custom = std::make_shared<CustomConcrete>("Custom", "c");
  custom->SetCubeStrength(Stress(45.5e6));
  custom->SetCylinderStrength(Stress(0.1e6));
  custom->SetYoungsModulus(Stress(1e12));
  auto steel = std::make_shared<GradeSteel>("S355", "Steels/S355.xml");
  steel->SetGradeValues("S355", Stress(355e6));
  auto customSteel = std::make_shared<CustomSteel>("Steel", "");
  customSteel->SetYieldStrength(Stress(275.5e6));
  customSteel->SetPoissonsRatio(Ratio(0.49));

  const std::string text = WriteItems({grade, ungraded, custom, steel, customSteel});
  const auto document = ReadItems(text);
  ASSERT_EQ(document->Items().size(), 5u);
  const auto g = Find<GradeConcrete>(document, "C30/37");
  EXPECT_EQ(g->Grade(), "C30/37");
  EXPECT_EQ(g->LibraryFile(), std::filesystem::path("Concretes/C30-37.xml"));
  EXPECT_EQ(g->CubeStrength(), Stress(37e6));
  EXPECT_EQ(g->CylinderStrength(), Stress(30e6));
  EXPECT_EQ(g->MassDensity(), grade->MassDensity());
  EXPECT_EQ(g->PoissonsRatio(), grade->PoissonsRatio());
  EXPECT_DOUBLE_EQ(g->YoungsModulus().SIValue(), grade->YoungsModulus().SIValue());
  const auto b = Find<GradeConcrete>(document, "Blank");
  EXPECT_EQ(b->Grade(), "");
  EXPECT_EQ(b->CubeStrength(), ungraded->CubeStrength());
  const auto c = Find<CustomConcrete>(document, "Custom");
  EXPECT_EQ(c->Notes(), "c");
  EXPECT_EQ(c->CubeStrength(), custom->CubeStrength());
  EXPECT_EQ(c->CylinderStrength(), custom->CylinderStrength());
  EXPECT_DOUBLE_EQ(c->YoungsModulus().SIValue(), 1e12);
  const auto s = Find<GradeSteel>(document, "S355");
  EXPECT_EQ(s->Grade(), "S355");
  EXPECT_EQ(s->LibraryFile(), std::filesystem::path("Steels/S355.xml"));
  EXPECT_EQ(s->YieldStrength(), Stress(355e6));
  const auto t = Find<CustomSteel>(document, "Steel");
  EXPECT_EQ(t->YieldStrength(), customSteel->YieldStrength());
  EXPECT_EQ(t->PoissonsRatio(), customSteel->PoissonsRatio());
  EXPECT_DOUBLE_EQ(t->YoungsModulus().SIValue(), customSteel->YoungsModulus().SIValue());
  EXPECT_EQ(t->MassDensity(), customSteel->MassDensity());
}

TEST(Materials, GradeFileIsReadInItsOwnUnits) {
  const char* home = std::getenv("HOME");
  const auto folder = std::filesystem::path(home ? home : "/tmp") / "tavml-grade";
  std::filesystem::create_directories(folder);
  const auto path = folder / "C20-25.xml";
  std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<MaterialLibrary version=\"1.0\"><GradeConcrete name=\"C20/25\">"
                         "<GradeConcrete.grade>C20/25</GradeConcrete.grade>"
                         "<Concrete.cubeStrength value=\"25\" units=\"MPa\"/>"
                         "<Concrete.cylinderStrength value=\"20\" units=\"MPa\"/>"
                         "<ManMadeMaterial.massDensity value=\"2500\" units=\"kg/m³\"/>"
                         "<ManMadeMaterial.youngsModulus value=\"30\" units=\"GPa\"/>"
                         "<ManMadeMaterial.poissonsRatio value=\"0.2\"/>"
                         "</GradeConcrete></MaterialLibrary>\n";
  ObjectModel model;
  MaterialLibraryReader reader(model, nullptr, path);
  reader.LoadDocument(path);
  GradeConcrete concrete("Concretes", path);
  EXPECT_EQ(concrete.Accept(reader), 1);
  EXPECT_EQ(concrete.Grade(), "C20/25");
  EXPECT_EQ(concrete.LibraryFile(), path);
  EXPECT_DOUBLE_EQ(concrete.CubeStrength().SIValue(), 25e6);
  EXPECT_DOUBLE_EQ(concrete.CylinderStrength().SIValue(), 20e6);
  EXPECT_EQ(concrete.MassDensity().SIValue(), 2500.0);
  EXPECT_DOUBLE_EQ(concrete.YoungsModulus().SIValue(), 30e9);
  EXPECT_DOUBLE_EQ(concrete.PoissonsRatio().SIValue(), 0.2);

  // A project file is no grade file.
  const auto other = folder / "other.xml";
  std::ofstream(other) << Project("");
  ObjectModel model2;
  MaterialLibraryReader wrong(model2, nullptr, other);
  wrong.LoadDocument(other);
  GradeConcrete unread("Concretes", other);
  try {
    unread.Accept(wrong);
    ADD_FAILURE() << "no error";
  } catch (const RootNotFoundError& e) {
    EXPECT_EQ(std::string(e.what()), other.string() + " does not hold a 'MaterialLibrary/GradeConcrete' document");
  }
  std::filesystem::remove_all(folder);
}
