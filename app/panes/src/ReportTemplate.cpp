/*
 * Turns the XML text of a report template into a tree of pages, bands and memos, and finds objects
 * in that tree by name. Read loads a file and passes its bytes to Parse, which gives them to a
 * TemplateReader made for that one text. The reader goes down from page to band to memo over one
 * shared stream, and each step uses up its element to the end tag, so that the caller's loop goes
 * on with the next sibling. Bad input ends in an Error that names the source.
 */
#include <panes/ReportTemplate.h>

#include <platform/Error.h>

#include <QFile>
#include <QXmlStreamReader>

namespace Morrowfell {

ReportObject::~ReportObject() = default;

namespace {

// Good for one Read: the position of xml_ is the state its methods share. Each ReadX method
// expects the stream to stand on the start tag of its element and leaves it on the matching end
// tag.
class TemplateReader {
 public:
  TemplateReader(const QByteArray& text, const QString& source) : xml_(text), source_(source) {}

  std::unique_ptr<ReportTemplate> Read() {
    auto result = std::make_unique<ReportTemplate>();
    // This page goes in ahead of those from the file, so a search by name meets it before a page
    // in the file that is also called "Data".
    result->Pages().push_back(std::make_unique<ReportPage>("Data", true));
    if (!xml_.readNextStartElement()) Fail("it holds no report template");
    if (xml_.name() != u"report-template") Fail("its root element is not report-template");
    while (xml_.readNextStartElement()) {
      if (xml_.name() == u"page") {
        result->Pages().push_back(ReadPage());
      } else {
        Unexpected();
      }
    }
    // readNextStartElement returns false at an end tag and on malformed XML alike, so on an error
    // the loops simply stop. Without this check a file cut off halfway would pass as a shorter
    // template.
    if (xml_.hasError()) Fail(xml_.errorString());
    return result;
  }

 private:
  [[noreturn]] void Fail(const QString& why) {
    // Both values go into one arg call, so a "%2" inside the path is not taken for a place to
    // fill.
    QString text = QString("The report template %1 cannot be read: %2").arg(source_, why);
    if (xml_.lineNumber() > 0) text += QString(" (line %1)").arg(xml_.lineNumber());
    throw Error(text.toStdString());
  }
  [[noreturn]] void Unexpected() { Fail(QString("unexpected element <%1>").arg(xml_.name().toString())); }

  // A missing or empty attribute gives the fallback, which is not checked against the range. Both
  // limits are allowed: left="100" passes, while left="120" fails with "is not a number from 0 to
  // 100".
  double Number(const QString& attribute, double fallback, double min, double max) {
    const auto value = xml_.attributes().value(attribute);
    if (value.isEmpty()) return fallback;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || number < min || number > max) {
      Fail(QString("%1=\"%2\" is not a number from %3 to %4").arg(attribute, value.toString()).arg(min).arg(max));
    }
    return number;
  }

  // Only the exact lower-case words count: bold="1" or bold="True" fails. No return follows the
  // last line because Fail never returns.
  bool Flag(const QString& attribute) {
    const auto value = xml_.attributes().value(attribute);
    if (value.isEmpty() || value == u"false") return false;
    if (value == u"true") return true;
    Fail(QString("%1=\"%2\" is neither true nor false").arg(attribute, value.toString()));
  }

  std::unique_ptr<ReportPage> ReadPage() {
    // The attributes belong to the current start tag, so they must all be read before the loop
    // below moves the stream on.
    auto page = std::make_unique<ReportPage>(xml_.attributes().value("name").toString(), false);
    const auto orientation = xml_.attributes().value("orientation");
    if (orientation == u"landscape") {
      page->orientation = QPageLayout::Landscape;
    } else if (!orientation.isEmpty() && orientation != u"portrait") {
      Fail(QString("orientation=\"%1\" is neither portrait nor landscape").arg(orientation.toString()));
    }
    // The member's present value is the fallback, so the defaults are kept in ReportPage and a
    // missing attribute leaves them alone.
    page->left = Number("left", page->left, 0, 100);
    page->top = Number("top", page->top, 0, 100);
    page->right = Number("right", page->right, 0, 100);
    page->bottom = Number("bottom", page->bottom, 0, 100);
    page->font_size = Number("font-size", page->font_size, 4, 72);
    while (xml_.readNextStartElement()) {
      if (xml_.name() == u"page-header") {
        // A second page-header replaces the first, whereas band elements add up in the order of
        // the file.
        page->header = ReadBand(ReportBand::page_header);
      } else if (xml_.name() == u"page-footer") {
        page->footer = ReadBand(ReportBand::page_footer);
      } else if (xml_.name() == u"band") {
        page->bands.push_back(ReadBand(ReportBand::master_data));
      } else {
        Unexpected();
      }
    }
    return page;
  }

  std::unique_ptr<ReportBand> ReadBand(ReportBand::Kind kind) {
    const auto attributes = xml_.attributes();
    auto band = std::make_unique<ReportBand>(attributes.value("name").toString(), kind);
    const auto layout = attributes.value("layout");
    if (layout == u"table") {
      band->layout = ReportBand::table;
    } else if (!layout.isEmpty() && layout != u"text") {
      Fail(QString("layout=\"%1\" is neither text nor table").arg(layout.toString()));
    }
    band->title = attributes.value("title").toString();
    while (xml_.readNextStartElement()) {
      if (xml_.name() != u"memo") Unexpected();
      band->memos.push_back(ReadMemo());
    }
    return band;
  }

