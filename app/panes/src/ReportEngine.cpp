#include <panes/ReportEngine.h>

#include <platform/Error.h>

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <functional>

namespace Morrowfell {

namespace {

// Page numbers are known only when a sheet is drawn; these stand for them until then.
const QChar page_number_mark(0xE000);
const QChar page_count_mark(0xE001);
// A data set that never reports its end stops here rather than hang the program.
const int max_records = 100000;
const double points_per_mm = 72.0 / 25.4;

// Text is laid out in points: a device of 72 dots per inch makes a layout unit one point.
QPaintDevice* PointDevice() {
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setDotsPerMeterX(qRound(72 / 0.0254));
    image.setDotsPerMeterY(qRound(72 / 0.0254));
    return image;
  }();
  return &device;
}

// With a page size the text is laid out once, at that size, as it is read.
std::unique_ptr<QTextDocument> MakeDocument(const QString& html, double fontSize, QSizeF pageSize = {}) {
  auto document = std::make_unique<QTextDocument>();
  document->documentLayout()->setPaintDevice(PointDevice());
  document->setDocumentMargin(0);
  QFont font("Sans Serif");
  font.setPointSizeF(fontSize);
  document->setDefaultFont(font);
  if (pageSize.isValid()) document->setPageSize(pageSize);
  document->setHtml(html);
  return document;
}

QString ValueText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  if (value.typeId() == QMetaType::QByteArray) return QString::fromLatin1(value.toByteArray());
  return value.toString();
}

QString Escaped(const QString& text) {
  QString html = text.toHtmlEscaped();
  html.replace('\n', "<br/>");
  return html;
}

// A piece of a page's body that is never split between sheets: a band's title, one record of a text
// band, or one row of a table band. Paragraph pieces carry their index as the blocks' user state,
// which is how the layout finds them again.
struct BodyPiece {
  QString html;
  int table = -1;  // the band's table that this row belongs to; -1 for paragraphs
  bool keep_with_next = false;
};

// What every stretch of a table band's rows is wrapped in: the table itself and its headings.
struct BodyTable {
  QString open;
  QString headings;
};

class BandWriter {
 public:
  explicit BandWriter(const std::vector<ReportDataSource*>& available) : available_(available) {}

  QString MemoText(const ReportMemo& memo, ReportDataSource* band_data) const {
    QString text;
    for (const auto& part : memo.parts) {
      switch (part.kind) {
        case ReportMemo::Part::plain: text += part.text; break;
        case ReportMemo::Part::page_number: text += page_number_mark; break;
        case ReportMemo::Part::page_count: text += page_count_mark; break;
        case ReportMemo::Part::field: {
          ReportDataSource* data = nullptr;
          if (!part.data_set.isEmpty()) {
            for (ReportDataSource* candidate : available_) {
              if (candidate->UserName() == part.data_set) data = candidate;
            }
          } else {
            data = memo.data_set ? memo.data_set : band_data;
          }
          // A switched-off data set answers nothing.
          if (data && data->Enabled()) text += ValueText(data->Value(part.text));
          break;
        }
      }
    }
    return text;
  }

  static QString Style(const ReportMemo& memo) {
    QString style;
    if (memo.size > 0) style += QString("font-size:%1pt;").arg(memo.size);
    if (memo.bold) style += "font-weight:bold;";
    if (memo.italic) style += "font-style:italic;";
    return style;
  }

  // `piece` marks the paragraph's block; -1 leaves it unmarked.
  QString TextMemo(const ReportMemo& memo, ReportDataSource* band_data, int piece) const {
    QString html = "<p style=\"" + StateStyle(piece) + "margin-top:2px;margin-bottom:2px;" + Style(memo) + "\"";
    if (!memo.align.isEmpty()) html += " align=\"" + memo.align + "\"";
    return html + ">" + Escaped(MemoText(memo, band_data)) + "</p>";
  }

