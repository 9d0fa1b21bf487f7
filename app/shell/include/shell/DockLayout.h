#pragma once
// Where each of the main window's nine panels is docked and whether it is shown, held apart from the
// widgets so that desktops can be arranged and checked without a screen. Changes made inside an
// update are laid out once, when the outermost update ends.

#include <array>
#include <functional>
#include <vector>

namespace Morrowfell {

enum class DockPanelId : int {
  drawing_board = 0,
  project_manager,
  stockyard,
  property_inspector,
  workbook,
  graph_paper,
  reporter,
  browser,
  message_board
};
constexpr int dock_panel_count = 9;

// The docking types: 1 client (the dock site's main area), 2 left, 3 top, 4 right, 5 bottom.
enum class DockArea : int { none = 0, client = 1, left = 2, top = 3, right = 4, bottom = 5 };

class DockLayout {
 public:
  typedef std::function<void(DockPanelId, bool visible)> VisibilityListener;
  typedef std::function<void()> Realigner;

  DockLayout();

  void BeginUpdate() { ++update_depth_; }
  // Ends one update; the outermost end realigns.
  void EndUpdate();
  int UpdateDepth() const { return update_depth_; }

  void UnDock(DockPanelId panel);
  // Index -1 appends to the area; another index inserts at that place. Docking as client moves the
  // panel that was the client out of the site.
  void Dock(DockPanelId panel, DockArea area, int index);
  DockArea Area(DockPanelId panel) const;
  // The panels docked in an area, in their order.
  std::vector<DockPanelId> PanelsIn(DockArea area) const;
  DockPanelId Client() const;
  bool HasClient() const;

  // Where every panel is docked and in what order, visibility aside.
  struct Placement {
    std::array<DockArea, dock_panel_count> areas{};
    std::vector<DockPanelId> order;
    bool operator==(const Placement&) const = default;
  };
  Placement CurrentPlacement() const;

  bool Visible(DockPanelId panel) const;
  void SetVisible(DockPanelId panel, bool visible);
  int VisibleCount() const;

  void SetVisibilityListener(VisibilityListener listener) { listener_ = std::move(listener); }
  void SetRealigner(Realigner realigner) { realigner_ = std::move(realigner); }

 private:
  struct Slot {
    DockArea area = DockArea::none;
    bool visible = false;
  };
  std::array<Slot, dock_panel_count> slots_;
  // Order of docking within each area.
  std::vector<DockPanelId> order_;
  int update_depth_ = 0;
  VisibilityListener listener_;
  Realigner realigner_;
};

// Begins an update of the layout and ends it when it goes out of scope.
class DockingControllerUpdate {
 public:
  explicit DockingControllerUpdate(DockLayout& layout) : layout_(layout) { layout_.BeginUpdate(); }
  ~DockingControllerUpdate() { layout_.EndUpdate(); }
  DockingControllerUpdate(const DockingControllerUpdate&) = delete;
  DockingControllerUpdate& operator=(const DockingControllerUpdate&) = delete;

 private:
  DockLayout& layout_;
};

}  // namespace Morrowfell
