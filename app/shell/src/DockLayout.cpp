#include <shell/DockLayout.h>

#include <algorithm>

namespace Morrowfell {

namespace {
std::size_t At(DockPanelId panel) { return static_cast<std::size_t>(panel); }
}  // namespace

DockLayout::DockLayout() = default;

void DockLayout::EndUpdate() {
  if (update_depth_ > 0) --update_depth_;
  if (update_depth_ == 0 && realigner_) realigner_();
}

void DockLayout::UnDock(DockPanelId panel) {
  slots_[At(panel)].area = DockArea::none;
  order_.erase(std::remove(order_.begin(), order_.end(), panel), order_.end());
}

void DockLayout::Dock(DockPanelId panel, DockArea area, int index) {
  UnDock(panel);
  if (area == DockArea::none) return;
  if (area == DockArea::client) {
    for (int i = 0; i < dock_panel_count; ++i) {
      if (slots_[static_cast<std::size_t>(i)].area == DockArea::client) UnDock(static_cast<DockPanelId>(i));
    }
  }
  slots_[At(panel)].area = area;
  // The place among the panels already in that area.
  auto position = order_.end();
  if (index >= 0) {
    int seen = 0;
    for (auto it = order_.begin(); it != order_.end(); ++it) {
      if (slots_[At(*it)].area != area) continue;
      if (seen == index) {
        position = it;
        break;
      }
      ++seen;
    }
  }
  order_.insert(position, panel);
}

DockArea DockLayout::Area(DockPanelId panel) const { return slots_[At(panel)].area; }

DockLayout::Placement DockLayout::CurrentPlacement() const {
  Placement placement;
  for (std::size_t i = 0; i < slots_.size(); ++i) placement.areas[i] = slots_[i].area;
  placement.order = order_;
  return placement;
}

std::vector<DockPanelId> DockLayout::PanelsIn(DockArea area) const {
  std::vector<DockPanelId> panels;
  for (auto panel : order_) {
    if (slots_[At(panel)].area == area) panels.push_back(panel);
  }
  return panels;
}

DockPanelId DockLayout::Client() const {
  const auto panels = PanelsIn(DockArea::client);
  return panels.empty() ? DockPanelId::drawing_board : panels.front();
}

bool DockLayout::HasClient() const { return !PanelsIn(DockArea::client).empty(); }

bool DockLayout::Visible(DockPanelId panel) const { return slots_[At(panel)].visible; }

void DockLayout::SetVisible(DockPanelId panel, bool visible) {
  auto& slot = slots_[At(panel)];
  if (slot.visible == visible) return;
  slot.visible = visible;
  if (listener_) listener_(panel, visible);
}

int DockLayout::VisibleCount() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.visible; }));
}

}  // namespace Morrowfell