  // Every record of the band's data set as pieces of the body, nothing when it has none or is
  // switched off: the title (kept with what follows it), then a paragraph run or a table row per
  // record.
  void Band(const ReportBand& band, std::vector<BodyPiece>& pieces, std::vector<BodyTable>& tables) const {
    ReportDataSource* data = band.data_set;
    if (!data || !data->Enabled()) return;
    const std::size_t first = pieces.size();
    const bool table = band.layout == ReportBand::table;
    const int table_index = table ? static_cast<int>(tables.size()) : -1;
    if (!band.title.isEmpty()) {
      pieces.push_back({"<p style=\"" + StateStyle(static_cast<int>(first)) +
                            "margin-top:8px;margin-bottom:3px;font-weight:bold;font-size:11pt;\">" +
                            Escaped(band.title) + "</p>",
                        -1, true});
    }
    int records = 0;
    data->First();
    while (records < max_records) {
      if (data->HasEndHandler() && data->Eof()) break;
      if (table) {
        pieces.push_back({TableRow(band, data), table_index, false});
      } else {
        pieces.push_back({Record(band, data, static_cast<int>(pieces.size())), -1, false});
      }
      ++records;
      data->Next();
      if (!data->HasEndHandler()) break;
    }
    if (records == 0) {
      pieces.resize(first);
      return;
    }
    if (table) {
      tables.push_back(
          {"<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
           "style=\"border-collapse:collapse;border-color:#808080;margin-bottom:4px;\">",
           Headings(band)});
    }
  }

  QString Record(const ReportBand& band, ReportDataSource* data, int piece = -1) const {
    QString html;
    for (const auto& memo : band.memos) html += TextMemo(*memo, data, piece);
    return html;
  }

  // A page header or footer: its memos one below the other, or, laid out as a table, side by side in
  // columns of their widths without rules, so that one memo's text never runs into the next one's.
  QString PageBand(const ReportBand& band) const {
    if (band.layout != ReportBand::table) return Record(band, band.data_set);
    return "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">" +
           TableRow(band, band.data_set, "padding-right:6px;") + "</table>";
  }

 private:
  static QString StateStyle(int piece) { return piece < 0 ? QString() : QString("-qt-user-state:%1;").arg(piece); }

  static QString Cell(const char* tag, const ReportMemo& memo, const QString& content, const QString& extra = {}) {
    QString html = QString("<%1").arg(tag);
    if (memo.width > 0) html += QString(" width=\"%1%\"").arg(memo.width);
    if (!memo.align.isEmpty()) html += " align=\"" + memo.align + "\"";
    const QString style = extra + Style(memo);
    if (!style.isEmpty()) html += " style=\"" + style + "\"";
    return html + ">" + content + QString("</%1>").arg(tag);
  }

  static QString Headings(const ReportBand& band) {
    bool any = false;
    for (const auto& memo : band.memos) any = any || !memo->heading.isEmpty();
    if (!any) return {};
    QString html = "<tr style=\"background-color:#e0e0e0;\">";
    for (const auto& memo : band.memos) html += Cell("th", *memo, Escaped(memo->heading));
    return html + "</tr>";
  }

  QString TableRow(const ReportBand& band, ReportDataSource* data, const QString& cellStyle = {}) const {
    QString html = "<tr>";
    for (const auto& memo : band.memos) html += Cell("td", *memo, Escaped(MemoText(*memo, data)), cellStyle);
    return html + "</tr>";
  }

  const std::vector<ReportDataSource*>& available_;
};

// Lays the body out a sheet at a time. Each sheet gets a document of its own holding a little more
// than fits on it, laid out once at the body's size; the pieces that fit are kept, the first one
// that does not starts the next sheet's document. One document for the whole body would cost the
// text engine more per row the longer it grows (a table of thousands of rows looks its cells up
// among all of them), and the layout would grow faster than the records.
class BodyPager {
 public:
  struct Sheet {
    std::shared_ptr<QTextDocument> document;
    int index;       // the document's page shown on the sheet
    double visible;  // points of that page that belong to the sheet
  };

  BodyPager(const std::vector<BodyPiece>& pieces, const std::vector<BodyTable>& tables, QSizeF body, double fontSize,
            ReportEngine::LayoutWork& work)
      : pieces_(pieces), tables_(tables), body_(body), font_size_(fontSize), work_(work) {}

