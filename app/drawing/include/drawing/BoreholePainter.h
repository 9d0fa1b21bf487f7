#pragma once
// The painter of one borehole strip beside the picture: a silver cross-hatch with, when the strip has
// one, a borehole's soil column at the drawing's scale, level with the picture. It keeps the view and
// mirror flag the board had when it was made (a strip always shows the column as in the cross-section)
// and follows the board's scale and extents.

#include <drawing/CanvasAdapter.h>
#include <drawing/StripGraphic.h>

#include <morrowfell/SignalManager.h>

#include <boost/signals2/connection.hpp>

#include <memory>

class QWidget;

namespace Morrowfell {

class BoreholePainter {
 public:
  // The strip's paint box (not owned, may be null) and the board's adapter, whose settings it copies.
  BoreholePainter(QWidget* paintBox, const CanvasAdapter& boardAdapter);
  BoreholePainter(const BoreholePainter&) = delete;
  BoreholePainter& operator=(const BoreholePainter&) = delete;

  // A new, visible strip graphic of the borehole; none for an empty pointer.
  void SetBorehole(std::shared_ptr<const Borehole> borehole);
  void Clear() { graphic_.reset(); }
  std::shared_ptr<const Borehole> GetBorehole() const;
  const std::shared_ptr<StripGraphic>& GetGraphic() const { return graphic_; }
  // The paint box's pixel rectangle in lengths of the painter's adapter (not normalised).
  LengthRect StripRect() const;
  // Clearing also drops the graphic's selected child.
  void SetSelected(bool selected);
  bool IsSelected() const { return graphic_ && graphic_->IsSelected(); }

  void Paint(Canvas& canvas);
  void OnDrawingChanged(WindowHandle window);
  void OnScaleChanged(int scale);
  // The board's new extents and scale; the view and mirror flag stay the painter's own.
  void FollowExtents(const CanvasAdapter& boardAdapter);

  CanvasAdapter& Adapter() { return adapter_; }
  const CanvasAdapter& Adapter() const { return adapter_; }
  QWidget* PaintBox() const { return paint_box_; }

 private:
  void Repaint();

  CanvasAdapter adapter_;
  std::shared_ptr<StripGraphic> graphic_;
  QWidget* paint_box_;
  boost::signals2::scoped_connection drawing_changed_;
  boost::signals2::scoped_connection scale_changed_;
};

}  // namespace Morrowfell
