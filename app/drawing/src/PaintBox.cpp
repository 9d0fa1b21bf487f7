#include <drawing/PaintBox.h>

#include <ui/CommandGuard.h>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace Morrowfell {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

void PaintBox::paintEvent(QPaintEvent* event) {
  if (!on_paint) return;
  std::string failure;
  {
    QPainter painter(this);
    try {
      on_paint(painter, event->rect());
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown error";
    }
  }
  // A drawing that fails fails again at every repaint, the report's own window bringing one: tell of
  // it once, until the box paints again or fails otherwise.
  if (failure.empty() || failure == last_failure_) {
    last_failure_ = failure;
    return;
  }
  last_failure_ = failure;
  UI::CommandGuard::Report(failure);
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
