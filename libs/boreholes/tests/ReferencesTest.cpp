#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>

#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BearingPressureLimit.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/SkinFrictionLimit.h>
#include <algorithms/WallFriction.h>
#include <soils/Sand.h>
#include <tilvern/ActiveCoefficients.h>
#include <tilvern/AtRestCoefficients.h>
#include <tilvern/PassiveCoefficients.h>

#include <gtest/gtest.h>

using namespace Morrowfell;

namespace {

// The set, get, name and clear cycle of every reference of a layer, and its loss when the project
// destroys the item.
template <class Owner, class T, class Getter, class Setter, class NameGetter>
void CheckReference(Owner& layer, std::shared_ptr<T> item, Getter get, Setter set, NameGetter name) {
  EXPECT_EQ((layer.*get)(), nullptr);
  EXPECT_EQ((layer.*name)(), "");
  (layer.*set)(item);
  EXPECT_EQ((layer.*get)(), item);
  EXPECT_EQ((layer.*name)(), item->Name());
  (layer.*set)(nullptr);
  EXPECT_EQ((layer.*get)(), nullptr);
  EXPECT_EQ((layer.*name)(), "");
  (layer.*set)(item);
  layer.DropReferencesTo(*item);
  EXPECT_EQ((layer.*get)(), nullptr) << item->Name();
  EXPECT_EQ((layer.*name)(), "");
}

TEST(LayerReferences, SetGetNameClearAndDestroyed) {
  RigidLayer rigid("R1", "");
  CheckReference(rigid, std::make_shared<ActiveCoefficients>("Ka", ""), &Layer::GetActiveCoefficients,
                 &Layer::SetActiveCoefficients, &Layer::ActiveCoefficientsName);
  CheckReference(rigid, std::make_shared<PassiveCoefficients>("Kp", ""), &Layer::GetPassiveCoefficients,
                 &Layer::SetPassiveCoefficients, &Layer::PassiveCoefficientsName);
  CheckReference(rigid, std::make_shared<AtRestCoefficients>("K0", ""), &Layer::GetAtRestCoefficients,
                 &Layer::SetAtRestCoefficients, &Layer::AtRestCoefficientsName);
  CheckReference(rigid, std::make_shared<SkinFrictionLimit>("fs max", ""), &Layer::GetSkinFrictionLimit,
                 &Layer::SetSkinFrictionLimit, &Layer::SkinFrictionLimitName);
  CheckReference(rigid, std::make_shared<BearingPressureLimit>("qb max", ""), &Layer::GetBearingPressureLimit,
                 &Layer::SetBearingPressureLimit, &Layer::BearingPressureLimitName);

  SoilLayer soil("L1", "");
  CheckReference(soil, std::make_shared<AlphaAlgorithm>("alpha", 1, ""), &SoilLayer::GetAlphaAlgorithm,
                 &SoilLayer::SetAlphaAlgorithm, &SoilLayer::AlphaAlgorithmName);
  CheckReference(soil, std::make_shared<WallFriction>("delta", 1, true, ""), &SoilLayer::GetWallFriction,
                 &SoilLayer::SetWallFriction, &SoilLayer::WallFrictionName);
  CheckReference(soil, std::make_shared<LateralEarthPressureCoefficient>("Ks", 1, ""),
                 &SoilLayer::GetLateralEarthPressureCoefficient, &SoilLayer::SetLateralEarthPressureCoefficient,
                 &SoilLayer::LateralEarthPressureCoefficientName);
  CheckReference(soil, std::make_shared<ActiveCoefficients>("Ka", ""), &Layer::GetActiveCoefficients,
                 &Layer::SetActiveCoefficients, &Layer::ActiveCoefficientsName);
}

TEST(LayerReferences, DestroyedSoilIsDroppedOthersKept) {
  auto sand = std::make_shared<Sand>("Sand 1", "");
  auto other = std::make_shared<Sand>("Sand 2", "");
  auto limit = std::make_shared<SkinFrictionLimit>("fs", "");
  SoilLayer layer("L1", "");
  layer.SetSoil(sand);
  layer.SetSkinFrictionLimit(limit);
  layer.DropReferencesTo(*other);
  EXPECT_EQ(layer.GetSoil(), sand);
  layer.DropReferencesTo(*sand);
  EXPECT_EQ(layer.GetSoil(), nullptr);
  EXPECT_EQ(layer.SoilName(), "");
  EXPECT_EQ(layer.GetSkinFrictionLimit(), limit);
}

TEST(LayerReferences, CopiesShareTheReferencedItems) {
  auto ka = std::make_shared<ActiveCoefficients>("Ka", "");
  auto alpha = std::make_shared<AlphaAlgorithm>("alpha", 1, "");
  SoilLayer layer("L1", "");
  layer.SetActiveCoefficients(ka);
  layer.SetAlphaAlgorithm(alpha);
  SoilLayer copy(layer);
  EXPECT_EQ(copy.GetActiveCoefficients(), ka);
  EXPECT_EQ(copy.GetAlphaAlgorithm(), alpha);

  SoilLayer other("L2", "");
  other.Swap(copy);
  EXPECT_EQ(other.GetActiveCoefficients(), ka);
  EXPECT_EQ(other.GetAlphaAlgorithm(), alpha);
  EXPECT_EQ(copy.GetActiveCoefficients(), nullptr);
  EXPECT_EQ(copy.GetAlphaAlgorithm(), nullptr);
  other.DropReferencesTo(*alpha);
  layer.DropReferencesTo(*alpha);
  EXPECT_EQ(other.GetAlphaAlgorithm(), nullptr);
  EXPECT_EQ(layer.GetAlphaAlgorithm(), nullptr);
}

}  // namespace
