/*
 * Translates a style number from 0 to 9 into widget properties, palettes and style sheets.
 * ControlStyleFor and PaletteFor hold the values for each number, and the functions that apply a
 * control's style set them on the widget; numbers out of range count as 6. Docking panels and bars
 * have numberings of their own, each with its own limit and fallback.
 */
#include <services/VisualStyles.h>

#include <QApplication>
#include <QDockWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace Morrowfell {

namespace {
// The bounds belong to the skin table in ControlStyleFor: styles 6 to 9 are its four entries, so a
// larger upper bound needs more skins.
int Clamp(int style) { return style < 0 || style > 9 ? 6 : style; }
}  // namespace

ControlStyle ControlStyleFor(int style) {
  static const char* const skins[] = {"Office2007Blue", "Office2007Black", "Office2007Silver", "Office2007Green"};
  ControlStyle result;
  switch (Clamp(style)) {
    case 0: result = {1, 6, 0, false, {}, 1}; break;
    case 1: result = {0, 1, 1, false, {}, 0}; break;
    case 2: result = {9, 5, 2, false, {}, 1}; break;
    case 3: result = {17, 7, 3, false, {}, 3}; break;
    case 4: result = {7, 9, 1, true, {}, 2}; break;
    case 5: result = {19, 9, 1, true, {}, 2}; break;
    // Only 6 to 9 arrive here, so the index is 0 to 3. Style 8 gives 2, the silver skin; style 42
    // is clamped to 6 and gives 0, the blue one.
    default: {
      const int skin = Clamp(style) - 6;
      result = {15, 0, 1, false, skins[skin], 4};
    }
  }
  return result;
}

// Works on the unclamped number, yet agrees with Clamp: numbers out of range reach the default and
// get the same blue scheme as 6. Styles 4 and 5 leave the colour scheme as the struct initialises
// it.
MainWindowStyle MainWindowStyleFor(int style) {
  MainWindowStyle result;
  switch (style) {
    case 4:
      result.docking_view_style = 3;
      result.bar_manager_style = 3;
      return result;
    case 5: result.docking_view_style = 1; return result;
    case 7: result.colour_scheme = "Office2007Black"; return result;
    case 8: result.colour_scheme = "Office2007Silver"; return result;
    case 9: result.colour_scheme = "Office2007Green"; return result;
    default: result.colour_scheme = "Office2007Blue"; return result;
  }
}

QPalette PaletteFor(int style) {
  // Starts from the style's standard palette and not the widget's current one, so tints do not
  // pile up when the style changes repeatedly.
  QPalette palette = QApplication::style()->standardPalette();
  // Setting a colour without naming a group sets it for active, inactive and disabled alike.
  auto tint = [&palette](QColor window, QColor button, QColor highlight) {
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::Highlight, highlight);
  };
  // A text colour set alone would be the disabled one too: a command that cannot run would look as if it
  // could. Disabled text is faded half way towards its background.
  auto write = [&palette](QPalette::ColorRole role, QColor text, QPalette::ColorRole background) {
    palette.setColor(role, text);
    const QColor face = palette.color(QPalette::Disabled, background);
    palette.setColor(
        QPalette::Disabled, role,
        QColor((text.red() + face.red()) / 2, (text.green() + face.green()) / 2, (text.blue() + face.blue()) / 2));
  };
  switch (Clamp(style)) {
    case 0: tint(QColor(236, 236, 236), QColor(236, 236, 236), QColor(60, 110, 180)); break;
    case 2: tint(QColor(248, 248, 248), QColor(255, 255, 255), QColor(60, 110, 180)); break;
    case 3: tint(QColor(221, 233, 248), QColor(231, 240, 252), QColor(255, 200, 90)); break;
    case 4: tint(QColor(236, 233, 216), QColor(240, 238, 225), QColor(49, 106, 197)); break;
    case 5: tint(QColor(233, 238, 245), QColor(242, 245, 250), QColor(51, 153, 255)); break;
    case 6: tint(QColor(214, 228, 245), QColor(226, 236, 250), QColor(255, 213, 120)); break;
    case 7:
      // The tint must come first, because write mixes the disabled text with the background it
      // finds. White on the window gives (255 + 83) / 2 = 169, and on a button (255 + 105) / 2 =
      // 180.
      tint(QColor(83, 83, 83), QColor(105, 105, 105), QColor(255, 213, 120));
      write(QPalette::WindowText, Qt::white, QPalette::Window);
      write(QPalette::ButtonText, Qt::white, QPalette::Button);
      break;
    case 8: tint(QColor(222, 225, 230), QColor(233, 235, 238), QColor(255, 213, 120)); break;
    case 9: tint(QColor(215, 235, 215), QColor(228, 244, 228), QColor(255, 213, 120)); break;
    // Only style 1 gets here, and it keeps the standard palette.
    default: break;
  }
  return palette;
}

