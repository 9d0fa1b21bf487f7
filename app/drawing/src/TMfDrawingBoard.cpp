#include <drawing/TMfDrawingBoard.h>

#include <morrowfell/SignalManager.h>

#include <QPainter>

#include <array>

namespace Morrowfell {

namespace {
constexpr std::array<int, 7> scales{10, 20, 50, 100, 200, 500, 1000};
}

TMfDrawingBoard::TMfDrawingBoard(QWidget* parent) : QWidget(parent) {
  setObjectName("DrawingBoard");
  setMinimumSize(200, 150);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  key_connection_ = SignalManager::Instance().ConnectToKeyboardPressNotify([this](KeyboardPressPtr press) {
    if (press) last_press_ = *press;
  });
}

TMfDrawingBoard::~TMfDrawingBoard() = default;

void TMfDrawingBoard::CreateDrawingParts() {
  parts_created_ = true;
  update();
}

void TMfDrawingBoard::RefreshLayout() {
  ++refresh_count_;
  updateGeometry();
  update();
}

void TMfDrawingBoard::SetZoomWindowMode(bool zoom) {
  zoom_window_mode_ = zoom;
  setCursor(zoom ? Qt::CrossCursor : Qt::ArrowCursor);
}

void TMfDrawingBoard::SetView(View view) {
  view_ = view;
  update();
}

void TMfDrawingBoard::ViewCrossSectionActionExecute(QAction*) { SetView(cross_section); }
void TMfDrawingBoard::ViewCrossSectionActionUpdate(QAction* sender) { sender->setChecked(view_ == cross_section); }
void TMfDrawingBoard::ViewPlanActionExecute(QAction*) { SetView(plan); }
void TMfDrawingBoard::ViewPlanActionUpdate(QAction* sender) { sender->setChecked(view_ == plan); }
void TMfDrawingBoard::ViewElevationActionExecute(QAction*) { SetView(elevation); }
void TMfDrawingBoard::ViewElevationActionUpdate(QAction* sender) { sender->setChecked(view_ == elevation); }

void TMfDrawingBoard::ScaleActionExecute(QAction* sender) {
  scale_ = sender->data().toInt();
  update();
}

void TMfDrawingBoard::ScaleActionUpdate(QAction* sender) { sender->setChecked(sender->data().toInt() == scale_); }

void TMfDrawingBoard::ShowOriginActionExecute(QAction*) {
  show_origin_ = !show_origin_;
  update();
}
void TMfDrawingBoard::ShowOriginActionUpdate(QAction* sender) { sender->setChecked(show_origin_); }
void TMfDrawingBoard::ShowGridActionExecute(QAction*) {
  show_grid_ = !show_grid_;
  update();
}
void TMfDrawingBoard::ShowGridActionUpdate(QAction* sender) { sender->setChecked(show_grid_); }
void TMfDrawingBoard::ShowMirrorImageActionExecute(QAction*) {
  mirror_ = !mirror_;
  update();
}
void TMfDrawingBoard::ShowMirrorImageActionUpdate(QAction* sender) { sender->setChecked(mirror_); }

int TMfDrawingBoard::ScaleIndex() const {
  for (std::size_t i = 0; i < scales.size(); ++i) {
    if (scales[i] >= scale_) return static_cast<int>(i);
  }
  return static_cast<int>(scales.size()) - 1;
}

// A larger picture is a smaller scale denominator.
void TMfDrawingBoard::IncreaseScaleActionExecute(QAction*) {
  const int i = ScaleIndex();
  if (i > 0) scale_ = scales[static_cast<std::size_t>(i - 1)];
  update();
}
void TMfDrawingBoard::IncreaseScaleActionUpdate(QAction* sender) { sender->setEnabled(scale_ > scales.front()); }
void TMfDrawingBoard::DecreaseScaleActionExecute(QAction*) {
  const int i = ScaleIndex();
  if (i + 1 < static_cast<int>(scales.size())) scale_ = scales[static_cast<std::size_t>(i + 1)];
  update();
}
void TMfDrawingBoard::DecreaseScaleActionUpdate(QAction* sender) { sender->setEnabled(scale_ < scales.back()); }

void TMfDrawingBoard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (show_grid_) {
    painter.setPen(QColor(225, 225, 225));
    for (int x = 0; x < width(); x += 20) painter.drawLine(x, 0, x, height());
    for (int y = 0; y < height(); y += 20) painter.drawLine(0, y, width(), y);
  }
  if (show_origin_ && parts_created_) {
    const QPoint origin(width() / 2, height() / 3);
    painter.setPen(QPen(QColor(160, 0, 0), 1));
    painter.drawLine(origin - QPoint(10, 0), origin + QPoint(10, 0));
    painter.drawLine(origin - QPoint(0, 10), origin + QPoint(0, 10));
  }
  static const char* names[] = {"Cross-Section", "Plan", "Elevation"};
  painter.setPen(Qt::darkGray);
  painter.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignRight | Qt::AlignBottom,
                   QString("%1  1:%2").arg(names[view_]).arg(scale_));
}

}  // namespace Morrowfell