  // `progress` hears how many pieces are placed after every sheet.
  std::vector<Sheet> Sheets(const std::function<void(std::size_t)>& progress) const {
    std::vector<Sheet> sheets;
    const double height = body_.height();
    std::size_t first = 0;
    std::size_t trial = 40;  // pieces in the first sheet's document; then what the last sheets held
    while (first < pieces_.size()) {
      std::size_t count = std::min(trial, pieces_.size() - first);
      std::vector<Place> places;
      std::shared_ptr<QTextDocument> document = Trial(first, count, places);
      std::size_t fit = 0;
      while (fit < count && places[fit].bottom <= height + 0.5) ++fit;
      if (fit == count && first + count < pieces_.size()) {
        trial = count + std::max<std::size_t>(count / 2, 4);  // everything fitted: the sheet may hold more
        continue;
      }
      // A title stays with the first record after it.
      while (fit > 0 && pieces_[first + fit - 1].keep_with_next) --fit;
      // A record taller than a sheet (with the titles before it) goes on over as many sheets as it needs.
      int spans = 1;
      if (fit == 0) {
        fit = 1;
        while (fit < count && pieces_[first + fit - 1].keep_with_next) ++fit;
        spans = std::max(1, static_cast<int>(std::ceil(places[fit - 1].bottom / height - 0.001)));
      }
      const double last_top = (spans - 1) * height;
      for (int i = 0; i < spans; ++i) {
        double visible = height;
        // What follows on the last sheet's stretch of the document belongs to the next sheet.
        if (i + 1 == spans && fit < count && places[fit].top < last_top + height) {
          visible = std::max(0.0, places[fit].top - last_top);
        }
        sheets.push_back({document, i, visible});
      }
      const double used = std::max(places[fit - 1].bottom, 1.0);
      // What the next sheet holds if its pieces are as tall as these, and a tenth more, so that the first
      // piece that does not fit is most likely in it: each piece past it is laid out twice.
      trial = std::max<std::size_t>(8, static_cast<std::size_t>(std::ceil(fit * 1.1 * height * spans / used)) + 2);
      first += fit;
      if (progress) progress(first);
    }
    return sheets;
  }

 private:
  struct Place {
    double top = -1;
    double bottom = -1;
  };

  // The pieces [first, first + count) in one document laid out at the body's size, and where each
  // of them lies in it.
  std::shared_ptr<QTextDocument> Trial(std::size_t first, std::size_t count, std::vector<Place>& places) const {
    work_.laid_out += count;
    work_.largest_document = std::max(work_.largest_document, count);
    QString html;
    std::vector<std::pair<std::size_t, std::size_t>> runs;  // a table's rows: first piece, count
    int open_table = -1;
    for (std::size_t i = first; i < first + count; ++i) {
      const BodyPiece& piece = pieces_[i];
      if (piece.table != open_table) {
        if (open_table >= 0) html += "</table>";
        if (piece.table >= 0) {
          html += tables_[piece.table].open + tables_[piece.table].headings;
          runs.emplace_back(i, 0);
        }
        open_table = piece.table;
      }
      if (piece.table >= 0) ++runs.back().second;
      html += piece.html;
    }
    if (open_table >= 0) html += "</table>";

    std::shared_ptr<QTextDocument> document = MakeDocument(html, font_size_, body_);
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    places.assign(count, Place{});
    std::size_t run = 0;
    for (auto it = document->rootFrame()->begin(); !it.atEnd(); ++it) {
      if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
        if (run >= runs.size()) continue;
        const auto [from, rows] = runs[run++];
        const int headings = tables_[pieces_[from].table].headings.isEmpty() ? 0 : 1;
        const int columns = table->columns();
        const auto extend = [&](std::size_t r, const QRectF& top, const QRectF& bottom) {
          Place& place = places[from - first + r];
          if (place.top < 0 || top.top() < place.top) place.top = top.top();
          place.bottom = std::max(place.bottom, bottom.bottom());
        };
        // A cell holds one block (a memo's lines are breaks within it) and the cells' blocks follow one
        // another row by row, so the table's blocks in order give every row's extent. Asking the table
        // for a cell and the cell for its blocks searches the table each time, which cost more than
        // laying the rows out.
        std::vector<QRectF> blocks;
        blocks.reserve(static_cast<std::size_t>(table->rows() * columns));
        for (auto cell = table->begin(); !cell.atEnd(); ++cell) {
          if (cell.currentFrame()) break;
          blocks.push_back(layout->blockBoundingRect(cell.currentBlock()));
        }
        if (blocks.size() == static_cast<std::size_t>(table->rows() * columns)) {
          for (std::size_t k = static_cast<std::size_t>(headings * columns); k < blocks.size(); ++k) {
            const std::size_t r = k / static_cast<std::size_t>(columns) - static_cast<std::size_t>(headings);
            if (r < rows) extend(r, blocks[k], blocks[k]);
          }
          continue;
        }
        for (std::size_t r = 0; r < rows && headings + static_cast<int>(r) < table->rows(); ++r) {
          for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table->cellAt(headings + static_cast<int>(r), column);
            if (!cell.isValid()) continue;
            extend(r, layout->blockBoundingRect(cell.firstCursorPosition().block()),
                   layout->blockBoundingRect(cell.lastCursorPosition().block()));
          }
        }
      } else {
        const QTextBlock block = it.currentBlock();
        const int state = block.userState();
        if (state < static_cast<int>(first) || state >= static_cast<int>(first + count)) continue;
        const QRectF rect = layout->blockBoundingRect(block);
        Place& place = places[state - first];
        if (place.top < 0 || rect.top() < place.top) place.top = rect.top();
        place.bottom = std::max(place.bottom, rect.bottom());
      }
    }
    // A piece with nothing to show takes no room where it stands.
    double end = 0;
    for (Place& place : places) {
      if (place.top < 0) place.top = place.bottom = end;
      end = std::max(end, place.bottom);
    }
    return document;
  }

  const std::vector<BodyPiece>& pieces_;
  const std::vector<BodyTable>& tables_;
  QSizeF body_;
  double font_size_;
  ReportEngine::LayoutWork& work_;
};

}  // namespace

