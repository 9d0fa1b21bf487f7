#pragma once
// The ten visual styles (0 flat, 1 standard, 2 ultra-flat, 3 Office, 4 XP, 5 Vista, 6 blue skin,
// 7 black skin, 8 silver skin, 9 green skin) and what each sets on each kind of control. A number
// above 9 is taken as style 6.

#include <QPalette>
#include <QString>

class QDockWidget;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QWidget;

namespace Morrowfell {

struct ControlStyle {
  int nav_bar_view = 0;
  int tab_style = 0;
  // Look and feel: the kind (0 flat, 1 standard, 2 ultra-flat, 3 Office 2003), or native, or a skin.
  int look_and_feel_kind = 1;
  bool native_style = false;
  QString skin;  // "Office2007Blue", ... (also the navigation bar's skin)
  int status_bar_paint_style = 0;
};

struct MainWindowStyle {
  // 0 standard, 1 .NET, 2 Office 2003, 3 XP, 4 following the look and feel.
  int docking_view_style = 4;
  // 0 standard, 1 enhanced, 2 flat, 3 XP, 4 Office 2003, 5 following the look and feel.
  int bar_manager_style = 5;
  // Empty: the ribbon keeps its colour scheme.
  QString colour_scheme;
};

ControlStyle ControlStyleFor(int style);
MainWindowStyle MainWindowStyleFor(int style);
// The colours the program shows for a style.
QPalette PaletteFor(int style);

// What a style sets on one control. Each keeps the values it sets on the widget as properties, named
// by the constants below, and gives the widget the colours and frames that stand for them.
namespace StyleProperty {
inline constexpr const char* nav_bar_view = "navBarView";
inline constexpr const char* skin = "skin";
inline constexpr const char* tab_style = "tabStyle";
inline constexpr const char* look_and_feel_kind = "lookAndFeelKind";
inline constexpr const char* native_style = "nativeStyle";
inline constexpr const char* paint_style = "paintStyle";
inline constexpr const char* view_style = "viewStyle";
inline constexpr const char* bar_style = "barStyle";
}  // namespace StyleProperty

// A navigation bar: its view and skin, and the style's colours.
void ApplyNavBarStyle(QWidget& navBar, int style);
// A tab control: its tab style; the flat and skinned styles draw the tabs without a frame.
void ApplyTabControlStyle(QTabWidget& tabs, int style);
// The same for a bare tab bar over a view of its own (the message board's severity tabs).
void ApplyTabControlStyle(QTabBar& tabs, int style);
// One control's look and feel: native style and skin cleared, then the kind, native style or skin,
// and the style's colours.
void ApplyLookAndFeelStyle(QWidget& control, int style);
// The look and feel shared by a window and every control in it.
void ApplyLookAndFeelControllerStyle(QWidget& window, int style);
// A status bar: its paint style (0 standard, 1 flat, 2 XP, 3 Office 2003, 4 following the look and
// feel) and the panel frames that go with it.
void ApplyStatusBarStyle(QStatusBar& bar, int style);
// A dock panel: the docking view style of MainWindowStyle and the title bar that goes with it.
void ApplyDockingStyle(QDockWidget& panel, int viewStyle);
// A command bar: the bar manager style of MainWindowStyle and the buttons' frames that go with it.
void ApplyBarStyle(QWidget& bar, int barStyle);

}  // namespace Morrowfell
