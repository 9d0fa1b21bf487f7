#include <services/VisualStyles.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include <cstdlib>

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

int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The colour of a picture farthest from its face: a caption's ink.
QColor Ink(const QImage& image, const QColor& face) {
  QColor ink = face;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Distance(image.pixelColor(x, y), face) > Distance(ink, face)) ink = image.pixelColor(x, y);
    }
  }
  return ink;
}

// In every style a command that cannot run is written apart from one that can, and still on its face.
TEST(VisualStyles, EveryStyleWritesDisabledCommandsFaded) {
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  QAction can("Close"), cannot("Close");
  cannot.setEnabled(false);
  QToolButton* buttons[2] = {new QToolButton(&window), new QToolButton(&window)};
  buttons[0]->setDefaultAction(&can);
  buttons[1]->setDefaultAction(&cannot);
  for (auto* button : buttons) {
    button->setAutoRaise(true);
    layout->addWidget(button);
  }
  window.show();
  for (int style = 0; style <= 9; ++style) {
    SCOPED_TRACE(style);
    ApplyLookAndFeelControllerStyle(window, style);
    QCoreApplication::processEvents();
    const QPalette palette = PaletteFor(style);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText}) {
      EXPECT_GT(Distance(palette.color(QPalette::Disabled, role), palette.color(QPalette::Active, role)), 100);
    }
    const QImage picture = window.grab().toImage();
    const QColor face = picture.pixelColor(1, 1);
    const auto ink = [&](QWidget* button) { return Ink(picture.copy(button->geometry()), face); };
    const QColor on = ink(buttons[0]), off = ink(buttons[1]);
    EXPECT_LT(Distance(on, palette.color(QPalette::ButtonText)), 40) << on.name().toStdString();
    EXPECT_GT(Distance(off, on), 100) << off.name().toStdString();
    EXPECT_GT(Distance(off, face), 80) << off.name().toStdString();
  }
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
