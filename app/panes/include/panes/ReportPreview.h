#pragma once
// The preview of a prepared report: the sheets with zoom and page navigation, and a strip of page
// thumbnails beside them.

#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QWidget>

#include <memory>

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

  double Zoom() const;
  void SetZoom(double factor);
  ZoomMode Mode() const;
  void SetMode(ZoomMode mode);

  bool ThumbnailsVisible() const { return !thumbnails_->isHidden(); }
  void SetThumbnailsVisible(bool visible);

  QPrintPreviewWidget* Sheets() const { return sheets_; }
  QListWidget* Thumbnails() const { return thumbnails_; }

 private:
  class RefreshProgress;

  void Paint(QPrinter* printer);
  void FillThumbnails();

  ReportEngine& report_;
  std::unique_ptr<QPrinter> printer_;
  QPrintPreviewWidget* sheets_;
  QListWidget* thumbnails_;
  int page_no_ = 0;
  bool navigating_ = false;
  RefreshProgress* progress_ = nullptr;  // while a refresh runs
};

}  // namespace Morrowfell
