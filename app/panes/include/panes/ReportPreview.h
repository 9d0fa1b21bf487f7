#pragma once
// The preview of a prepared report: the sheets with zoom and page navigation, and a strip of page
// thumbnails beside them. A sheet or a thumbnail is drawn when it comes into view, not when the report
// is prepared, so a report of hundreds of sheets shows as soon as it is laid out.

#include <QGraphicsView>
#include <QListWidget>
#include <QPixmap>
#include <QWidget>

#include <cstddef>
#include <vector>

class QGraphicsScene;

namespace Morrowfell {

class ReportEngine;

class ReportPreview : public QWidget {
  Q_OBJECT
 public:
  enum ZoomMode { custom, whole_page, page_width };

  ReportPreview(ReportEngine& report, QWidget* parent = nullptr);
  ~ReportPreview() override;

  // Shows what the report has prepared now.
  void Reload();
  // Prepares the report again, then shows it. A long one moves the program's progress and lets the
  // window paint as it goes; should it fail, the report shown stays.
  void Refresh();

  void First();
  void Prior();
  void Next();
  void Last();
  // 1-based; 0 while nothing is shown.
  int PageNo() const;
  void SetPageNo(int page);
  int PageCount() const;

  // 1.0 shows a sheet at its printed size.
  double Zoom() const { return zoom_; }
  void SetZoom(double factor);
  ZoomMode Mode() const { return mode_; }
  void SetMode(ZoomMode mode);

  bool ThumbnailsVisible() const { return !thumbnails_->isHidden(); }
  void SetThumbnailsVisible(bool visible);

  QGraphicsView* Sheets() const;
  QListWidget* Thumbnails() const { return thumbnails_; }
  // How many sheets and thumbnails were drawn since the report shown was loaded (a sheet again when
  // the view had let its picture go).
  std::size_t SheetsDrawn() const { return sheets_drawn_; }
  std::size_t ThumbnailsDrawn() const { return thumbnails_drawn_; }

  // The thumbnail of a page, drawn the first time it is asked for.
  QPixmap Thumbnail(int index);

 private:
  class RefreshProgress;
  class SheetView;
  class SheetItem;

  void ApplyZoom();
  void FitZoom();
  void FollowScroll();
  void FillThumbnails();

  ReportEngine& report_;
  QGraphicsScene* scene_;
  SheetView* sheets_;
  QListWidget* thumbnails_;
  std::vector<SheetItem*> pages_;  // owned by the scene
  std::vector<QPixmap> thumbnail_pictures_;
  std::size_t sheets_drawn_ = 0;
  std::size_t thumbnails_drawn_ = 0;
  double zoom_ = 1.0;
  ZoomMode mode_ = custom;
  int page_no_ = 0;
  bool navigating_ = false;
  RefreshProgress* progress_ = nullptr;  // while a refresh runs
};

}  // namespace Morrowfell
