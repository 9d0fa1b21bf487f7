#include <corvale/CorvaleDLL.h>

#include <platform/Resource.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Morrowfell::Corvale {
namespace {

TEST(CorvaleModule, IsOneObjectMadeFromTheLibrarysOwnFile) {
  CorvaleDLL& first = CorvaleDLL::Instance();
  CorvaleDLL& second = CorvaleDLL::Instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.FileName(), "Corvale.dll");
  EXPECT_NE(first.Handle(), nullptr);
}

TEST(CorvaleModule, TextsByNumber) {
  const std::vector<std::pair<int, std::string>> texts = {
      {22500, "Corvale document"},
      {22501, "Construction Stage"},
      {22502, "Design Options"},
      {22505, "Bearing ULS"},
      {22530, "Internal error: no inspector has been registered for '<Id/>'"},
      {22536, "Horizon"},
      {22537, "Null Horizon"},
      {22538, "Drained Horizon"},
      {22539, "Undrained Horizon"},
      {22540, "Stratum"},
      {22544, "Corvale"},
      {22545, "Corvale 1"},
      {22546, "Corvale Report"},
      {22547, "1.0"},
      {22548, "Copyright (C) Morrowfell. All rights reserved."},
      {22549, "Corvale 1 Quick-Start Guide.pdf"},
      {22550, "Corvale 1 User Manual.pdf"},
      {22551, "Corvale 1 Reference Manual.pdf"},
      {22554, "Corvale1.cfg"},
      {22555, "Corvale1.chm"},
      {22556, "Corvale1.log"},
      {22560, "Corvale XML Project File"},
      {22561, "https://www.example.com/xml-schemas/Corvale1.xsd"},
      {22562, "Corvale.css"},
      {22564, "Welcome/Corvale.html"},
      {22568, "Validating construction stage '<Stage/>'"},
      {22569, "Validating the ground surface"},
      {22570, "Ground surface is missing"},
      {22573, "Validating boreholes"},
      {22574, "Borehole is missing"},
      {22581, "Validating water tables"},
      {22582, "The ground water table '<WaterTable/>' is above formation level"},
      {22583, "The standing water table '<WaterTable/>' is below formation level"},
      {22585, "Potential safety risk: no water table is present"},
      {22589, "Validating surcharges"},
      {22593, "Validating actions"},
      {22594, "Actions are missing"},
      {22597, "Validating the foundation"},
      {22598, "Foundation is missing"},
      {22599, "The base of foundation '<Foundation/>' is below the bottom of borehole '<Borehole/>'"},
      {22601, "Validating the design standard"},
      {22602, "No design standard has been specified"},
      {22610,
       "Calculating ultimate limit state of bearing for stage '<Stage/>' using design standard '<Standard/>'..."},
      {22625, "Calculating actions"},
      {22626, "Applying partial factors to actions"},
      {22628, "Applying partial factors to resistances"},
      {22633, "Calculating vertical stresses"},
      {22637, "Calculating pore pressures"},
      {22647, "Calculating bearing pressure"},
      {22736, "Error setting pore pressure to <Value/> in horizon at <Depth/> depth"},
      {22739, "Corvale project (*.cvx)|*.cvx|All files (*.*)|*.*"},
      {22740, "Corvale 1.x project (*.cvx)|*.cvx"},
      {22741, "cvx"},
      {22742, "Select a project to import..."},
      {22743, "All files (*.*)|*.*"},
      {22744, "kbx"},
      {22745, "Export the current project as..."},
      {22746, "XML file (*.xml)|*.xml"},
      {22747, "xml"},
      {22755, "&Corvale Home Page"},
      {22756, "&About Corvale..."},
  };
  const auto& module = CorvaleDLL::Instance();
  for (const auto& [id, text] : texts) EXPECT_EQ(module.LoadString(id), text) << id;
}

TEST(CorvaleModule, DeploymentTextsAreSet) {
  const auto& module = CorvaleDLL::Instance();
  EXPECT_EQ(module.LoadString(22563).rfind("https://", 0), 0u);
  EXPECT_FALSE(module.LoadString(22757).empty());
}

TEST(CorvaleModule, PicturesAreFoundByNumberAtTheirSizes) {
  const auto& module = CorvaleDLL::Instance();
  // Small item pictures, whose large forms are the number plus 16.
  for (const int id : {22503, 22505, 22506, 22507, 22508, 22509}) {
    SCOPED_TRACE(id);
    const BitmapResource small(id, module, false), large(id, module, true);
    ASSERT_TRUE(small.Load() && large.Load());
    EXPECT_EQ(std::make_pair(small.Width(), small.Height()), std::make_pair(16, 16));
    EXPECT_EQ(std::make_pair(large.Width(), large.Height()), std::make_pair(32, 32));
  }
  EXPECT_EQ(BitmapResource(22509, module, true).Id(), 22525);
  EXPECT_EQ(BitmapResource(22509, module, false).Id(), 22509);

  const std::vector<std::pair<int, std::pair<int, int>>> others = {
      {22516, {32, 32}}, {22511, {64, 64}}, {22512, {265, 64}}, {22514, {96, 360}}};
  for (const auto& [id, size] : others) {
    const BitmapResource picture(id, module);
    ASSERT_TRUE(picture.Load()) << id;
    EXPECT_EQ(std::make_pair(picture.Width(), picture.Height()), size) << id;
  }
}

TEST(CorvaleModule, CursorsHaveTheirHotSpot) {
  const auto& module = CorvaleDLL::Instance();
  for (const int id : {22506, 22507}) {
    const CursorResource resource(id, module);
    const auto cursor = resource.Load();
    ASSERT_TRUE(cursor) << id;
    EXPECT_EQ(std::make_pair(resource.Width(), resource.Height()), std::make_pair(32, 32));
    EXPECT_EQ(cursor->hot_x, 17);
    EXPECT_EQ(cursor->hot_y, 4);
  }
}

}  // namespace
}  // namespace Morrowfell::Corvale
