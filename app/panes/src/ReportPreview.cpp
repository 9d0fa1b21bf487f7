#include <panes/ReportPreview.h>

#include <panes/ReportEngine.h>

#include <morrowfell/Progress.h>

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

namespace Morrowfell {

namespace {
const int thumbnail_width = 96;
const QSize thumbnail_size(thumbnail_width, thumbnail_width * 3 / 2);
// A report of fewer records and titles than this is ready in a moment and shows no progress.
const std::size_t progress_from = 400;
// Points of grey between the sheets and around them.
const double sheet_gap = 12;

// The thumbnails' pictures come from the preview when an entry is painted; measuring an entry draws
// nothing, so a strip of hundreds of pages draws only the few in view.
class ThumbnailDelegate : public QStyledItemDelegate {
 public:
  ThumbnailDelegate(ReportPreview& preview, QObject* parent) : QStyledItemDelegate(parent), preview_(preview) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    QStyledItemDelegate::initStyleOption(&item, index);
    item.features |= QStyleOptionViewItem::HasDecoration;
    item.decorationSize = thumbnail_size;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), option.widget);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = thumbnail_size;
    option->icon = QIcon(preview_.Thumbnail(index.row()));
  }

 private:
  ReportPreview& preview_;
};

}  // namespace

// One refresh on one scale of the program's progress: the layout is all of it, since the sheets and
// thumbnails are drawn only as they come into view. Each report lets the window paint; the last one,
// made however the refresh ends, tells that the work is over.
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
    // The end is told once, by the destructor.
    if (on_ && total > 0) Progress::Report(std::min(scale * done / total, scale - 1), scale);
  }

 private:
  bool on_ = false;
};

// The sheets' view fits its zoom again when it is resized in a fit mode.
class ReportPreview::SheetView : public QGraphicsView {
 public:
  SheetView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {}
  std::function<void()> on_resized;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QGraphicsView::resizeEvent(event);
    if (on_resized) on_resized();
  }
};

// A sheet in the view, in points. The view keeps its picture at the screen's resolution, so a sheet
// is drawn when it first shows and again only after a zoom, not at every scroll.
class ReportPreview::SheetItem : public QGraphicsItem {
 public:
  SheetItem(ReportPreview& preview, int index, QSizeF size) : preview_(preview), index_(index), size_(size) {
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
  }

  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), size_); }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    ++preview_.sheets_drawn_;
    preview_.report_.DrawPage(*painter, index_);
    painter->setPen(QPen(Qt::darkGray, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(boundingRect());
  }

 private:
  ReportPreview& preview_;
  int index_;
  QSizeF size_;
};

ReportPreview::ReportPreview(ReportEngine& report, QWidget* parent)
    : QWidget(parent), report_(report), scene_(new QGraphicsScene(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  thumbnails_ = new QListWidget(this);
  thumbnails_->setObjectName("Thumbnails");
  thumbnails_->setViewMode(QListView::IconMode);
  thumbnails_->setFlow(QListView::TopToBottom);
  thumbnails_->setMovement(QListView::Static);
  thumbnails_->setWrapping(false);
  thumbnails_->setUniformItemSizes(true);
  thumbnails_->setIconSize(thumbnail_size);
  thumbnails_->setFixedWidth(thumbnail_width + 40);
  thumbnails_->setItemDelegate(new ThumbnailDelegate(*this, thumbnails_));
  sheets_ = new SheetView(scene_, this);
  sheets_->setObjectName("Sheets");
  sheets_->setBackgroundBrush(palette().brush(QPalette::Dark));
  sheets_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  sheets_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  sheets_->on_resized = [this] {
    if (mode_ == custom) return;
    FitZoom();
    ApplyZoom();
  };
  layout->addWidget(thumbnails_);
  layout->addWidget(sheets_, 1);
  connect(thumbnails_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row + 1 != page_no_) SetPageNo(row + 1);
  });
  // Scrolling through the sheets moves the current page.
  connect(sheets_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { FollowScroll(); });
  Reload();
}

ReportPreview::~ReportPreview() = default;

QGraphicsView* ReportPreview::Sheets() const { return sheets_; }

QPixmap ReportPreview::Thumbnail(int index) {
  if (index < 0 || index >= static_cast<int>(thumbnail_pictures_.size())) return {};
  QPixmap& picture = thumbnail_pictures_[static_cast<std::size_t>(index)];
  if (!picture.isNull()) return picture;
  const QSizeF size = report_.PageSize(index);
  const double scale = thumbnail_width / size.width();
  QImage image(thumbnail_width, qRound(size.height() * scale), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    report_.DrawPage(painter, index);
  }
  picture = QPixmap::fromImage(image);
  ++thumbnails_drawn_;
  return picture;
}

