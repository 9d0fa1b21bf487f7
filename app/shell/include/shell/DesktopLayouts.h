#pragma once
// The desktops' layouts: each of desktops 0 to 6 docks every panel in one fixed arrangement around
// its main panel and shows a chosen few; the other numbers arrange nothing. Worked on the layout
// model alone, so no screen is needed to arrange or check them.

#include <shell/DockLayout.h>

#include <cstdint>
#include <vector>

namespace Morrowfell {

class DesktopLayouts {
 public:
  DockLayout& Layout() { return layout_; }
  const DockLayout& Layout() const { return layout_; }

  // The panel a desktop docks in the dock site's client area, and the others it shows.
  static DockPanelId MainPanelOf(std::uint32_t desktop);
  static std::vector<DockPanelId> AlsoShownOn(std::uint32_t desktop);

  // The message board keeps the visibility it had, whatever the desktop.
  void Arrange(std::uint32_t desktop);
  // Every panel to its fixed place around the main panel.
  void DockAll(DockPanelId main);
  void SetAllVisible(bool visible);
  // Every panel docked around the drawing board, and all shown or all hidden.
  void OpenAll();
  void CloseAll();
  void Show(DockPanelId panel);
  void Hide(DockPanelId panel);

 private:
  DockLayout layout_;
};

}  // namespace Morrowfell
