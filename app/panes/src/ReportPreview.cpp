#include <panes/ReportPreview.h>

#include <panes/ReportEngine.h>

#include <ui/CommandGuard.h>

#include <QHBoxLayout>
#include <QPainter>

namespace Morrowfell {

namespace {
const int thumbnail_width = 96;
}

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
  }
}

void ReportPreview::FillThumbnails() {
  thumbnails_->clear();
  for (int i = 0; i < report_.PreparedPageCount(); ++i) {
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
  }
}

void ReportPreview::Reload() {
  sheets_->updatePreview();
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
  report_.Prepare();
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
