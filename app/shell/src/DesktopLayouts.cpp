#include <shell/DesktopLayouts.h>

namespace Morrowfell {

DockPanelId DesktopLayouts::MainPanelOf(std::uint32_t desktop) {
  switch (desktop) {
    case 0:
    case 6: return DockPanelId::browser;
    case 4: return DockPanelId::graph_paper;
    case 5: return DockPanelId::reporter;
    default: return DockPanelId::drawing_board;
  }
}

std::vector<DockPanelId> DesktopLayouts::AlsoShownOn(std::uint32_t desktop) {
  switch (desktop) {
    case 1: return {DockPanelId::project_manager};
    case 2: return {DockPanelId::project_manager, DockPanelId::stockyard};
    case 3: return {DockPanelId::project_manager, DockPanelId::property_inspector};
    case 4: return {DockPanelId::workbook};
    case 5: return {DockPanelId::project_manager};
    default: return {};
  }
}

void DesktopLayouts::Arrange(std::uint32_t desktop) {
  const bool message_board = layout_.Visible(DockPanelId::message_board);
  DockingControllerUpdate outer(layout_);
  if (desktop <= 6) {
    DockingControllerUpdate update(layout_);
    DockAll(MainPanelOf(desktop));
    SetAllVisible(false);
    Show(MainPanelOf(desktop));
    for (auto panel : AlsoShownOn(desktop)) Show(panel);
  }
  if (message_board) {
    Show(DockPanelId::message_board);
  } else {
    Hide(DockPanelId::message_board);
  }
}

void DesktopLayouts::DockAll(DockPanelId main) {
  DockingControllerUpdate update(layout_);
  for (int i = 0; i < dock_panel_count; ++i) layout_.UnDock(static_cast<DockPanelId>(i));
  layout_.Dock(main, DockArea::client, -1);
  if (main != DockPanelId::drawing_board) layout_.Dock(DockPanelId::drawing_board, DockArea::top, -1);
  if (main != DockPanelId::graph_paper) layout_.Dock(DockPanelId::graph_paper, DockArea::left, -1);
  if (main != DockPanelId::workbook) layout_.Dock(DockPanelId::workbook, DockArea::left, -1);
  layout_.Dock(DockPanelId::project_manager, DockArea::right, 0);
  layout_.Dock(DockPanelId::property_inspector, DockArea::right, 1);
  layout_.Dock(DockPanelId::stockyard, DockArea::right, 2);
  if (main != DockPanelId::browser) layout_.Dock(DockPanelId::browser, DockArea::bottom, -1);
  if (main != DockPanelId::reporter) layout_.Dock(DockPanelId::reporter, DockArea::bottom, -1);
  layout_.Dock(DockPanelId::message_board, DockArea::bottom, -1);
}

void DesktopLayouts::SetAllVisible(bool visible) {
  DockingControllerUpdate update(layout_);
  for (int i = 0; i < dock_panel_count; ++i) layout_.SetVisible(static_cast<DockPanelId>(i), visible);
}

void DesktopLayouts::OpenAll() {
  DockingControllerUpdate update(layout_);
  DockAll(DockPanelId::drawing_board);
  SetAllVisible(true);
}

void DesktopLayouts::CloseAll() {
  DockingControllerUpdate update(layout_);
  SetAllVisible(false);
  DockAll(DockPanelId::drawing_board);
}

void DesktopLayouts::Show(DockPanelId panel) {
  DockingControllerUpdate update(layout_);
  layout_.SetVisible(panel, true);
}

void DesktopLayouts::Hide(DockPanelId panel) {
  DockingControllerUpdate update(layout_);
  layout_.SetVisible(panel, false);
}

}  // namespace Morrowfell
