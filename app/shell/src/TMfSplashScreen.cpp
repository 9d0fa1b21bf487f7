#include <shell/TMfSplashScreen.h>

#include <services/CursorLookup.h>

#include <platform/ModuleVersionInfo.h>
#include <platform/Resource.h>

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace Morrowfell {

TMfSplashScreen::TMfSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Loading Corvale...");
  setWindowOpacity(0.95);
  setFixedSize(400, 274);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(128, 0, 0));
  setPalette(palette);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  image_ = new QLabel(this);
  image_->setFixedSize(400, 254);
  try {
    QPixmap picture;
    LoadResourceBitmap(picture, BitmapResource(splash_picture, ApplicationModule()));
    image_->setPixmap(picture.scaled(400, 254));
  } catch (const std::exception&) {
    // A program without its picture still shows the build text and the bar.
  }
  layout->addWidget(image_);
  progress_ = new QProgressBar(this);
  progress_->setFixedHeight(20);
  progress_->setTextVisible(false);
  progress_->setRange(0, 3000);
  progress_->setValue(0);
  layout->addWidget(progress_);

  build_label_ = new QLabel(image_);
  build_label_->setGeometry(0, 150, 400, 80);
  build_label_->setAlignment(Qt::AlignCenter);
  build_label_->setWordWrap(true);
  build_label_->setStyleSheet("color: purple; font-weight: bold; font-size: 22px; background: transparent;");
  const ApplicationModule program;
  const ModuleVersionInfo version(program);
  const auto fixed = version.GetFixedFileInfo();
  const bool pre_release = (fixed.file_flags & fixed.file_flags_mask & ModuleVersionInfo::pre_release) != 0;
  if (pre_release && !version.SpecialBuild().empty()) {
    build_label_->setText(QString::fromStdString(version.SpecialBuild()) + " Release");
  } else {
    build_label_->hide();
  }
  if (auto* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &TMfSplashScreen::TimerTimer);
  timer_.start();
}

void TMfSplashScreen::TimerTimer() {
  raise();  // stays in front of the main window, also where no window manager keeps it there
  progress_->setValue(progress_->value() + timer_.interval());
  if (progress_->value() >= progress_->maximum()) close();
}

void TMfSplashScreen::mousePressEvent(QMouseEvent*) { close(); }

}  // namespace Morrowfell
