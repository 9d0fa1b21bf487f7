#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <morrowfell/BaseDocument.h>
#include <platform/Error.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Morrowfell;

namespace {

using Length = Quantity<0, 1, 0>;

std::shared_ptr<SoilLayer> MakeLayer(const std::string& name, double thickness) {
  auto layer = std::make_shared<SoilLayer>(name, "");
  layer->SetThickness(Length(thickness));
  return layer;
}

std::vector<std::string> Names(const Borehole& borehole) {
  std::vector<std::string> names;
  for (const auto& layer : borehole.Layers()) {
    names.push_back(layer->Name());
  }
  return names;
}

struct BoreholeFixture : ::testing::Test {
  Borehole borehole{"BH1", ""};
  std::shared_ptr<SoilLayer> l1 = MakeLayer("L1", 2.0);
  std::shared_ptr<SoilLayer> l2 = MakeLayer("L2", 3.5);
  std::shared_ptr<SoilLayer> l3 = MakeLayer("L3", 0.5);

  void Fill() {
    Borehole::AppendLayer(borehole, l1);
    Borehole::AppendLayer(borehole, l2);
    Borehole::AppendLayer(borehole, l3);
  }
};

TEST(Borehole, Construction) {
  Borehole registry("Borehole", Length(1.5), Length(10.0), Length(-20.0), "notes");
  EXPECT_DOUBLE_EQ(registry.Depth().Value(), 1.5);
  EXPECT_DOUBLE_EQ(registry.GetX().Value(), 10.0);
  EXPECT_DOUBLE_EQ(registry.GetY().Value(), -20.0);
  EXPECT_EQ(registry.Notes(), "notes");
  EXPECT_TRUE(registry.Layers().empty());
  EXPECT_DOUBLE_EQ(registry.Length().Value(), 0.0);
  Borehole plain("BH", "");
  EXPECT_DOUBLE_EQ(plain.Depth().Value(), 0.0);
}

TEST_F(BoreholeFixture, LengthAndDepthsWithinTheBorehole) {
  Fill();
  EXPECT_DOUBLE_EQ(borehole.Length().Value(), 6.0);
  EXPECT_DOUBLE_EQ(borehole.DepthOfLayer(l1).Value(), 0.0);
  EXPECT_DOUBLE_EQ(borehole.DepthOfLayer(l2).Value(), 2.0);
  EXPECT_DOUBLE_EQ(borehole.DepthOfLayer(l3).Value(), 5.5);
  EXPECT_THROW(borehole.DepthOfLayer(MakeLayer("stranger", 1.0)), InvalidArgument);
  EXPECT_THROW(borehole.DepthOfLayer(nullptr), InvalidArgument);

  // A layer's top belongs to it, its bottom to the next one.
  const std::pair<double, std::string> table[] = {{0.0, "L1"},   {1.999, "L1"}, {2.0, "L2"},
                                                  {5.499, "L2"}, {5.5, "L3"},   {5.999, "L3"},
                                                  {6.0, ""},     {-0.001, ""},  {100.0, ""}};
  for (const auto& [depth, name] : table) {
    const auto found = borehole.FindLayerAtDepth(Length(depth));
    EXPECT_EQ(found ? found->Name() : "", name) << depth;
  }
  // Thicker layer: the length follows.
  l2->SetThickness(Length(1.0));
  EXPECT_DOUBLE_EQ(borehole.Length().Value(), 3.5);
  EXPECT_DOUBLE_EQ(borehole.DepthOfLayer(l3).Value(), 3.0);
}

TEST_F(BoreholeFixture, EmptyBoreholeHasNoLayerAtAnyDepth) {
  EXPECT_EQ(borehole.FindLayerAtDepth(Length(0.0)), nullptr);
  EXPECT_DOUBLE_EQ(borehole.Length().Value(), 0.0);
}

TEST_F(BoreholeFixture, InsertAtPositions) {
  EXPECT_TRUE(borehole.Insert(0, l2));
  EXPECT_TRUE(borehole.Insert(0, l1));
  EXPECT_TRUE(borehole.Insert(2, l3));  // the size appends
  EXPECT_EQ(Names(borehole), (std::vector<std::string>{"L1", "L2", "L3"}));
  auto l4 = MakeLayer("L4", 1.0);
  EXPECT_TRUE(borehole.Insert(1, l4));
  EXPECT_EQ(Names(borehole), (std::vector<std::string>{"L1", "L4", "L2", "L3"}));
  EXPECT_THROW(borehole.Insert(5, MakeLayer("L5", 1.0)), InvalidArgument);
  EXPECT_FALSE(borehole.Insert(0, nullptr));
  EXPECT_EQ(borehole.Layers().size(), 4u);
}

TEST_F(BoreholeFixture, ALayerAlreadyHeldIsRefused) {
  Fill();
  EXPECT_FALSE(borehole.Insert(0, l3));
  EXPECT_FALSE(Borehole::AppendLayer(borehole, l1));
  EXPECT_FALSE(borehole.InsertBefore(l1, l3));
  EXPECT_EQ(Names(borehole), (std::vector<std::string>{"L1", "L2", "L3"}));
  EXPECT_DOUBLE_EQ(borehole.Length().Value(), 6.0);

  // Another borehole may hold the same layer object.
  Borehole other("BH2", "");
  EXPECT_TRUE(Borehole::AppendLayer(other, l1));
  EXPECT_EQ(other.Layers().front(), borehole.Layers().front());
}

TEST_F(BoreholeFixture, InsertBeforeAndRemove) {
  Borehole::AppendLayer(borehole, l1);
  Borehole::AppendLayer(borehole, l3);
  EXPECT_TRUE(borehole.InsertBefore(l2, l3));
  EXPECT_EQ(Names(borehole), (std::vector<std::string>{"L1", "L2", "L3"}));
  auto l4 = MakeLayer("L4", 1.0);
  EXPECT_TRUE(borehole.InsertBefore(l4, MakeLayer("elsewhere", 1.0)));  // not held: appended
  auto l5 = MakeLayer("L5", 1.0);
  EXPECT_TRUE(borehole.InsertBefore(l5, nullptr));
  EXPECT_EQ(Names(borehole), (std::vector<std::string>{"L1", "L2", "L3", "L4", "L5"}));
  EXPECT_FALSE(borehole.InsertBefore(nullptr, l1));

  EXPECT_TRUE(borehole.RemoveLayer(l2));
  EXPECT_FALSE(borehole.RemoveLayer(l2));
  EXPECT_FALSE(borehole.RemoveLayer(nullptr));
  EXPECT_EQ(Names(borehole), (std::vector<std::string>{"L1", "L3", "L4", "L5"}));
  EXPECT_TRUE(borehole.HoldsLayer(l3));
  EXPECT_FALSE(borehole.HoldsLayer(l2));
  borehole.ClearLayers();
  EXPECT_TRUE(borehole.Layers().empty());
}

TEST_F(BoreholeFixture, RigidAndSoilLayersMix) {
  auto rock = std::make_shared<RigidLayer>("Rock", "");
  rock->SetThickness(Length(4.0));
  Borehole::AppendLayer(borehole, l1);
  Borehole::AppendLayer(borehole, rock);
  EXPECT_DOUBLE_EQ(borehole.Length().Value(), 6.0);
  EXPECT_EQ(borehole.FindLayerAtDepth(Length(3.0)), rock);
}

TEST_F(BoreholeFixture, LayersRemovedFromTheDocumentAreDropped) {
  Fill();
  BaseDocument document;
  auto held = std::make_shared<Borehole>(borehole);
  for (const std::shared_ptr<Item>& item : std::vector<std::shared_ptr<Item>>{held, l1, l2, l3}) document.AddItem(item);
  document.RemoveItem(l2);
  EXPECT_EQ(Names(*held), (std::vector<std::string>{"L1", "L3"}));
  EXPECT_DOUBLE_EQ(held->Length().Value(), 2.5);
  // An item the borehole does not hold changes nothing.
  held->DropReferencesTo(Borehole("BH9", ""));
  EXPECT_EQ(held->Layers().size(), 2u);
}

TEST_F(BoreholeFixture, CopyListsTheSameLayersAndSwapExchanges) {
  Fill();
  borehole.SetDepth(Length(1.0));
  std::unique_ptr<Item> clone(borehole.Clone());
  auto& copy = dynamic_cast<Borehole&>(*clone);
  ASSERT_EQ(copy.Layers().size(), 3u);
  EXPECT_EQ(copy.Layers()[1], l2);
  EXPECT_DOUBLE_EQ(copy.Depth().Value(), 1.0);
  EXPECT_EQ(copy.Name(), "BH1");
  // The copy has its own list, and its own care for destroyed layers.
  copy.RemoveLayer(l1);
  EXPECT_EQ(borehole.Layers().size(), 3u);
  copy.DropReferencesTo(*l3);
  borehole.DropReferencesTo(*l3);
  EXPECT_EQ(Names(copy), (std::vector<std::string>{"L2"}));
  EXPECT_EQ(Names(borehole), (std::vector<std::string>{"L1", "L2"}));

  Borehole other("BH2", Length(3.0), Length(1.0), Length(2.0), "");
  other.Swap(borehole);
  EXPECT_EQ(other.Name(), "BH1");
  EXPECT_EQ(Names(other), (std::vector<std::string>{"L1", "L2"}));
  EXPECT_DOUBLE_EQ(other.Depth().Value(), 1.0);
  EXPECT_EQ(borehole.Name(), "BH2");
  EXPECT_TRUE(borehole.Layers().empty());
  EXPECT_DOUBLE_EQ(borehole.Depth().Value(), 3.0);
  other.DropReferencesTo(*l1);
  EXPECT_EQ(Names(other), (std::vector<std::string>{"L2"}));

  borehole.Copy(other);
  EXPECT_EQ(Names(borehole), (std::vector<std::string>{"L2"}));
  EXPECT_THROW(borehole.Copy(*l1), std::bad_cast);
}

}  // namespace