struct ReportEngine::Section {
  QSizeF size;  // points
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QRectF body;
  double header_top = 0;
  double footer_top = 0;
  double font_size = 9;
  QString header_html;
  QString footer_html;
};

ReportEngine::ReportEngine() = default;

ReportEngine::~ReportEngine() = default;

bool ReportEngine::LoadFromFile(const std::filesystem::path& path, bool raiseIfMissing) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    load_error_ = QString("The report template %1 does not exist").arg(QString::fromStdString(path.string()));
    if (raiseIfMissing) throw Error(load_error_.toStdString());
    return false;
  }
  try {
    template_ = ReportTemplate::Read(path);
  } catch (const std::exception& e) {
    load_error_ = QString::fromStdString(e.what());
    return false;
  }
  file_name_ = path;
  load_error_.clear();
  return true;
}

ReportObject* ReportEngine::FindObject(const QString& name) const {
  return template_ ? template_->FindObject(name) : nullptr;
}

std::size_t ReportEngine::TemplatePageCount() const { return template_ ? template_->Pages().size() : 0; }

ReportPage* ReportEngine::TemplatePage(std::size_t index) const {
  return index < TemplatePageCount() ? template_->Pages()[index].get() : nullptr;
}

void ReportEngine::Prepare(const ProgressHandler& progress) {
  if (!template_) {
    pages_.clear();
    layout_work_ = {};
    return;
  }
  // Everything is read from the data sets first; the pages shown stay until the new ones are laid out.
  struct Body {
    std::shared_ptr<Section> section;
    std::vector<BodyPiece> pieces;
    std::vector<BodyTable> tables;
  };
  std::vector<Body> bodies;
  std::size_t total = 0;
  const BandWriter writer(enabled_data_sets_);
  for (const auto& page : template_->Pages()) {
    if (page->IsDataPage()) continue;
    auto section = std::make_shared<Section>();
    section->orientation = page->orientation;
    section->size = QPageSize(QPageSize::A4).size(QPageSize::Point);
    if (page->orientation == QPageLayout::Landscape) section->size.transpose();
    section->font_size = page->font_size;
    const double left = page->left * points_per_mm, right = page->right * points_per_mm;
    const double top = page->top * points_per_mm, bottom = page->bottom * points_per_mm;
    const double width = std::max(section->size.width() - left - right, 72.0);

    auto height_of = [&](const QString& html) {
      if (html.isEmpty()) return 0.0;
      QString sample = html;
      sample.replace(page_number_mark, "999").replace(page_count_mark, "999");
      auto document = MakeDocument(sample, section->font_size);
      document->setTextWidth(width);
      return document->size().height() + 6;  // a little air between the body and the header or footer
    };
    if (page->header) section->header_html = writer.PageBand(*page->header);
    if (page->footer) section->footer_html = writer.PageBand(*page->footer);
    const double header_height = height_of(section->header_html);
    const double footer_height = height_of(section->footer_html);
    section->header_top = top;
    section->footer_top = section->size.height() - bottom - footer_height + 6;
    const double body_height = std::max(section->size.height() - top - bottom - header_height - footer_height, 72.0);
    section->body = QRectF(left, top + header_height, width, body_height);

    Body& body = bodies.emplace_back(Body{section, {}, {}});
    for (const auto& band : page->bands) writer.Band(*band, body.pieces, body.tables);
    total += body.pieces.size();
  }

  std::vector<Page> pages;
  std::size_t done = 0;
  LayoutWork work;
  work.pieces = total;
  for (const Body& body : bodies) {
    const Section& section = *body.section;
    const BodyPager pager(body.pieces, body.tables, section.body.size(), section.font_size, work);
    const auto sheets = pager.Sheets([&](std::size_t placed) {
      if (progress) progress(done + placed, total);
    });
    done += body.pieces.size();
    for (const auto& sheet : sheets) pages.push_back(Page{body.section, sheet.document, sheet.index, sheet.visible});
    if (sheets.empty()) {
      // A page without records still prints its header and footer.
      auto empty = std::shared_ptr<QTextDocument>(MakeDocument(QString(), section.font_size));
      pages.push_back(Page{body.section, empty, 0, section.body.height()});
    }
  }
  pages_ = std::move(pages);
  layout_work_ = work;
}

