#include <panes/ReportEngine.h>

#include <platform/Error.h>

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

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

std::unique_ptr<QTextDocument> MakeDocument(const QString& html, double fontSize) {
  auto document = std::make_unique<QTextDocument>();
  document->documentLayout()->setPaintDevice(PointDevice());
  document->setDocumentMargin(0);
  QFont font("Sans Serif");
  font.setPointSizeF(fontSize);
  document->setDefaultFont(font);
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

  QString TextMemo(const ReportMemo& memo, ReportDataSource* band_data) const {
    QString html = "<p style=\"margin-top:2px;margin-bottom:2px;" + Style(memo) + "\"";
    if (!memo.align.isEmpty()) html += " align=\"" + memo.align + "\"";
    return html + ">" + Escaped(MemoText(memo, band_data)) + "</p>";
  }

  // Every record of the band's data set, or nothing when it has none or is switched off.
  QString Band(const ReportBand& band) const {
    ReportDataSource* data = band.data_set;
    if (!data || !data->Enabled()) return {};
    QString rows;
    int records = 0;
    data->First();
    while (records < max_records) {
      if (data->HasEndHandler() && data->Eof()) break;
      rows += band.layout == ReportBand::table ? TableRow(band, data) : Record(band, data);
      ++records;
      data->Next();
      if (!data->HasEndHandler()) break;
    }
    if (records == 0) return {};
    QString html;
    if (!band.title.isEmpty()) {
      html += "<p style=\"margin-top:8px;margin-bottom:3px;font-weight:bold;font-size:11pt;\">" + Escaped(band.title) +
              "</p>";
    }
    if (band.layout == ReportBand::table) {
      html +=
          "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
          "style=\"border-collapse:collapse;border-color:#808080;margin-bottom:4px;\">";
      html += Headings(band) + rows + "</table>";
    } else {
      html += rows;
    }
    return html;
  }

  QString Record(const ReportBand& band, ReportDataSource* data) const {
    QString html;
    for (const auto& memo : band.memos) html += TextMemo(*memo, data);
    return html;
  }

 private:
  static QString Cell(const char* tag, const ReportMemo& memo, const QString& content) {
    QString html = QString("<%1").arg(tag);
    if (memo.width > 0) html += QString(" width=\"%1%\"").arg(memo.width);
    if (!memo.align.isEmpty()) html += " align=\"" + memo.align + "\"";
    const QString style = Style(memo);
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

  QString TableRow(const ReportBand& band, ReportDataSource* data) const {
    QString html = "<tr>";
    for (const auto& memo : band.memos) html += Cell("td", *memo, Escaped(MemoText(*memo, data)));
    return html + "</tr>";
  }

  const std::vector<ReportDataSource*>& available_;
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
  std::unique_ptr<QTextDocument> body_document;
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

void ReportEngine::Prepare() {
  pages_.clear();
  if (!template_) return;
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
    if (page->header) section->header_html = writer.Record(*page->header, page->header->data_set);
    if (page->footer) section->footer_html = writer.Record(*page->footer, page->footer->data_set);
    const double header_height = height_of(section->header_html);
    const double footer_height = height_of(section->footer_html);
    section->header_top = top;
    section->footer_top = section->size.height() - bottom - footer_height + 6;
    const double body_height = std::max(section->size.height() - top - bottom - header_height - footer_height, 72.0);
    section->body = QRectF(left, top + header_height, width, body_height);

    QString html;
    for (const auto& band : page->bands) html += writer.Band(*band);
    section->body_document = MakeDocument(html, section->font_size);
    section->body_document->setPageSize(QSizeF(width, body_height));
    const int count = std::max(section->body_document->pageCount(), 1);
    for (int i = 0; i < count; ++i) pages_.push_back(Page{section, i});
  }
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
  const int page_in_section = pages_[index].index;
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
  const double height = section.body.height();
  painter.translate(section.body.left(), section.body.top() - page_in_section * height);
  const QRectF clip(0, page_in_section * height, section.body.width(), height);
  painter.setClipRect(clip);
  section.body_document->drawContents(&painter, clip);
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
    return MakeDocument(numbered, section.font_size)->toPlainText() + "\n";
  };
  // The body's text on this page: the blocks whose top lies within the page's stretch.
  QString body;
  const double height = section.body.height();
  const double from = pages_[index].index * height, to = from + height;
  QAbstractTextDocumentLayout* layout = section.body_document->documentLayout();
  for (QTextBlock block = section.body_document->begin(); block.isValid(); block = block.next()) {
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
