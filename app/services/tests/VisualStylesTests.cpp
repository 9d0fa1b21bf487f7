#include <services/VisualStyles.h>

#include <gtest/gtest.h>

namespace {

using namespace Morrowfell;

TEST(VisualStyles, EachStyleSetsItsControlsAndAboveNineMeansBlueSkin) {
  struct Row {
    int style, nav, tab, kind;
    bool native;
    const char* skin;
    int status;
  };
  const Row rows[] = {
      {0, 1, 6, 0, false, "", 1},
      {1, 0, 1, 1, false, "", 0},
      {2, 9, 5, 2, false, "", 1},
      {3, 17, 7, 3, false, "", 3},
      {4, 7, 9, 1, true, "", 2},
      {5, 19, 9, 1, true, "", 2},
      {6, 15, 0, 1, false, "Office2007Blue", 4},
      {7, 15, 0, 1, false, "Office2007Black", 4},
      {8, 15, 0, 1, false, "Office2007Silver", 4},
      {9, 15, 0, 1, false, "Office2007Green", 4},
      {12, 15, 0, 1, false, "Office2007Blue", 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.style);
    const auto style = ControlStyleFor(row.style);
    EXPECT_EQ(style.nav_bar_view, row.nav);
    EXPECT_EQ(style.tab_style, row.tab);
    if (!row.native && style.skin.isEmpty()) {
      EXPECT_EQ(style.look_and_feel_kind, row.kind);
    }
    EXPECT_EQ(style.native_style, row.native);
    EXPECT_EQ(style.skin, row.skin);
    EXPECT_EQ(style.status_bar_paint_style, row.status);
  }
  EXPECT_EQ(MainWindowStyleFor(4).docking_view_style, 3);
  EXPECT_EQ(MainWindowStyleFor(4).bar_manager_style, 3);
  EXPECT_TRUE(MainWindowStyleFor(4).colour_scheme.isEmpty());
  EXPECT_EQ(MainWindowStyleFor(5).docking_view_style, 1);
  EXPECT_TRUE(MainWindowStyleFor(5).colour_scheme.isEmpty());
  EXPECT_EQ(MainWindowStyleFor(8).colour_scheme, "Office2007Silver");
  EXPECT_EQ(MainWindowStyleFor(0).colour_scheme, "Office2007Blue");
  EXPECT_EQ(MainWindowStyleFor(0).docking_view_style, 4);
}

}  // namespace
