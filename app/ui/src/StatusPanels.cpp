/*
 * Three small status widgets: a row of coloured dots, a label that shortens its text to fit, and
 * an insert/overwrite label. The dots keep one type number each, and the setter's range check is
 * what lets painting use that number as a table index. The text label works out its shortened text
 * in one method shared by painting and the tooltip, so the tip and the painted text agree on
 * whether anything was cut.
 */
#include <ui/StatusPanels.h>

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace Morrowfell::UI {

StatusIndicators::StatusIndicators(int count, const QString& text, QWidget* parent)
    : QWidget(parent), types_(static_cast<std::size_t>(count), off), text_(text) {
  setToolTip(text);
  setMinimumWidth(sizeHint().width());
}

int StatusIndicators::IndicatorType(int index) const {
  if (index < 0 || index >= Count()) return off;
  return types_[static_cast<std::size_t>(index)];
}

void StatusIndicators::SetIndicatorType(int index, int type) {
  // Out-of-range calls are dropped silently, with no repaint.
  if (index < 0 || index >= Count() || type < off || type > red) return;
  types_[static_cast<std::size_t>(index)] = type;
  update();
}

// Each dot takes a 14-pixel step. Four dots give a width of 62, and the last one is drawn from 45
// to 55.
QSize StatusIndicators::sizeHint() const { return QSize(6 + 14 * Count(), 16); }

void StatusIndicators::paintEvent(QPaintEvent*) {
  static const QColor colours[] = {QColor(200, 200, 200), QColor(240, 200, 0), QColor(40, 90, 220), QColor(30, 170, 60),
                                   QColor(220, 40, 40)};
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < Count(); ++i) {
    const QColor colour = colours[types_[static_cast<std::size_t>(i)]];
    painter.setBrush(colour);
    painter.setPen(colour.darker(150));
    painter.drawEllipse(QRectF(3 + 14 * i, height() / 2.0 - 5, 10, 10));
  }
}

StatusTextPanel::StatusTextPanel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
}

QString StatusTextPanel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

// Room for a usual name, whatever the text is now.
QSize StatusTextPanel::sizeHint() const {
  return QSize(fontMetrics().averageCharWidth() * 24, QLabel::sizeHint().height());
}

// Three ellipses wide, so a layout may shrink the label below its text; QLabel's own minimum would
// hold the full width.
QSize StatusTextPanel::minimumSizeHint() const {
  return QSize(fontMetrics().horizontalAdvance(QStringLiteral("\u2026")) * 3, QLabel::minimumSizeHint().height());
}

bool StatusTextPanel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const QString shown = ShownText();
    if (shown != text()) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    } else {
      // Nothing is cut, so a tip still showing is removed and the ignored event may pass on to the
      // parent widget.
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QLabel::event(event);
}

void StatusTextPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), ShownText(),
                        foregroundRole());
}

KeyboardStatePanel::KeyboardStatePanel(QWidget* parent) : QLabel(parent) {
  setToolTip("Keyboard state");
  SetOverwrite(false);
}

void KeyboardStatePanel::SetOverwrite(bool overwrite) {
  overwrite_ = overwrite;
  setText(overwrite ? "OVR" : "INS");
}

}  // namespace Morrowfell::UI
