// The main window's desktops, panels, visual styles and keys.
#include <shell/TMfApplicationUI.h>

#include <shell/KeyCodes.h>
#include <services/VisualStyles.h>

#include <morrowfell/KeyboardPress.h>
#include <morrowfell/SignalManager.h>

#include <QApplication>
#include <QKeyEvent>

namespace Morrowfell {

namespace {

Qt::DockWidgetArea QtArea(DockArea area) {
  switch (area) {
    case DockArea::left: return Qt::LeftDockWidgetArea;
    case DockArea::top: return Qt::TopDockWidgetArea;
    case DockArea::bottom: return Qt::BottomDockWidgetArea;
    default: return Qt::RightDockWidgetArea;
  }
}

}  // namespace

QDockWidget* TMfApplicationUI::DockPanel(DockPanelId panel) const {
  return panels_[static_cast<std::size_t>(panel)].dock;
}

void TMfApplicationUI::ArrangeDesktop(std::uint32_t desktop) {
  desktops_.Arrange(desktop);
  current_desktop_ = desktop;
}

void TMfApplicationUI::DockAllPanels(DockPanelId main) { desktops_.DockAll(main); }

void TMfApplicationUI::SetAllPanelsVisible(bool visible) { desktops_.SetAllVisible(visible); }

void TMfApplicationUI::OpenAllPanels() {
  desktops_.OpenAll();
  current_desktop_ = custom;
}

void TMfApplicationUI::CloseAllPanels() {
  desktops_.CloseAll();
  current_desktop_ = custom;
}

void TMfApplicationUI::ShowDockPanel(DockPanelId panel) { desktops_.Show(panel); }

void TMfApplicationUI::HideDockPanel(DockPanelId panel) { desktops_.Hide(panel); }

void TMfApplicationUI::ToggleDockPanel(DockPanelId panel, UI::RibbonTab* tab) {
  if (layout_.Visible(panel)) {
    HideDockPanel(panel);
  } else {
    ShowDockPanel(panel);
  }
  if (tab && layout_.Visible(panel)) ribbon_->SetActiveTab(tab);
}

void TMfApplicationUI::PanelVisibilityChanged(DockPanelId panel, bool visible) {
  auto& entry = PanelOf(panel);
  if (entry.tab) ribbon_->SetTabVisible(entry.tab, visible);
}

void TMfApplicationUI::ChooseDesktop(std::uint32_t desktop) {
  // The person asked for the desktop as it is made, sizes and all.
  size_docks_ = true;
  ArrangeDesktop(desktop);
}

void TMfApplicationUI::Realign() {
  // Docking a panel anew loses the size the person gave it; so panels are docked again and given
  // their starting sizes only when they move or a desktop is chosen. Otherwise they are only shown
  // or hidden, and each keeps its size.
  const auto placement = layout_.CurrentPlacement();
  const bool redock = size_docks_ || placement != placed_;
  size_docks_ = false;
  placed_ = placement;
  realigning_ = true;
  if (!redock) {
    ShowPanels();
    realigning_ = false;
    return;
  }
  auto* site_layout = dock_site_->layout();
  bool site_shows_panel = false;
  for (auto& panel : panels_) {
    const DockArea area = layout_.Area(panel.id);
    const bool visible = layout_.Visible(panel.id);
    if (area == DockArea::client) {
      // The main panel fills the dock site.
      removeDockWidget(panel.dock);
      panel.dock->hide();
      if (panel.frame->parentWidget() != dock_site_) {
        panel.frame->setParent(dock_site_);
        site_layout->addWidget(panel.frame);
      }
      panel.frame->setVisible(visible);
      site_shows_panel = site_shows_panel || visible;
      continue;
    }
    if (panel.frame->parentWidget() == dock_site_) {
      site_layout->removeWidget(panel.frame);
      panel.dock->setWidget(panel.frame);
      panel.frame->show();
    }
    removeDockWidget(panel.dock);
  }
  for (DockArea area : {DockArea::top, DockArea::left, DockArea::right, DockArea::bottom, DockArea::none}) {
    const auto in_area = area == DockArea::none ? std::vector<DockPanelId>{} : layout_.PanelsIn(area);
    for (auto id : in_area) {
      auto& panel = PanelOf(id);
      const Qt::Orientation orientation =
          area == DockArea::left || area == DockArea::right ? Qt::Vertical : Qt::Horizontal;
      addDockWidget(QtArea(area), panel.dock, orientation);
      panel.dock->setVisible(layout_.Visible(id));
    }
  }
  // A visible panel that is docked nowhere goes to the right.
  for (auto& panel : panels_) {
    if (layout_.Area(panel.id) == DockArea::none && layout_.Visible(panel.id)) {
      addDockWidget(Qt::RightDockWidgetArea, panel.dock);
      panel.dock->show();
    }
  }
  dock_site_hint_->setVisible(!site_shows_panel);
  // Starting sizes of the docked panels that are shown.
  auto resize = [this](std::initializer_list<DockPanelId> ids, int size, Qt::Orientation orientation) {
    QList<QDockWidget*> docks;
    QList<int> sizes;
    for (auto id : ids) {
      if (layout_.Visible(id) && layout_.Area(id) != DockArea::client && layout_.Area(id) != DockArea::none) {
        docks << DockPanel(id);
        sizes << size;
      }
    }
    if (!docks.isEmpty()) resizeDocks(docks, sizes, orientation);
  };
  resize({DockPanelId::project_manager, DockPanelId::property_inspector, DockPanelId::stockyard}, 280, Qt::Horizontal);
  resize({DockPanelId::graph_paper, DockPanelId::workbook}, 320, Qt::Horizontal);
  resize({DockPanelId::browser, DockPanelId::reporter, DockPanelId::message_board}, 170, Qt::Vertical);
  realigning_ = false;
}

void TMfApplicationUI::ShowPanels() {
  bool site_shows_panel = false;
  for (auto& panel : panels_) {
    const bool visible = layout_.Visible(panel.id);
    if (layout_.Area(panel.id) == DockArea::client) {
      panel.frame->setVisible(visible);
      site_shows_panel = site_shows_panel || visible;
    } else if (visible && !panel.dock->isFloating() && dockWidgetArea(panel.dock) == Qt::NoDockWidgetArea) {
      // Docked nowhere yet: to the right, as a full realignment puts it.
      addDockWidget(Qt::RightDockWidgetArea, panel.dock);
      panel.dock->show();
    } else {
      panel.dock->setVisible(visible);
    }
  }
  dock_site_hint_->setVisible(!site_shows_panel);
}

bool TMfApplicationUI::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && !realigning_) {
    for (auto& panel : panels_) {
      if (panel.dock == watched && layout_.Visible(panel.id)) {
        Command([&] { HideDockPanel(panel.id); });
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMfApplicationUI::ApplyMainWindowStyle(int style) {
  const MainWindowStyle window_style = MainWindowStyleFor(style);
  for (const auto& panel : panels_) ApplyDockingStyle(*panel.dock, window_style.docking_view_style);
  ApplyBarStyle(*ribbon_, window_style.bar_manager_style);
  ApplyStatusBarStyle(*statusBar(), style);
  ApplyLookAndFeelControllerStyle(*this, style);
  if (!window_style.colour_scheme.isEmpty()) ribbon_->SetColorScheme(window_style.colour_scheme);
  applied_style_ = style;
}

void TMfApplicationUI::keyPressEvent(QKeyEvent* event) {
  // Only keys typed while the window itself has the focus reach the panes this way; the drawing's picture,
  // which holds the focus only to pan, counts as the window.
  const auto on_window = [this] {
    for (QWidget* focus = QApplication::focusWidget(); focus && focus != this; focus = focus->parentWidget()) {
      if (focus->property("windowKeys").toBool()) return true;
      if (focus->parentWidget() == this || !focus->parentWidget()) return false;
    }
    return true;
  };
  if (!on_window()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  if (event->key() == Qt::Key_Insert) keyboard_panel_->SetOverwrite(!keyboard_panel_->Overwrite());
  const std::uint16_t code = VirtualKeyCode(*event);
  Command([&] {
    FormKeyDown(event->key(), event->modifiers(), code);
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint()) FormKeyPress(text.toLatin1().at(0));
  });
}

void TMfApplicationUI::FormKeyDown(int, Qt::KeyboardModifiers shift, std::uint16_t code) {
  auto press = std::make_shared<KeyboardPress>();
  press->key = code;
  press->character = 0;
  press->shift = ShiftState(shift);
  press->kind = KeyboardPress::key_down;
  SignalManager::Instance().KeyboardPressNotify(press);
}

void TMfApplicationUI::FormKeyPress(char character) {
  auto press = std::make_shared<KeyboardPress>();
  press->key = 0;
  press->character = character;
  press->shift = 0;
  press->kind = KeyboardPress::character_typed;
  SignalManager::Instance().KeyboardPressNotify(press);
}

}  // namespace Morrowfell