  std::unique_ptr<ReportMemo> ReadMemo() {
    const auto attributes = xml_.attributes();
    auto memo = std::make_unique<ReportMemo>(attributes.value("name").toString());
    memo->heading = attributes.value("heading").toString();
    // The fraction is cut, not rounded: width="33.7" becomes 33. Without the attribute the width
    // is 0.
    memo->width = static_cast<int>(Number("width", 0, 0, 100));
    memo->size = Number("size", 0, 0, 72);
    memo->bold = Flag("bold");
    memo->italic = Flag("italic");
    memo->align = attributes.value("align").toString();
    if (!memo->align.isEmpty() && memo->align != "left" && memo->align != "center" && memo->align != "right") {
      Fail(QString("align=\"%1\" is not left, center or right").arg(memo->align));
    }
    // The memo's own data set is given by the program's binding, not by the file.
    while (!xml_.atEnd()) {
      // readNext is used here because readNextStartElement would skip the text between the fields.
      // On malformed XML atEnd becomes true, the loop stops, and Read reports the error.
      const auto token = xml_.readNext();
      if (token == QXmlStreamReader::Characters) {
        ReportMemo::Part part;
        // simplified trims both ends and turns inner runs of white space into one blank. " of  the
        // total " becomes "of the total", and the lines below give back one blank at each end. A
        // run of only white space ends up as a single " ".
        part.text = xml_.text().toString().simplified();
        // Keep single blanks between words and fields.
        if (!xml_.text().isEmpty() && xml_.text().front().isSpace() && !part.text.isEmpty()) part.text.prepend(' ');
        if (!xml_.text().isEmpty() && xml_.text().back().isSpace()) part.text.append(' ');
        if (part.text.isEmpty() && !xml_.text().isEmpty()) part.text = " ";
        memo->parts.push_back(part);
      } else if (token == QXmlStreamReader::StartElement) {
        ReportMemo::Part part;
        if (xml_.name() == u"field") {
          part.kind = ReportMemo::Part::field;
          part.text = xml_.attributes().value("name").toString();
          part.data_set = xml_.attributes().value("data-set").toString();
        } else if (xml_.name() == u"page-number") {
          part.kind = ReportMemo::Part::page_number;
        } else if (xml_.name() == u"page-count") {
          part.kind = ReportMemo::Part::page_count;
        } else if (xml_.name() == u"br") {
          // The kind is left as it is for text. The trimming below removes blanks only, so a line
          // break at the start or end of a memo stays.
          part.text = "\n";
        } else {
          Unexpected();
        }
        memo->parts.push_back(part);
        // Moves to the end tag of this child. Otherwise the loop would take that end tag for the
        // memo's own and drop the rest of the memo.
        xml_.skipCurrentElement();
      } else if (token == QXmlStreamReader::EndElement) {
        break;
      }
    }
    // Leading and trailing blanks of the whole memo are layout, not text.
    auto& parts = memo->parts;
    auto blank = [](const ReportMemo::Part& part) { return part.kind == ReportMemo::Part::plain && part.text == " "; };
    while (!parts.empty() && blank(parts.front())) parts.erase(parts.begin());
    while (!parts.empty() && blank(parts.back())) parts.pop_back();
    if (!parts.empty() && parts.front().kind == ReportMemo::Part::plain && parts.front().text.startsWith(' ')) {
      parts.front().text.remove(0, 1);
    }
    if (!parts.empty() && parts.back().kind == ReportMemo::Part::plain && parts.back().text.endsWith(' ')) {
      parts.back().text.chop(1);
    }
    return memo;
  }

  QXmlStreamReader xml_;
  QString source_;
};

}  // namespace

std::unique_ptr<ReportTemplate> ReportTemplate::Read(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  const QString source = QString::fromStdString(path.string());
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error(QString("The report template %1 cannot be read: %2").arg(source, file.errorString()).toStdString());
  }
  return Parse(file.readAll(), source);
}

// The source is used only in error messages; nothing is opened through it.
std::unique_ptr<ReportTemplate> ReportTemplate::Parse(const QByteArray& text, const QString& source) {
  return TemplateReader(text, source).Read();
}

ReportObject* ReportTemplate::FindObject(const QString& name) const {
  // Objects without a name attribute have an empty name, so an empty search would otherwise match
  // the first of them.
  if (name.isEmpty()) return nullptr;
  for (const auto& page : pages_) {
    if (page->Name() == name) return page.get();
    // The search order is the page, then its header, its bands and its footer, each band before
    // its memos. With duplicate names the first in that order wins. The pointer returned stays
    // owned by the template.
    std::vector<ReportBand*> bands;
    if (page->header) bands.push_back(page->header.get());
    for (const auto& band : page->bands) bands.push_back(band.get());
    if (page->footer) bands.push_back(page->footer.get());
    for (ReportBand* band : bands) {
      if (band->Name() == name) return band;
      for (const auto& memo : band->memos) {
        if (memo->Name() == name) return memo.get();
      }
    }
  }
  return nullptr;
}

}  // namespace Morrowfell