QSizeF ReportEngine::PageSize(int index) const {
  if (index < 0 || index >= PreparedPageCount()) return {};
  return pages_[index].section->size;
}

QPageLayout::Orientation ReportEngine::PageOrientation(int index) const {
  if (index < 0 || index >= PreparedPageCount()) return QPageLayout::Portrait;
  return pages_[index].section->orientation;
}

void ReportEngine::DrawPage(QPainter& painter, int index) const {
  if (index < 0 || index >= PreparedPageCount()) return;
  const Section& section = *pages_[index].section;
  auto numbered = [&](QString html) {
    return html.replace(page_number_mark, QString::number(index + 1))
        .replace(page_count_mark, QString::number(PreparedPageCount()));
  };
  auto draw_block = [&](const QString& html, double y) {
    if (html.isEmpty()) return;
    auto document = MakeDocument(numbered(html), section.font_size);
    document->setTextWidth(section.body.width());
    painter.save();
    painter.translate(section.body.left(), y);
    document->drawContents(&painter);
    painter.restore();
  };
  painter.save();
  painter.fillRect(QRectF(QPointF(0, 0), section.size), Qt::white);
  draw_block(section.header_html, section.header_top);
  painter.save();
  const Page& page = pages_[index];
  const double height = section.body.height();
  painter.translate(section.body.left(), section.body.top() - page.index * height);
  const QRectF clip(0, page.index * height, section.body.width(), page.visible);
  painter.setClipRect(clip, Qt::IntersectClip);
  page.body->drawContents(&painter, clip);
  painter.restore();
  draw_block(section.footer_html, section.footer_top);
  painter.restore();
}

QString ReportEngine::PageText(int index) const {
  if (index < 0 || index >= PreparedPageCount()) return {};
  const Section& section = *pages_[index].section;
  auto plain = [&](const QString& html) {
    if (html.isEmpty()) return QString();
    QString numbered = html;
    numbered.replace(page_number_mark, QString::number(index + 1))
        .replace(page_count_mark, QString::number(PreparedPageCount()));
    // The empty blocks a document keeps before and after a table are no text of the page.
    QString text = MakeDocument(numbered, section.font_size)->toPlainText();
    while (text.startsWith('\n')) text.remove(0, 1);
    while (text.endsWith('\n')) text.chop(1);
    return text + "\n";
  };
  // The body's text on this page: the blocks whose top lies within the page's stretch.
  QString body;
  const Page& page = pages_[index];
  const double from = page.index * section.body.height(), to = from + page.visible;
  QAbstractTextDocumentLayout* layout = page.body->documentLayout();
  for (QTextBlock block = page.body->begin(); block.isValid(); block = block.next()) {
    const double y = layout->blockBoundingRect(block).top();
    if (y >= from && y < to) body += block.text() + "\n";
  }
  return plain(section.header_html) + body + plain(section.footer_html);
}

bool ReportEngine::Print(QPrinter& printer) const {
  if (pages_.empty()) return false;
  printer.setFullPage(true);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(PageOrientation(0));
  QPainter painter;
  if (!painter.begin(&printer)) {
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    throw Error(QString("The report cannot be printed to %1: it cannot be opened").arg(target).toStdString());
  }
  for (int i = 0; i < PreparedPageCount(); ++i) {
    if (i > 0) {
      printer.setPageOrientation(PageOrientation(i));
      printer.newPage();
    }
    painter.save();
    const double scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    DrawPage(painter, i);
    painter.restore();
  }
  painter.end();
  return true;
}

}  // namespace Morrowfell
