// The kinds of the outside libraries that no prototype makes: each writes and reads back.

#include <gtest/gtest.h>

#include <tavml/AlgorithmXML.h>
#include <tavml/CustomMaterialXML.h>
#include <tavml/DesignStandardXML.h>
#include <tavml/GroundXML.h>
#include <tavml/InterfaceXML.h>
#include <tavml/MouldedSectionXML.h>
#include <tavml/SurchargeXML.h>
#include <tavml/WaterTableXML.h>

#include <quorvane/APIRP2ABearingCapacityFactors.h>
#include <quorvane/BerezantzevBearingCapacityFactors.h>
#include <quorvane/BrinchHansenBearingCapacityFactors.h>
#include <quorvane/Eurocode7BearingCapacityFactors.h>
#include <quorvane/MeyerhofBearingCapacityFactors.h>
#include <quorvane/TerzaghiBearingCapacityFactors.h>

#include "Support.h"

using namespace TavMLTest;

namespace {

using Length = Quantity<0, 1, 0>;
using Stress = Quantity<1, -1, -2>;
using Scalar = Quantity<0, 0, 0>;

template <class T>
std::shared_ptr<T> Find(const std::shared_ptr<BaseDocument>& document, const std::string& name) {
  auto item = std::dynamic_pointer_cast<T>(document->FindItem(name));
  EXPECT_TRUE(item) << name;
  return item;
}

}  // namespace

