/*
 * Checks that the loaded scenarios module holds the texts, pictures and cursors under the numbers
 * the program asks for.
 */
#include <scenarios/ScenariosDLL.h>

#include <gtest/gtest.h>

#include <platform/Resource.h>

using Morrowfell::ScenariosDLL;

namespace {

TEST(ScenariosModule, TextsTheOtherPartsQuote) {
  const auto& module = ScenariosDLL::Instance();
  // These texts are compared character by character, with their ampersands and tags.
  const std::pair<int, const char*> texts[] = {
      {9500, "Scenarios"},
      {9501, "Calculations"},
      {9502, "Construction Stage"},
      {9525, "&Schedule <Calculation/>"},
      {9526, "&Validate <Calculation/>"},
      {9527, "&Run <Calculation/>"},
      {9528, "R&erun <Calculation/>"},
      {9529, "S&chedule <Scenario/>"},
      {9530, "V&alidate <Scenario/>"},
      {9531, "R&un <Scenario/>"},
      {9532, "Rerun <Scenario/>"},
  };
  for (const auto& [id, text] : texts) {
    EXPECT_EQ(module.LoadString(id), text) << id;
  }
  // For these numbers a text must exist and not be empty, but its wording is left open.
  for (int id : {9503, 9504, 9505, 9506, 9507, 9508, 9510, 9533}) {
    EXPECT_TRUE(module.HasString(id)) << id;
    EXPECT_FALSE(module.LoadString(id).empty()) << id;
  }
}

TEST(ScenariosModule, PicturesAndCursors) {
  const auto& module = ScenariosDLL::Instance();
  for (int id = 9500; id <= 9504; ++id) {
    EXPECT_TRUE(Morrowfell::BitmapResource(id, module, false).Load().has_value()) << id;
    // The large picture lies 16 above the small one, so 9500 to 9504 cover 9516 to 9520 as well.
    EXPECT_TRUE(Morrowfell::BitmapResource(id, module, true).Load().has_value()) << id + 16;
  }
  for (int id = 9500; id <= 9503; ++id) {
    const auto cursor = Morrowfell::CursorResource(id, module).Load();
    // Stops the test when loading failed, since the next lines dereference the result.
    ASSERT_TRUE(cursor.has_value()) << id;
    EXPECT_EQ(cursor->hot_x, 3);
    EXPECT_EQ(cursor->hot_y, 2);
  }
}

}  // namespace
