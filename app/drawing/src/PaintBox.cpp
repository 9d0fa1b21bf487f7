#include <drawing/PaintBox.h>

#include <ui/CommandGuard.h>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace Morrowfell {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

void PaintBox::paintEvent(QPaintEvent* event) {
  if (!on_paint) return;
  QPainter painter(this);
  const QRect area = event->rect();
  UI::CommandGuard::Run([&] { on_paint(painter, area); });
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  if (on_press) UI::CommandGuard::Run([&] { on_press(event); });
  event->accept();
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (on_move) UI::CommandGuard::Run([&] { on_move(event); });
  event->accept();
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (on_release) UI::CommandGuard::Run([&] { on_release(event); });
  event->accept();
}

}  // namespace Morrowfell
