#pragma once
// A plain surface whose owner paints it and takes its pointer events; it is placed by hand inside its
// viewport, which clips it. Pointer presses and moves stop here; the wheel goes on to the viewport.

#include <QWidget>

#include <functional>
#include <string>

namespace Morrowfell {

class PaintBox : public QWidget {
 public:
  typedef std::function<void(QPainter& painter, const QRect& area)> PaintHandler;
  typedef std::function<void(QMouseEvent* event)> MouseHandler;

  explicit PaintBox(QWidget* parent = nullptr);

  PaintHandler on_paint;
  MouseHandler on_press;
  MouseHandler on_move;
  MouseHandler on_release;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string last_failure_;
};

}  // namespace Morrowfell
