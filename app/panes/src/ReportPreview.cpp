#include <panes/ReportPreview.h>

#include <panes/ReportEngine.h>

#include <ui/CommandGuard.h>

#include <morrowfell/Progress.h>

#include <QHBoxLayout>
#include <QPainter>

namespace Morrowfell {

namespace {
const int thumbnail_width = 96;
// A report of fewer records and titles than this is ready in a moment and shows no progress.
const std::size_t progress_from = 400;
}  // namespace

// One refresh on one scale of the program's progress: the layout takes the first half, drawing the
// sheets and the thumbnails a quarter each (about what they cost). Each report lets the window
// paint; the last one, made however the refresh ends, tells that the work is over.
class ReportPreview::RefreshProgress {
 public:
  static constexpr std::size_t scale = 1000;

  RefreshProgress() = default;
  RefreshProgress(const RefreshProgress&) = delete;
  RefreshProgress& operator=(const RefreshProgress&) = delete;
  ~RefreshProgress() {
    if (on_) Progress::Report(scale, scale);
  }

  void Layout(std::size_t done, std::size_t total) {
    if (total >= progress_from) on_ = true;
    Report(0, scale / 2, done, total);
  }
  void Sheets(std::size_t done, std::size_t total) { Report(scale / 2, scale * 3 / 4, done, total); }
  void Thumbnails(std::size_t done, std::size_t total) { Report(scale * 3 / 4, scale, done, total); }

 private:
  void Report(std::size_t from, std::size_t to, std::size_t done, std::size_t total) const {
    // The end is told once, by the destructor.
    if (on_ && total > 0) Progress::Report(std::min(from + (to - from) * done / total, scale - 1), scale);
  }

  bool on_ = false;
};

ReportPreview::ReportPreview(ReportEngine& report, QWidget* parent)
    : QWidget(parent), report_(report), printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
  printer_->setPageSize(QPageSize(QPageSize::A4));
  printer_->setFullPage(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  thumbnails_ = new QListWidget(this);
  thumbnails_->setObjectName("Thumbnails");
  thumbnails_->setViewMode(QListView::IconMode);
  thumbnails_->setFlow(QListView::TopToBottom);
  thumbnails_->setMovement(QListView::Static);
  thumbnails_->setIconSize(QSize(thumbnail_width, thumbnail_width * 3 / 2));
  thumbnails_->setFixedWidth(thumbnail_width + 40);
  sheets_ = new QPrintPreviewWidget(printer_.get(), this);
  sheets_->setObjectName("Sheets");
  layout->addWidget(thumbnails_);
  layout->addWidget(sheets_, 1);
  connect(sheets_, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* printer) { UI::CommandGuard::Run([&] { Paint(printer); }); });
  connect(thumbnails_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row + 1 != page_no_) SetPageNo(row + 1);
  });
  // Scrolling through the sheets moves the current page.
  connect(sheets_, &QPrintPreviewWidget::previewChanged, this, [this] {
    if (!navigating_ && PageCount() > 0 && sheets_->isVisible())
      page_no_ = std::clamp(sheets_->currentPage(), 1, PageCount());
  });
  sheets_->setZoomFactor(1.0);
  Reload();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::Paint(QPrinter* printer) {
  const int count = report_.PreparedPageCount();
  if (progress_) progress_->Sheets(0, count);
  if (count == 0) return;  // an empty preview: no sheet at all
  printer->setFullPage(true);
  printer->setPageOrientation(report_.PageOrientation(0));
  QPainter painter(printer);
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      printer->setPageOrientation(report_.PageOrientation(i));
      printer->newPage();
    }
    painter.save();
    const double scale = printer->resolution() / 72.0;
    painter.scale(scale, scale);
    report_.DrawPage(painter, i);
    painter.restore();
    if (progress_) progress_->Sheets(i + 1, count);
  }
}

void ReportPreview::FillThumbnails() {
  thumbnails_->clear();
  const int count = report_.PreparedPageCount();
  for (int i = 0; i < count; ++i) {
    const QSizeF size = report_.PageSize(i);
    const double scale = thumbnail_width / size.width();
    QImage image(thumbnail_width, qRound(size.height() * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.scale(scale, scale);
      report_.DrawPage(painter, i);
    }
    auto* entry = new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString::number(i + 1), thumbnails_);
    entry->setTextAlignment(Qt::AlignHCenter);
    if (progress_) progress_->Thumbnails(i + 1, count);
  }
}

void ReportPreview::Reload() {
  // While the sheets are drawn anew the view's old ones are gone: it must not paint meanwhile.
  sheets_->setUpdatesEnabled(false);
  sheets_->updatePreview();
  sheets_->setUpdatesEnabled(true);
  FillThumbnails();
  page_no_ = PageCount() > 0 ? 1 : 0;
  if (page_no_ > 0) {
    navigating_ = true;
    sheets_->setCurrentPage(1);
    navigating_ = false;
    thumbnails_->setCurrentRow(0);
  }
}

void ReportPreview::Refresh() {
  RefreshProgress progress;
  progress_ = &progress;
  struct Reset {
    RefreshProgress*& progress;
    ~Reset() { progress = nullptr; }
  } reset{progress_};
  // Should the layout fail, the report keeps its pages and the preview shows them as before.
  report_.Prepare([&progress](std::size_t done, std::size_t total) { progress.Layout(done, total); });
  Reload();
}

int ReportPreview::PageCount() const { return sheets_->pageCount(); }

int ReportPreview::PageNo() const { return page_no_; }

void ReportPreview::SetPageNo(int page) {
  if (page < 1 || page > PageCount()) return;
  page_no_ = page;
  // The sheets may settle on a neighbour when the page cannot be scrolled to the top.
  navigating_ = true;
  sheets_->setCurrentPage(page);
  navigating_ = false;
  if (thumbnails_->currentRow() != page - 1) thumbnails_->setCurrentRow(page - 1);
}

void ReportPreview::First() { SetPageNo(1); }

void ReportPreview::Prior() { SetPageNo(page_no_ - 1); }

void ReportPreview::Next() { SetPageNo(page_no_ + 1); }

void ReportPreview::Last() { SetPageNo(PageCount()); }

double ReportPreview::Zoom() const { return sheets_->zoomFactor(); }

void ReportPreview::SetZoom(double factor) { sheets_->setZoomFactor(factor); }

ReportPreview::ZoomMode ReportPreview::Mode() const {
  switch (sheets_->zoomMode()) {
    case QPrintPreviewWidget::FitInView: return whole_page;
    case QPrintPreviewWidget::FitToWidth: return page_width;
    default: return custom;
  }
}

void ReportPreview::SetMode(ZoomMode mode) {
  switch (mode) {
    case whole_page: sheets_->fitInView(); break;
    case page_width: sheets_->fitToWidth(); break;
    case custom: sheets_->setZoomMode(QPrintPreviewWidget::CustomZoom); break;
  }
}

void ReportPreview::SetThumbnailsVisible(bool visible) { thumbnails_->setVisible(visible); }

}  // namespace Morrowfell
