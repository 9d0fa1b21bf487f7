#include <boreholes/Borehole.h>
#include <boreholes/BoreholesDLL.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <boreholes/StandardPenetrationTest.h>

#include <gtest/gtest.h>

using namespace Morrowfell;

namespace {

TEST(BoreholesModule, EveryTextIsPresent) {
  const auto& module = BoreholesDLL::Instance();
  for (int id : {8000, 8002, 8008, 8009, 8010, 8011, 8012, 8013, 8014, 8015,
                 8018, 8019, 8020, 8021, 8022, 8023, 8027, 8028, 8050, 8051}) {
    EXPECT_TRUE(module.HasString(id)) << id;
  }
  // Factory names the wizards and the workbook look up.
  EXPECT_EQ(module.LoadString(8000), "Borehole");
  EXPECT_EQ(module.LoadString(8010), "Soil Layer");
  // The validation fills the layer or borehole name.
  EXPECT_NE(module.LoadString(8021).find("<Name/>"), std::string::npos);
  EXPECT_NE(module.LoadString(8022).find("<Name/>"), std::string::npos);
}

TEST(BoreholesModule, TypesKindsCategoriesAndPictures) {
  Borehole borehole("BH", "");
  SoilLayer soil("S", "");
  RigidLayer rigid("R", "");
  StandardPenetrationTest test("T", "");

  EXPECT_EQ(borehole.Type(), "Borehole");
  EXPECT_EQ(borehole.DefaultName(), "Borehole");
  EXPECT_EQ(borehole.Kind(), "Geotechnical Constituent");
  EXPECT_EQ(borehole.Category(), "Geotechnical Constituents");
  EXPECT_EQ(soil.Type(), "Soil Layer");
  EXPECT_EQ(soil.Kind(), "Layers");
  EXPECT_EQ(rigid.Type(), "Rigid Layer");
  EXPECT_EQ(rigid.Category(), "Geotechnical Constituents");
  EXPECT_EQ(test.Type(), "Standard Penetration Test");
  EXPECT_EQ(test.Kind(), "Tests");

  const std::pair<BitmapResource, int> pictures[] = {
      {borehole.TypeImage(false), 8001}, {borehole.TypeImage(true), 8017}, {borehole.CategoryImage(false), 8000},
      {soil.TypeImage(false), 8003},     {soil.KindImage(true), 8018},     {rigid.TypeImage(false), 8004},
      {test.TypeImage(false), 8005},     {test.TypeImage(true), 8021},     {soil.PatternBitmap(), 8032},
      {rigid.PatternBitmap(), 8033},
  };
  for (const auto& [picture, id] : pictures) {
    EXPECT_EQ(picture.Id(), id);
    EXPECT_TRUE(picture.Load().has_value()) << id;
  }
  for (const auto& cursor : {borehole.DroppingCursor(), borehole.CopyingCursor(), soil.DroppingCursor()}) {
    const auto image = cursor.Load();
    ASSERT_TRUE(image.has_value()) << cursor.Id();
    EXPECT_EQ(image->hot_x, 3);
    EXPECT_EQ(image->hot_y, 2);
  }
}

}  // namespace