TEST(OtherKinds, EveryKindWritesAndReadsBack) {
  auto linear = std::make_shared<LinearSlope>("Linear", "");
  linear->SetHeight(Length(4.5));
  linear->SetMainSlope(Angle(26.5));
  linear->SetCrestSlope(Angle(5));
  linear->SetXExtent(Length(-20), Length(35.5));
  auto bilinear = std::make_shared<BilinearSlope>("Bilinear", "");
  bilinear->SetUpperHeight(Length(2.25));
  bilinear->SetUpperSlope(Angle(18));
  auto stepped = std::make_shared<SteppedGround>("Stepped", "");
  stepped->SetWidth(Length(2));
  stepped->SetHeight(Length(0.75));
  stepped->SetFlat(Length(12));
  auto bishop = std::make_shared<BishopRuWaterTable>("Bishop", "");
  bishop->SetRu(Scalar(0.25));
  auto flow = std::make_shared<SlopeFlowWaterTable>("Flow", "");
  flow->SetFlow(2);
  auto area = std::make_shared<AreaSurcharge>("Area", "");
  area->SetMagnitude(Stress(12500));
  area->SetXWidth(Length(3));
  area->SetYWidth(Length(4.5));
  auto point = std::make_shared<PointSurcharge>("Point", "");
  point->SetMagnitude(Quantity<1, 1, -2>(75000));
  auto line = std::make_shared<PerpLineSurcharge>("Line", "");
  line->SetMagnitude(Quantity<1, 0, -2>(15000));
  auto strip = std::make_shared<ParaStripSurcharge>("Strip", "");
  strip->SetWidth(Length(2.5));
  auto ramp = std::make_shared<RampSurcharge>("Ramp", "");
  auto triangle = std::make_shared<TriangularSurcharge>("Triangle", "");
  triangle->SetWidth(Length(6));
  triangle->SetPeakOffset(Length(1.5));
  auto larssen = std::make_shared<Larssen>("Larssen", "");
  larssen->SetSectionValues("LX16", "larssen/lx16.png", Quantity<0, 2, 0>(0.0198), Length(1.6),
                            Quantity<0, 3, 0>(1.6e-3), Quantity<0, 4, 0>(3.4e-4));
  auto unset = std::make_shared<Frodingham>("Frodingham", "");
  auto material = std::make_shared<CustomMaterial>("Timber", "");
  material->SetStrength(Stress(24e6));
  auto coefficient = std::make_shared<BearingCoefficient>("Nc", "");
  coefficient->SetCustomNc(Scalar(7.5));
  auto minimum = std::make_shared<MinimumActivePressure>("Minimum", "");
  minimum->SetGradient(Quantity<1, -2, -2>(4000));
  minimum->SetOption(1);
  auto residual = std::make_shared<ResidualAdhesionRatio>("Residual", "");
  residual->SetCustomRatio(Scalar(0.35));
  auto scour = std::make_shared<Scour>("Scour", "");
  scour->SetWidth(Length(1.2));
  scour->SetCustomGlobalDepth(Length(0.5));
  scour->SetCustomLocalDepth(Length(0.8));
  auto adhesion = std::make_shared<WallAdhesion>("Adhesion", "");
  adhesion->SetCustomAdhesion(Stress(30000));
  auto custom = std::make_shared<CustomBearingCapacityFactors>("Custom factors", "");
  custom->SetNq(Scalar(20));
  custom->SetNc(Scalar(30.5));
  custom->SetNy(Scalar(15.25));
  auto vesic = std::make_shared<VesicBearingCapacityFactors>("Vesic", "");
  vesic->SetK0(Scalar(0.45));
  vesic->SetRigidityIndex(Scalar(250));
  auto bs8002 = std::make_shared<BS8002>("BS8002", "");
  bs8002->SetDesignCase(2);

  const std::vector<std::shared_ptr<Item>> items = {
      linear,
      bilinear,
      stepped,
      bishop,
      flow,
      area,
      point,
      line,
      std::make_shared<ParaLineSurcharge>("Para line", ""),
      std::make_shared<PerpStripSurcharge>("Perp strip", ""),
      strip,
      ramp,
      triangle,
      larssen,
      unset,
      std::make_shared<BearingPileSection>("H pile", ""),
      material,
      coefficient,
      minimum,
      residual,
      scour,
      adhesion,
      std::make_shared<MinimumSurcharge>("Minimum surcharge", "n"),
      std::make_shared<PassivePressureMethod>("Passive method", ""),
      std::make_shared<ReesePYCurve>("Reese", ""),
      std::make_shared<SoftenedFormation>("Softened", ""),
      std::make_shared<TensionCrack>("Crack", ""),
      std::make_shared<UnplannedExcavation>("Excavation", ""),
      std::make_shared<WesselinkPYCurve>("Wesselink", ""),
      std::make_shared<APIRP2ABearingCapacityFactors>("API factors", ""),
      std::make_shared<BerezantzevBearingCapacityFactors>("Berezantzev", ""),
      std::make_shared<BrinchHansenBearingCapacityFactors>("Brinch Hansen", ""),
      custom,
      std::make_shared<Eurocode7BearingCapacityFactors>("EC7 factors", ""),
      std::make_shared<MeyerhofBearingCapacityFactors>("Meyerhof", ""),
      std::make_shared<TerzaghiBearingCapacityFactors>("Terzaghi", ""),
      vesic,
      std::make_shared<BS8002Interface>("BS8002 interface", ""),
      std::make_shared<CIRIA104Interface>("CIRIA104 interface", ""),
      std::make_shared<CIRIAC580Interface>("C580 interface", ""),
      std::make_shared<CP2Interface>("CP2 interface", ""),
      std::make_shared<Geoguide1Interface>("Geoguide interface", ""),
      std::make_shared<PilingHandbookInterface>("Handbook interface", ""),
      bs8002,
      std::make_shared<CP2>("CP2", ""),
      std::make_shared<PilingHandbook>("Handbook", ""),
      std::make_shared<CIRIA104>("CIRIA104", ""),
      std::make_shared<Geoguide1>("Geoguide1", ""),
      std::make_shared<CIRIAC580>("CIRIAC580", ""),
      std::make_shared<APIRP2A>("APIRP2A", "")};

  const std::string text = WriteItems(items);
  const auto document = ReadItems(text);
  ASSERT_EQ(document->Items().size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(document->Items()[i]->Name(), items[i]->Name());
    EXPECT_EQ(ClassName(*document->Items()[i]), ClassName(*items[i]));
  }
  EXPECT_EQ(WriteItems(document->Items()), text);  // every value written came back

  const auto l = Find<LinearSlope>(document, "Linear");
  EXPECT_EQ(l->Height(), linear->Height());
  EXPECT_EQ(l->MainSlope().Radians(), linear->MainSlope().Radians());
  EXPECT_EQ(l->CrestSlope().Radians(), linear->CrestSlope().Radians());
  EXPECT_EQ(l->XStart(), Length(-20));
  EXPECT_EQ(l->XEnd(), Length(35.5));
  EXPECT_EQ(l->YEnd(), linear->YEnd());
  EXPECT_EQ(Find<BilinearSlope>(document, "Bilinear")->UpperHeight(), Length(2.25));
  EXPECT_EQ(Find<SteppedGround>(document, "Stepped")->Flat(), Length(12));
  EXPECT_EQ(Find<BishopRuWaterTable>(document, "Bishop")->Ru(), Scalar(0.25));
  EXPECT_EQ(Find<SlopeFlowWaterTable>(document, "Flow")->Flow(), 2u);
  EXPECT_EQ(Find<AreaSurcharge>(document, "Area")->YWidth(), Length(4.5));
  EXPECT_EQ(Find<PointSurcharge>(document, "Point")->Magnitude(), point->Magnitude());
  EXPECT_EQ(Find<PerpLineSurcharge>(document, "Line")->Magnitude(), line->Magnitude());
  EXPECT_EQ(Find<TriangularSurcharge>(document, "Triangle")->PeakOffset(), Length(1.5));
  const auto s = Find<Larssen>(document, "Larssen");
  EXPECT_EQ(s->Designation(), "LX16");
  EXPECT_EQ(s->DrawingFile(), std::filesystem::path("larssen/lx16.png"));
  EXPECT_EQ(s->MomentOfInertia(), larssen->MomentOfInertia());
  EXPECT_EQ(Find<Frodingham>(document, "Frodingham")->Designation(), "");
  EXPECT_EQ(Find<CustomMaterial>(document, "Timber")->Strength(), Stress(24e6));
  EXPECT_EQ(Find<MinimumActivePressure>(document, "Minimum")->Option(), 1u);
  EXPECT_EQ(Find<MinimumActivePressure>(document, "Minimum")->CustomGradient(), minimum->CustomGradient());
  EXPECT_EQ(Find<Scour>(document, "Scour")->CustomLocalDepth(), Length(0.8));
  EXPECT_EQ(Find<VesicBearingCapacityFactors>(document, "Vesic")->RigidityIndex(), Scalar(250));
  EXPECT_EQ(Find<CustomBearingCapacityFactors>(document, "Custom factors")->Nc(Angle()), Scalar(30.5));
  EXPECT_EQ(Find<BS8002>(document, "BS8002")->DesignCase(), 2u);
  EXPECT_EQ(Find<MinimumSurcharge>(document, "Minimum surcharge")->Notes(), "n");
}
