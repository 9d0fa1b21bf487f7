#include <services/VisualStyles.h>

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QStatusBar>
#include <QTabWidget>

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

namespace {

using namespace Morrowfell;

int Int(const QWidget& widget, const char* property) { return widget.property(property).toInt(); }
QString Text(const QWidget& widget, const char* property) { return widget.property(property).toString(); }

TEST(VisualStyles, TheControlFunctionsSetWhatTheTableGivesAndTheStylesColours) {
  QWidget nav_bar;
  QTabWidget tabs;
  QStatusBar status_bar;
  for (const int style : {0, 1, 3, 4, 8, 12}) {
    SCOPED_TRACE(style);
    const ControlStyle expected = ControlStyleFor(style);
    ApplyNavBarStyle(nav_bar, style);
    ApplyTabControlStyle(tabs, style);
    ApplyStatusBarStyle(status_bar, style);
    EXPECT_EQ(Int(nav_bar, StyleProperty::nav_bar_view), expected.nav_bar_view);
    EXPECT_EQ(Text(nav_bar, StyleProperty::skin), expected.skin);
    EXPECT_EQ(nav_bar.palette().color(QPalette::Window), PaletteFor(style).color(QPalette::Window));
    EXPECT_EQ(Int(tabs, StyleProperty::tab_style), expected.tab_style);
    EXPECT_EQ(Int(status_bar, StyleProperty::paint_style), expected.status_bar_paint_style);
  }
  // Flat tabs lose their frame, standard ones keep it; a flat status bar draws no panel frames.
  ApplyTabControlStyle(tabs, 0);
  EXPECT_TRUE(tabs.documentMode());
  ApplyTabControlStyle(tabs, 1);
  EXPECT_FALSE(tabs.documentMode());
  ApplyStatusBarStyle(status_bar, 2);
  EXPECT_TRUE(status_bar.styleSheet().contains("border: none"));
  ApplyStatusBarStyle(status_bar, 9);
  EXPECT_TRUE(status_bar.styleSheet().isEmpty());
}

TEST(VisualStyles, ALookAndFeelClearsNativeStyleAndSkinBeforeSettingItsOwn) {
  QWidget control;
  ApplyLookAndFeelStyle(control, 7);
  EXPECT_EQ(Text(control, StyleProperty::skin), "Office2007Black");
  ApplyLookAndFeelStyle(control, 5);
  EXPECT_TRUE(control.property(StyleProperty::native_style).toBool());
  EXPECT_TRUE(Text(control, StyleProperty::skin).isEmpty());
  ApplyLookAndFeelStyle(control, 2);
  EXPECT_FALSE(control.property(StyleProperty::native_style).toBool());
  EXPECT_EQ(Int(control, StyleProperty::look_and_feel_kind), 2);
  EXPECT_EQ(control.palette().color(QPalette::Highlight), PaletteFor(2).color(QPalette::Highlight));

  // The controller's look reaches the controls inside the window.
  QWidget window;
  auto* inside = new QWidget(&window);
  ApplyLookAndFeelControllerStyle(window, 7);
  EXPECT_EQ(inside->palette().color(QPalette::WindowText), PaletteFor(7).color(QPalette::WindowText));
}

TEST(VisualStyles, DockPanelsAndBarsTakeTheirStyleAndOutOfRangeFollowsTheLookAndFeel) {
  QDockWidget panel;
  QWidget bar;
  ApplyDockingStyle(panel, 3);
  ApplyBarStyle(bar, 3);
  EXPECT_EQ(Int(panel, StyleProperty::view_style), 3);
  EXPECT_FALSE(panel.styleSheet().isEmpty());
  EXPECT_EQ(Int(bar, StyleProperty::bar_style), 3);
  EXPECT_FALSE(bar.styleSheet().isEmpty());
  ApplyDockingStyle(panel, 9);
  ApplyBarStyle(bar, -1);
  EXPECT_EQ(Int(panel, StyleProperty::view_style), 4);
  EXPECT_TRUE(panel.styleSheet().isEmpty());
  EXPECT_EQ(Int(bar, StyleProperty::bar_style), 5);
  EXPECT_TRUE(bar.styleSheet().isEmpty());
}

}  // namespace
