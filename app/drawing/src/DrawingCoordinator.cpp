/*
 * Keeps the rulers and strips lined up with the picture widget. Each drawing or scale signal first
 * matches the geometry and then the scroll positions. The handlers capture this, so the
 * connections must not outlive the coordinator.
 */
#include <drawing/DrawingCoordinator.h>

#include <QWidget>

namespace Morrowfell {

DrawingCoordinator::DrawingCoordinator(QWidget* picture, QWidget* topRuler, QWidget* leftRuler, QWidget* leftStrip,
                                       QWidget* rightStrip)
    : picture_(picture),
      top_ruler_(topRuler),
      left_ruler_(leftRuler),
      left_strip_(leftStrip),
      right_strip_(rightStrip) {
  auto& hub = SignalManager::Instance();
  drawing_changed_ = hub.ConnectToDrawingChanged([this](WindowHandle) {
    MatchPictureGeometry();
    MatchScrollPositions();
  });
  scale_changed_ = hub.ConnectToScaleChanged([this](int) {
    MatchPictureGeometry();
    MatchScrollPositions();
  });
}

void DrawingCoordinator::MatchPictureGeometry() {
  if (!picture_) return;
  const QRect picture = picture_->geometry();
  if (top_ruler_) top_ruler_->setGeometry(picture.left(), 0, picture.width(), top_ruler_->height());
  // Only top and height follow the picture; each box keeps its width and sits at x 0 of its own
  // parent.
  for (QWidget* box : {left_ruler_, left_strip_, right_strip_}) {
    if (box) box->setGeometry(0, picture.top(), box->width(), picture.height());
  }
}

}  // namespace Morrowfell
