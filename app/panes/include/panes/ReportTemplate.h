#pragma once
// The objects of a report template: pages holding a page header, a page footer and master-data
// bands, and the memos inside them. A memo's text mixes plain text with fields of data sets.
//
// The file is XML of our own:
//   <report-template version="1">
//     <page name="Items" orientation="portrait|landscape" left="20" top="15" right="20" bottom="15">
//       <page-header layout="table|text"> <memo name="..." width="50">Client: <field name="client"/></memo>
//       </page-header> <page-footer> <memo>Page <page-number/> of <page-count/></memo> </page-footer> <band name="Soil"
//       layout="table|text" title="Soils">
//         <memo heading="Name" width="30"><field name="name"/></memo>
//         <memo heading="Count"><field data-set="Document" name="no_of_soils"/></memo>
//       </band>
//     </page>
//   </report-template>
// Margins are in millimetres, memo widths in per cent of the line, memo sizes in points. A page header
// or footer laid out as a table sets its memos side by side in one row without rules. Page 0 of
// a loaded template is always a data page that is never printed; the template's pages follow it.

#include <panes/ReportDataSource.h>

#include <QPageLayout>
#include <QString>

#include <filesystem>
#include <memory>
#include <vector>

namespace Morrowfell {

class ReportObject {
 public:
  explicit ReportObject(const QString& name) : name_(name) {}
  virtual ~ReportObject();
  QString Name() const { return name_; }

 private:
  QString name_;
};

class ReportMemo : public ReportObject {
 public:
  struct Part {
    enum Kind { plain, field, page_number, page_count };
    Kind kind = plain;
    QString text;      // the plain text, or the field's name
    QString data_set;  // a field's own data set; empty: the memo's, else the band's
  };

  using ReportObject::ReportObject;

  // The data set that fields without a data set of their own read, when the memo is bound.
  ReportDataSource* data_set = nullptr;
  std::vector<Part> parts;
  QString heading;  // column heading in a table band
  int width = 0;    // per cent of the line in a table band; 0 shares the rest
  double size = 0;  // font size in points; 0 keeps the page's
  bool bold = false;
  bool italic = false;
  QString align;  // "left", "center" or "right"
};

class ReportBand : public ReportObject {
 public:
  enum Kind { master_data, page_header, page_footer };
  enum Layout { text, table };

  ReportBand(const QString& name, Kind kind) : ReportObject(name), kind_(kind) {}
  Kind BandKind() const { return kind_; }

  // The data set whose records the band prints; a master-data band without one prints nothing.
  ReportDataSource* data_set = nullptr;
  Layout layout = text;
  QString title;  // printed above the first record, only when there is one
  std::vector<std::unique_ptr<ReportMemo>> memos;

 private:
  Kind kind_;
};

class ReportPage : public ReportObject {
 public:
  ReportPage(const QString& name, bool dataPage) : ReportObject(name), data_page_(dataPage) {}
  bool IsDataPage() const { return data_page_; }

  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  double left = 20, top = 15, right = 20, bottom = 15;  // mm
  double font_size = 9;                                 // pt
  std::unique_ptr<ReportBand> header;
  std::unique_ptr<ReportBand> footer;
  std::vector<std::unique_ptr<ReportBand>> bands;

 private:
  bool data_page_;
};

class ReportTemplate {
 public:
  // Reads the template; a file that cannot be read or is not a template throws Error naming the file
  // and the fault.
  static std::unique_ptr<ReportTemplate> Read(const std::filesystem::path& path);
  // The same from text; `source` names it in the error.
  static std::unique_ptr<ReportTemplate> Parse(const QByteArray& text, const QString& source);

  std::vector<std::unique_ptr<ReportPage>>& Pages() { return pages_; }
  const std::vector<std::unique_ptr<ReportPage>>& Pages() const { return pages_; }
  // The first page, band or memo of that name, in page order; null when none.
  ReportObject* FindObject(const QString& name) const;

 private:
  std::vector<std::unique_ptr<ReportPage>> pages_;
};

}  // namespace Morrowfell
