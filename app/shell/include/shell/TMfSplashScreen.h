#pragma once
// The splash screen shown during start-up: the program's picture, a progress bar that runs for
// about three seconds, and the special-build text of pre-release versions. It closes itself, or on
// a click.

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

namespace Morrowfell {

class TMfSplashScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int splash_picture = 100;

  explicit TMfSplashScreen(QWidget* parent = nullptr);
  void TimerTimer();
  QLabel* BuildLabel() const { return build_label_; }
  QProgressBar* ProgressBar() const { return progress_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QLabel* image_;
  QLabel* build_label_;
  QProgressBar* progress_;
  QTimer timer_;
};

}  // namespace Morrowfell