void ReportPreview::FillThumbnails() {
  thumbnails_->clear();
  thumbnail_pictures_.assign(static_cast<std::size_t>(report_.PreparedPageCount()), QPixmap());
  thumbnails_drawn_ = 0;
  for (int i = 0; i < report_.PreparedPageCount(); ++i) {
    auto* entry = new QListWidgetItem(QString::number(i + 1), thumbnails_);
    entry->setTextAlignment(Qt::AlignHCenter);
  }
}

void ReportPreview::Reload() {
  // The old sheets go with their pictures; the new ones are drawn as they show.
  pages_.clear();
  scene_->clear();
  sheets_drawn_ = 0;
  const int count = report_.PreparedPageCount();
  double y = sheet_gap, widest = 0;
  for (int i = 0; i < count; ++i) {
    const QSizeF size = report_.PageSize(i);
    auto* sheet = new SheetItem(*this, i, size);
    sheet->setPos(-size.width() / 2, y);
    scene_->addItem(sheet);
    pages_.push_back(sheet);
    y += size.height() + sheet_gap;
    widest = std::max(widest, size.width());
  }
  scene_->setSceneRect(-widest / 2 - sheet_gap, 0, widest + 2 * sheet_gap, y);
  FillThumbnails();
  page_no_ = count > 0 ? 1 : 0;
  if (mode_ != custom) FitZoom();
  ApplyZoom();
  if (page_no_ > 0) thumbnails_->setCurrentRow(0);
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

int ReportPreview::PageCount() const { return static_cast<int>(pages_.size()); }

int ReportPreview::PageNo() const { return page_no_; }

void ReportPreview::SetPageNo(int page) {
  if (page < 1 || page > PageCount()) return;
  page_no_ = page;
  // The top of the sheet at the top of the view; the last sheets may stop short of it.
  navigating_ = true;
  const QRectF sheet = pages_[static_cast<std::size_t>(page - 1)]->sceneBoundingRect();
  const double scale = sheets_->transform().m11();
  const double half = sheets_->viewport()->height() / scale / 2;
  sheets_->centerOn(sheet.center().x(), sheet.top() - sheet_gap / 2 + half);
  navigating_ = false;
  if (thumbnails_->currentRow() != page - 1) thumbnails_->setCurrentRow(page - 1);
}

// The current page is the sheet that fills most of the view.
void ReportPreview::FollowScroll() {
  if (navigating_ || pages_.empty() || !sheets_->isVisible()) return;
  const QRectF view = sheets_->mapToScene(sheets_->viewport()->rect()).boundingRect();
  // The sheets lie top to bottom: start at the first one that reaches into the view.
  auto sheet = std::lower_bound(pages_.begin(), pages_.end(), view.top(), [](const SheetItem* item, double top) {
    return item->sceneBoundingRect().bottom() < top;
  });
  double most = -1;
  for (; sheet != pages_.end() && (*sheet)->sceneBoundingRect().top() < view.bottom(); ++sheet) {
    const QRectF rect = (*sheet)->sceneBoundingRect();
    const double shown = std::min(rect.bottom(), view.bottom()) - std::max(rect.top(), view.top());
    if (shown > most) {
      most = shown;
      page_no_ = static_cast<int>(sheet - pages_.begin()) + 1;
    }
  }
}

void ReportPreview::First() { SetPageNo(1); }

void ReportPreview::Prior() { SetPageNo(page_no_ - 1); }

void ReportPreview::Next() { SetPageNo(page_no_ + 1); }

void ReportPreview::Last() { SetPageNo(PageCount()); }

void ReportPreview::SetZoom(double factor) {
  mode_ = custom;
  zoom_ = factor;
  ApplyZoom();
}

void ReportPreview::ApplyZoom() {
  const double scale = zoom_ * sheets_->logicalDpiX() / 72.0;
  sheets_->setTransform(QTransform::fromScale(scale, scale));
  // The current page stays in view.
  if (page_no_ > 0) SetPageNo(page_no_);
}

void ReportPreview::FitZoom() {
  const QSizeF page = page_no_ > 0 ? report_.PageSize(page_no_ - 1) : QPageSize(QPageSize::A4).size(QPageSize::Point);
  const double dots = sheets_->logicalDpiX() / 72.0;
  const QSize area = sheets_->viewport()->size();
  const double width = (area.width() - 2 * sheet_gap * dots) / (page.width() * dots);
  const double height = (area.height() - 2 * sheet_gap * dots) / (page.height() * dots);
  const double fit = mode_ == page_width ? width : std::min(width, height);
  zoom_ = std::max(fit, 0.05);
}

void ReportPreview::SetMode(ZoomMode mode) {
  mode_ = mode;
  if (mode_ == custom) return;
  FitZoom();
  ApplyZoom();
}

void ReportPreview::SetThumbnailsVisible(bool visible) { thumbnails_->setVisible(visible); }

}  // namespace Morrowfell
