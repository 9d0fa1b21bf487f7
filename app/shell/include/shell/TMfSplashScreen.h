#pragma once
// The splash screen shown during start-up: the program's picture, a progress bar that runs for
// about three seconds, and the special-build text of pre-release versions written across the
// picture. It hides itself, or on a click, and lives on until the program ends.

#include <QLabel>
#include <QProgressBar>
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

class TMfSplashScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int splash_picture = 100;

  explicit TMfSplashScreen(QWidget* parent = nullptr);
  void TimerTimer();
  TMfSplashBuildLabel* BuildLabel() const { return build_label_; }
  QProgressBar* ProgressBar() const { return progress_; }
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
  QProgressBar* progress_;
  QTimer timer_;
};

}  // namespace Morrowfell
