#pragma once
// The drawing board frame: the current construction stage drawn in cross-section, plan or
// elevation at a chosen scale. Only the operations the main window calls are here so far.

#include <morrowfell/KeyboardPress.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QWidget>

#include <optional>

namespace Morrowfell {

class TMfDrawingBoard : public QWidget {
  Q_OBJECT
 public:
  enum View { cross_section = 0, plan = 1, elevation = 2 };

  explicit TMfDrawingBoard(QWidget* parent = nullptr);
  ~TMfDrawingBoard() override;

  // Binds the picture, computes the mapping and view bounds and applies the scale.
  void CreateDrawingParts();
  bool HasDrawingParts() const { return parts_created_; }
  // Realigns the frame and repaints.
  void RefreshLayout();
  int RefreshCount() const { return refresh_count_; }

  // True: dragging zooms to a window; false: dragging selects.
  void SetZoomWindowMode(bool zoom);
  bool ZoomWindowMode() const { return zoom_window_mode_; }

  View CurrentView() const { return view_; }
  int Scale() const { return scale_; }

  void ViewCrossSectionActionExecute(QAction* sender);
  void ViewCrossSectionActionUpdate(QAction* sender);
  void ViewPlanActionExecute(QAction* sender);
  void ViewPlanActionUpdate(QAction* sender);
  void ViewElevationActionExecute(QAction* sender);
  void ViewElevationActionUpdate(QAction* sender);
  // The scale becomes the action's tag (its data).
  void ScaleActionExecute(QAction* sender);
  void ScaleActionUpdate(QAction* sender);
  void ShowOriginActionExecute(QAction* sender);
  void ShowOriginActionUpdate(QAction* sender);
  void ShowGridActionExecute(QAction* sender);
  void ShowGridActionUpdate(QAction* sender);
  void ShowMirrorImageActionExecute(QAction* sender);
  void ShowMirrorImageActionUpdate(QAction* sender);
  void IncreaseScaleActionExecute(QAction* sender);
  void IncreaseScaleActionUpdate(QAction* sender);
  void DecreaseScaleActionExecute(QAction* sender);
  void DecreaseScaleActionUpdate(QAction* sender);

  // The last key press announced through the signal hub.
  std::optional<KeyboardPress> LastKeyboardPress() const { return last_press_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetView(View view);
  int ScaleIndex() const;

  bool parts_created_ = false;
  bool zoom_window_mode_ = false;
  bool show_origin_ = true;
  bool show_grid_ = false;
  bool mirror_ = false;
  View view_ = cross_section;
  int scale_ = 100;
  int refresh_count_ = 0;
  std::optional<KeyboardPress> last_press_;
  boost::signals2::scoped_connection key_connection_;
};

}  // namespace Morrowfell
