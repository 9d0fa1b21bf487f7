#pragma once
// The splash screen shown during start-up: the program's picture, a status bar whose progress bar
// runs for about three seconds, and the special-build text of pre-release versions written across the
// picture. It hides itself, or on a click, and lives on until the program ends.

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

namespace Morrowfell {

// A transparent text over the whole picture, drawn rising at 30 degrees, centred and wrapped.
class TMfSplashBuildLabel : public QWidget {
  Q_OBJECT
 public:
  static constexpr double angle = 30.0;

  explicit TMfSplashBuildLabel(QWidget* parent);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_ = "<Beta/> Release";
};

// The splash's progress bar: its filled part runs from purple at the left to black at the right end
// of the bar, and it writes no text.
class TMfSplashProgressBar : public QProgressBar {
  Q_OBJECT
 public:
  static inline const QColor begin_colour{128, 0, 128};
  static inline const QColor end_colour{0, 0, 0};

  explicit TMfSplashProgressBar(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TMfSplashScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int splash_picture = 100;

  explicit TMfSplashScreen(QWidget* parent = nullptr);
  void TimerTimer();
  TMfSplashBuildLabel* BuildLabel() const { return build_label_; }
  QProgressBar* ProgressBar() const { return progress_; }
  QStatusBar* StatusBar() const { return status_bar_; }
  // True while the bar moves: from the start until the screen is closed.
  bool Ticking() const { return timer_.isActive(); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // A closed screen stays, hidden, until the program ends; its timer stops, or it would wake the
  // program ten times a second for nothing.
  void hideEvent(QHideEvent* event) override;

 private:
  QLabel* image_;
  TMfSplashBuildLabel* build_label_;
  QStatusBar* status_bar_;
  TMfSplashProgressBar* progress_;
  QTimer timer_;
};

}  // namespace Morrowfell
