#include <shell/TMfSplashScreen.h>

#include <services/ResourcePictures.h>
#include <services/VisualStyles.h>

#include <platform/ModuleVersionInfo.h>
#include <platform/Resource.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace Morrowfell {

namespace {
// The visual style whose status bar paint style is Office 2003, the splash's own.
constexpr int office_style = 3;
}  // namespace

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

TMfSplashProgressBar::TMfSplashProgressBar(QWidget* parent) : QProgressBar(parent) { setTextVisible(false); }

void TMfSplashProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Dark));
  painter.setBrush(palette().color(QPalette::Base));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect inside = rect().adjusted(1, 1, -1, -1);
  const qint64 span = qint64(maximum()) - minimum();
  if (span <= 0 || inside.isEmpty()) return;
  const qint64 done = std::clamp<qint64>(qint64(value()) - minimum(), 0, span);
  const int filled = static_cast<int>(inside.width() * done / span);
  // The colours are laid over the whole bar, so the end reached shows how far the bar has run.
  QLinearGradient colours(inside.left(), 0, inside.right(), 0);
  colours.setColorAt(0, begin_colour);
  colours.setColorAt(1, end_colour);
  painter.fillRect(QRect(inside.left(), inside.top(), filled, inside.height()), colours);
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
  // An Office 2003 status bar without a size grip; its one panel holds the progress bar.
  status_bar_ = new QStatusBar(this);
  status_bar_->setObjectName("StatusBar");
  status_bar_->setFixedHeight(20);
  status_bar_->setSizeGripEnabled(false);
  status_bar_->setPalette(PaletteFor(office_style));
  ApplyStatusBarStyle(*status_bar_, office_style);
  auto* panel = new QWidget(status_bar_);
  auto* panel_layout = new QHBoxLayout(panel);
  panel_layout->setContentsMargins(0, 1, 0, 1);
  progress_ = new TMfSplashProgressBar(panel);
  progress_->setRange(0, 3000);
  progress_->setValue(0);
  panel_layout->addWidget(progress_);
  status_bar_->addWidget(panel, 1);
  layout->addWidget(status_bar_);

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
