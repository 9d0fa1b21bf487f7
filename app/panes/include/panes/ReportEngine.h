#pragma once
// The printable report object: a loaded template, the data sets it may read, and the pages prepared
// from them. Preparing lays the bands out with the text engine onto A4 sheets; the prepared pages
// keep no reference to the template, so a later load leaves them as they are.

#include <panes/ReportDataSource.h>
#include <panes/ReportTemplate.h>

#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QTextDocument;

namespace Morrowfell {

class ReportEngine {
 public:
  ReportEngine();
  ~ReportEngine();
  ReportEngine(const ReportEngine&) = delete;
  ReportEngine& operator=(const ReportEngine&) = delete;

  // A file that does not exist throws Error naming it when raiseIfMissing, else gives false; a file
  // that cannot be read or is no template gives false and keeps the template loaded before.
  bool LoadFromFile(const std::filesystem::path& path, bool raiseIfMissing);
  bool HasTemplate() const { return template_ != nullptr; }
  std::filesystem::path FileName() const { return file_name_; }
  // Why the last load failed; empty after a load that succeeded.
  QString LoadError() const { return load_error_; }

  std::vector<ReportDataSource*>& DataSets() { return data_sets_; }
  std::vector<ReportDataSource*>& EnabledDataSets() { return enabled_data_sets_; }

  ReportObject* FindObject(const QString& name) const;
  // The template's pages, the data page at index 0 first; none before a load.
  std::size_t TemplatePageCount() const;
  ReportPage* TemplatePage(std::size_t index) const;

  // Hears how many of the body's records and titles are laid out, of how many.
  typedef std::function<void(std::size_t done, std::size_t total)> ProgressHandler;

  // Lays out every printable page of the template from the data sets, replacing what was prepared
  // once all of it is laid out: should a data set fail, what was prepared before stays. Without a
  // template nothing is prepared.
  void Prepare(const ProgressHandler& progress = {});
  int PreparedPageCount() const { return static_cast<int>(pages_.size()); }
  // The records and titles of the body the last preparation placed, and how many it laid out to place
  // them (a piece that did not fit on a sheet is laid out again on the next).
  std::size_t BodyPieces() const { return body_pieces_; }
  std::size_t LaidOutPieces() const { return laid_out_pieces_; }
  // Size in points and orientation of a prepared page.
  QSizeF PageSize(int index) const;
  QPageLayout::Orientation PageOrientation(int index) const;
  // Draws a prepared page with the painter's unit = 1 point and the origin at the sheet's corner.
  void DrawPage(QPainter& painter, int index) const;
  // The text of a prepared page as read top to bottom: header, body, footer.
  QString PageText(int index) const;
  // Every prepared page onto the printer, one sheet each; false when nothing is prepared.
  bool Print(QPrinter& printer) const;

 private:
  struct Section;
  struct Page {
    std::shared_ptr<Section> section;
    std::shared_ptr<QTextDocument> body;  // laid out at the section's body size, shared by a few pages
    int index;                            // the body's page shown
    double visible;                       // points of that page that belong to this one
  };

  std::unique_ptr<ReportTemplate> template_;
  std::filesystem::path file_name_;
  QString load_error_;
  std::vector<ReportDataSource*> data_sets_;
  std::vector<ReportDataSource*> enabled_data_sets_;
  std::vector<Page> pages_;
  std::size_t body_pieces_ = 0;
  std::size_t laid_out_pieces_ = 0;
};

}  // namespace Morrowfell
