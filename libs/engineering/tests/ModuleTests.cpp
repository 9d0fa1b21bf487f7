#include <engineering/Classification.h>
#include <engineering/EngineeringDLL.h>

#include <gtest/gtest.h>

#include <string>

using namespace Morrowfell;

TEST(EngineeringDLL, EveryTextTheProgramLoadsIsPresent) {
  const int ids[] = {2502, 2503, 2504, 2505, 2506, 2507, 2510, 2511, 2512, 2513, 2514, 2520, 2521, 2522, 2523, 2554,
                     2555, 2556, 2559, 2560, 2563, 2564, 2567, 2573, 2574, 2575, 2576, 2578, 2590, 2591, 2604, 2605,
                     2606, 2607, 2608, 2609, 2624, 2628, 2629, 2630, 2631, 2632, 2633, 2634, 2635, 2636, 2637, 2638,
                     2640, 2641, 2642, 2643, 2644, 2645, 2646, 2647, 2648, 2653, 2654, 2655, 2656};
  const Module& module = EngineeringDLL::Instance();
  for (int id : ids) {
    EXPECT_TRUE(module.HasString(id)) << id;
    EXPECT_FALSE(module.LoadString(id).empty()) << id;
  }
}

TEST(EngineeringDLL, CategoryCaptionsMatchThePaletteGroups) {
  const Module& module = EngineeringDLL::Instance();
  EXPECT_EQ(module.LoadString(2502), "Geometrical Objects");
  EXPECT_EQ(module.LoadString(2503), "Geotechnical Constituents");
  EXPECT_EQ(module.LoadString(2504), "Structural Elements");
}

TEST(EngineeringDLL, KindsOfTheThreeMixins) {
  struct Structural : StructuralElement {
    std::string Type() const override { return ""; }
    std::string Category() const override { return ""; }
    BitmapResource CategoryImage(bool) const override { return {}; }
    BitmapResource TypeImage(bool) const override { return {}; }
  } structural;
  struct Geometrical : GeometricalObject {
    std::string Type() const override { return ""; }
    std::string Category() const override { return ""; }
    BitmapResource CategoryImage(bool) const override { return {}; }
    BitmapResource TypeImage(bool) const override { return {}; }
  } geometrical;
  struct Geotechnical : GeotechnicalConstituent {
    std::string Type() const override { return ""; }
    std::string Category() const override { return ""; }
    BitmapResource CategoryImage(bool) const override { return {}; }
    BitmapResource TypeImage(bool) const override { return {}; }
  } geotechnical;
  EXPECT_EQ(structural.Kind(), "Structural Element");
  EXPECT_EQ(geometrical.Kind(), "Geometrical Object");
  EXPECT_EQ(geotechnical.Kind(), "Geotechnical Constituent");
  for (bool large : {false, true}) {
    EXPECT_TRUE(structural.KindImage(large).Load().has_value());
    EXPECT_TRUE(geometrical.KindImage(large).Load().has_value());
    EXPECT_TRUE(geotechnical.KindImage(large).Load().has_value());
  }
}