void ApplyNavBarStyle(QWidget& navBar, int style) {
  const ControlStyle control = ControlStyleFor(style);
  navBar.setProperty(StyleProperty::nav_bar_view, control.nav_bar_view);
  navBar.setProperty(StyleProperty::skin, control.skin);
  navBar.setPalette(PaletteFor(style));
}

namespace {
// A template, because QTabWidget and QTabBar each have setDocumentMode but their common base
// QWidget does not.
template <class Tabs>
void ApplyTabStyle(Tabs& tabs, int style) {
  const ControlStyle control = ControlStyleFor(style);
  tabs.setProperty(StyleProperty::tab_style, control.tab_style);
  // Tab styles 5 and 6 are the flat ones, 0 the skins' own: no frame round the pages.
  tabs.setDocumentMode(control.tab_style == 0 || control.tab_style == 5 || control.tab_style == 6);
  tabs.setPalette(PaletteFor(style));
}
}  // namespace

void ApplyTabControlStyle(QTabWidget& tabs, int style) { ApplyTabStyle(tabs, style); }
void ApplyTabControlStyle(QTabBar& tabs, int style) { ApplyTabStyle(tabs, style); }

void ApplyLookAndFeelStyle(QWidget& control, int style) {
  const ControlStyle values = ControlStyleFor(style);
  // Both are reset first, or a control going from a skin to a plain style would keep the skin.
  // Then one of three applies, native before skin before kind: styles 4 and 5 are native, 6 to 9
  // have a skin and 0 to 3 use the kind.
  control.setProperty(StyleProperty::native_style, false);
  control.setProperty(StyleProperty::skin, QString());
  if (values.native_style) {
    control.setProperty(StyleProperty::native_style, true);
  } else if (!values.skin.isEmpty()) {
    control.setProperty(StyleProperty::skin, values.skin);
  } else {
    control.setProperty(StyleProperty::look_and_feel_kind, values.look_and_feel_kind);
  }
  control.setPalette(PaletteFor(style));
}

void ApplyLookAndFeelControllerStyle(QWidget& window, int style) {
  // The palette reaches every child that has none of its own.
  ApplyLookAndFeelStyle(window, style);
}

void ApplyStatusBarStyle(QStatusBar& bar, int style) {
  // Serves as an index into the sheets without a further check. ControlStyleFor yields 0 to 4, so
  // a new paint style there needs a sheet here.
  const int paint_style = ControlStyleFor(style).status_bar_paint_style;
  static const char* const sheets[] = {
      "QStatusBar::item { border: 1px solid palette(mid); }",
      "QStatusBar::item { border: none; }",
      "QStatusBar::item { border: 1px solid palette(dark); border-radius: 2px; }",
      "QStatusBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 palette(light), "
      "stop: 1 palette(window)); } QStatusBar::item { border: none; }",
      "",
  };
  bar.setProperty(StyleProperty::paint_style, paint_style);
  // For paint style 4 the sheet is empty, which removes the one a previous style had set.
  bar.setStyleSheet(QString::fromLatin1(sheets[paint_style]));
}

void ApplyDockingStyle(QDockWidget& panel, int viewStyle) {
  static const char* const sheets[] = {
      "",
      "QDockWidget::title { background: palette(button); border-bottom: 1px solid palette(mid); padding: 2px; }",
      "QDockWidget::title { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 palette(light), "
      "stop: 1 palette(button)); padding: 2px; }",
      "QDockWidget::title { background: palette(highlight); padding: 2px; }",
      "",
  };
  // Out of range means 4, which like 0 has an empty sheet and so leaves the title bar to the
  // widget style.
  const int view_style = viewStyle < 0 || viewStyle > 4 ? 4 : viewStyle;
  panel.setProperty(StyleProperty::view_style, view_style);
  panel.setStyleSheet(QString::fromLatin1(sheets[view_style]));
}

void ApplyBarStyle(QWidget& bar, int barStyle) {
  // Out of range means 5, which gets no sheet of its own and clears an earlier one.
  const int bar_style = barStyle < 0 || barStyle > 5 ? 5 : barStyle;
  bar.setProperty(StyleProperty::bar_style, bar_style);
  // The XP bars frame the button under the pointer; the others leave the buttons to the style.
  bar.setStyleSheet(bar_style == 3 ? QStringLiteral("QToolButton:hover { border: 1px solid palette(highlight); "
                                                    "background: palette(midlight); }")
                                   : QString());
}

}  // namespace Morrowfell
