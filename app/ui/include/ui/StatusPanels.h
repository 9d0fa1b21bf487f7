#pragma once
// Status-bar panels: a row of coloured state indicators, a text panel, and the keyboard-state panel.

#include <QLabel>
#include <QWidget>

#include <vector>

namespace Morrowfell::UI {

class StatusIndicators : public QWidget {
  Q_OBJECT
 public:
  // Indicator types: 0 off, 1 yellow, 2 blue, 3 green, 4 red.
  enum Type { off = 0, yellow = 1, blue = 2, green = 3, red = 4 };

  StatusIndicators(int count, const QString& text, QWidget* parent);
  int Count() const { return static_cast<int>(types_.size()); }
  int IndicatorType(int index) const;
  // An index out of range or a type above 4 changes nothing.
  void SetIndicatorType(int index, int type);
  QString Text() const { return text_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> types_;
  QString text_;
};

// A text panel (a file or item name): the room the bar gives it does not follow its text, so a long
// name cannot push the other panels aside. A text longer than the panel is cut short with an ellipsis
// and shown whole in the panel's tip; text() is always the whole text.
class StatusTextPanel : public QLabel {
  Q_OBJECT
 public:
  StatusTextPanel(const QString& text, QWidget* parent);
  // What the panel shows at its present width.
  QString ShownText() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// Insert or overwrite, from the program's own flag; the lock keys have no portable query.
class KeyboardStatePanel : public QLabel {
  Q_OBJECT
 public:
  explicit KeyboardStatePanel(QWidget* parent);
  void SetOverwrite(bool overwrite);
  bool Overwrite() const { return overwrite_; }

 private:
  bool overwrite_ = false;
};

}  // namespace Morrowfell::UI
