#pragma once
// The ten visual styles (0 flat, 1 standard, 2 ultra-flat, 3 Office, 4 XP, 5 Vista, 6 blue skin,
// 7 black skin, 8 silver skin, 9 green skin) and what each sets on each kind of control. A number
// above 9 is taken as style 6.

#include <QPalette>
#include <QString>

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
  int docking_view_style = 4;
  int bar_manager_style = 5;
  // Empty: the ribbon keeps its colour scheme.
  QString colour_scheme;
};

ControlStyle ControlStyleFor(int style);
MainWindowStyle MainWindowStyleFor(int style);
// The colours the program shows for a style.
QPalette PaletteFor(int style);

}  // namespace Morrowfell
