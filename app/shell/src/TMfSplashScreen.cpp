#include <shell/TMfSplashScreen.h>

#include <services/ResourcePictures.h>

#include <platform/ModuleVersionInfo.h>
#include <platform/Resource.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace Morrowfell {

TMfSplashBuildLabel::TMfSplashBuildLabel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);  // a click still reaches the picture
  QFont font("Verdana");
  font.setBold(true);
  font.setPixelSize(28);
  setFont(font);
}

void TMfSplashBuildLabel::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TMfSplashBuildLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(QColor(128, 0, 128));
  painter.translate(rect().center());
  painter.rotate(-angle);  // counter-clockwise: the text rises to the right
  // The text box is the picture's width, so a long text wraps inside the picture.
  const QRect box(-width() / 2, -height() / 2, width(), height());
  painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

TMfSplashScreen::TMfSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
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
    image_->setPixmap(ResourcePixmap(BitmapResource(splash_picture, ApplicationModule()), image_->size()));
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

  build_label_ = new TMfSplashBuildLabel(image_);
  build_label_->setGeometry(image_->rect());
  const ApplicationModule program;
  const ModuleVersionInfo version(program);
  const auto fixed = version.GetFixedFileInfo();
  const bool pre_release = (fixed.file_flags & fixed.file_flags_mask & ModuleVersionInfo::pre_release) != 0;
  if (pre_release && !version.SpecialBuild().empty()) {
    build_label_->SetCaption(QString::fromStdString(version.SpecialBuild()));
  } else {
    build_label_->hide();
  }
  if (auto* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &TMfSplashScreen::TimerTimer);
  timer_.start();
}

// Closing only hides the form; its owner keeps it until the program ends.
void TMfSplashScreen::TimerTimer() {
  raise();  // stays in front of the main window, also where no window manager keeps it there
  progress_->setValue(progress_->value() + timer_.interval());
  if (progress_->value() >= progress_->maximum()) close();
}

void TMfSplashScreen::mousePressEvent(QMouseEvent*) { close(); }

void TMfSplashScreen::hideEvent(QHideEvent* event) {
  timer_.stop();
  QWidget::hideEvent(event);
}

}  // namespace Morrowfell
