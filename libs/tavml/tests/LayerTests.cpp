// Layers and boreholes: every reference by name, a layer shared by two boreholes.

#include <gtest/gtest.h>

#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/StressLimit.h>
#include <algorithms/WallFriction.h>
#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <soils/Clay.h>
#include <tilvern/ActiveCoefficients.h>
#include <tilvern/AtRestCoefficients.h>
#include <tilvern/PassiveCoefficients.h>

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

}  // namespace

TEST(Layers, SoilAndRigidLayersInBoreholesRoundTripWithTheirReferences) {
  auto clay = std::make_shared<Clay>("Clay 1", "");
  auto active = std::make_shared<ActiveCoefficients>("Ka", "");
  auto passive = std::make_shared<PassiveCoefficients>("Kp", "");
  auto atRest = std::make_shared<AtRestCoefficients>("K0", "");
  auto skin = std::make_shared<SkinFrictionLimit>("Skin", "");
  skin->SetCustomSkinFriction(Quantity<1, -1, -2>(95000));
  auto bearingLimit = std::make_shared<BearingPressureLimit>("Bearing limit", "");
  bearingLimit->SetCustomBearingPressure(Quantity<1, -1, -2>(4.5e6));
  auto alpha = std::make_shared<AlphaAlgorithm>("Alpha", 1, "");
  auto wall = std::make_shared<WallFriction>("Wall", 1, true, "");
  auto lateral = std::make_shared<LateralEarthPressureCoefficient>("Lateral", 1, "");

  auto layer = std::make_shared<SoilLayer>("Layer 1", "top");
  layer->SetThickness(Length(2.5));
  layer->SetDip(Angle(7.5));
  layer->SetSoil(clay);
  layer->SetFlagged(true);
  layer->SetDrained(false);
  layer->SetActiveCoefficients(active);
  layer->SetPassiveCoefficients(passive);
  layer->SetAtRestCoefficients(atRest);
  layer->SetSkinFrictionLimit(skin);
  layer->SetBearingPressureLimit(bearingLimit);
  layer->SetAlphaAlgorithm(alpha);
  layer->SetWallFriction(wall);
  layer->SetLateralEarthPressureCoefficient(lateral);
  auto bare = std::make_shared<SoilLayer>("Layer 2", "");  // no soil, no algorithms
  auto rock = std::make_shared<RigidLayer>("Rock", "");
  rock->SetThickness(Length(0.1));
  rock->SetUnitWeight(Quantity<1, -2, -2>(23500.5));

  auto first = std::make_shared<Borehole>("BH1", Length(0), Length(10), Length(-5), "");
  first->Insert(0, layer);
  first->Insert(1, bare);
  first->Insert(2, rock);
  auto second = std::make_shared<Borehole>("BH2", Length(0.5), Length(0), Length(0), "");
  second->Insert(0, layer);  // shared with BH1

  const auto document = ReadItems(WriteItems(
      {clay, active, passive, atRest, skin, bearingLimit, alpha, wall, lateral, layer, bare, rock, first, second}));
  ASSERT_EQ(document->Items().size(), 14u);

  const auto l = Find<SoilLayer>(document, "Layer 1");
  EXPECT_EQ(l->Notes(), "top");
  EXPECT_EQ(l->Thickness(), layer->Thickness());
  EXPECT_EQ(l->Dip().Radians(), layer->Dip().Radians());
  EXPECT_EQ(l->GetSoil(), document->FindItem("Clay 1"));
  EXPECT_TRUE(l->IsFlagged());
  EXPECT_FALSE(l->IsDrained());
  EXPECT_EQ(l->GetActiveCoefficients(), document->FindItem("Ka"));
  EXPECT_EQ(l->GetPassiveCoefficients(), document->FindItem("Kp"));
  EXPECT_EQ(l->GetAtRestCoefficients(), document->FindItem("K0"));
  EXPECT_EQ(l->GetSkinFrictionLimit(), document->FindItem("Skin"));
  EXPECT_EQ(l->GetBearingPressureLimit(), document->FindItem("Bearing limit"));
  EXPECT_EQ(l->GetAlphaAlgorithm(), document->FindItem("Alpha"));
  EXPECT_EQ(l->GetWallFriction(), document->FindItem("Wall"));
  EXPECT_EQ(l->GetLateralEarthPressureCoefficient(), document->FindItem("Lateral"));
  EXPECT_EQ(Find<SkinFrictionLimit>(document, "Skin")->CustomSkinFriction(), skin->CustomSkinFriction());
  EXPECT_EQ(Find<BearingPressureLimit>(document, "Bearing limit")->CustomBearingPressure(),
            bearingLimit->CustomBearingPressure());

  const auto b = Find<SoilLayer>(document, "Layer 2");
  EXPECT_FALSE(b->GetSoil());
  EXPECT_FALSE(b->GetAlphaAlgorithm());
  EXPECT_FALSE(b->GetActiveCoefficients());
  EXPECT_EQ(b->IsFlagged(), bare->IsFlagged());
  EXPECT_EQ(b->IsDrained(), bare->IsDrained());
  const auto r = Find<RigidLayer>(document, "Rock");
  EXPECT_EQ(r->Thickness(), rock->Thickness());
  EXPECT_EQ(r->UnitWeight(), rock->UnitWeight());

  const auto h1 = Find<Borehole>(document, "BH1");
  EXPECT_EQ(h1->GetX(), first->GetX());
  EXPECT_EQ(h1->GetY(), first->GetY());
  ASSERT_EQ(h1->Layers().size(), 3u);
  EXPECT_EQ(h1->Layers()[0], l);
  EXPECT_EQ(h1->Layers()[1], b);
  EXPECT_EQ(h1->Layers()[2], r);
  const auto h2 = Find<Borehole>(document, "BH2");
  EXPECT_EQ(h2->GetDepth(), second->GetDepth());
  ASSERT_EQ(h2->Layers().size(), 1u);
  EXPECT_EQ(h2->Layers()[0], l);  // still one shared layer
}

TEST(Layers, AReferenceToAnItemOfAnotherKindOrMissingStopsTheReading) {
  const struct {
    const char* body;
    const char* expected;
  } cases[] = {
      {"<Layers><SoilLayer name=\"L\"><SoilLayer.soil ref=\"Nothing\"/></SoilLayer></Layers>",
       "The item 'Nothing' that 'SoilLayer.soil' of 'L' refers to is not in the project"},
      {"<Layers><RigidLayer name=\"R\"/><SoilLayer name=\"L\"><SoilLayer.soil ref=\"R\"/></SoilLayer></Layers>",
       "The item 'R' that 'SoilLayer.soil' of 'L' refers to is of the wrong kind"},
      {"<Layers><SoilLayer name=\"L\"/></Layers><Boreholes><Borehole name=\"B\"><Borehole.layer ref=\"L\"/>"
       "<Borehole.layer ref=\"M\"/></Borehole></Boreholes>",
       "The item 'M' that 'Borehole.layer' of 'B' refers to is not in the project"},
      {"<Layers><SoilLayer name=\"L\"><Layer.thickness value=\"abc\" units=\"m\"/></SoilLayer></Layers>",
       "The value 'abc' of 'Layer.thickness' in 'L' is not a number"},
  };
  for (const auto& c : cases) {
    std::string error = "(no error)";
    try {
      ReadItems(Project(c.body));
    } catch (const Morrowfell::Error& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.expected) << c.body;
  }
}
