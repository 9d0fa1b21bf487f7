/*
 * Lays out a printed page and paints its titles. SetUpPrinterPage takes the header lines from the
 * document's items and the footer from the program's version information, and ApplyPrinterPage
 * gives the same layout to the printer. PaintPageTitles then draws header and footer in the
 * margins, outside the rectangle it is given, with the logo ahead of the footer text.
 * PrintOrPreview provides the printer and leaves the painting to a callback.
 */
#include <services/PrinterPage.h>

#include <services/CursorLookup.h>
#include <services/ResourcePictures.h>

#include <corvale/CorvaleDLL.h>
#include <platform/ModuleVersionInfo.h>
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <project/ProjectDLL.h>
#include <tavui/TavUIDLL.h>

#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>

#include <QDir>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

namespace Morrowfell {

namespace {

const char* const missing = "-";

// Returns the first item in document order that is a T, or derives from it, and that passes the
// optional test. No document and no match both give an empty pointer, so callers need a single
// check.
template <class T>
std::shared_ptr<const T> First(const BaseDocument* document, bool (*accept)(const T&) = nullptr) {
  if (!document) return {};
  for (const auto& item : document->Items()) {
    auto typed = std::dynamic_pointer_cast<const T>(item);
    if (typed && (!accept || accept(*typed))) return typed;
  }
  return {};
}

// A label reading "Site" with an empty value gives "Site: -", so a line keeps its label when there
// is nothing to show.
QString Line(int label, const std::string& value) {
  return QString::fromStdString(ProjectDLL::Instance().LoadString(label) + ": " + (value.empty() ? missing : value));
}

QString Line(int label, const std::optional<std::string>& value) { return Line(label, value.value_or(std::string())); }

}  // namespace

void SetUpPrinterPage(std::shared_ptr<const BaseDocument> document, PrinterPage& page, bool otherOption,
                      bool landscape) {
  // Margins are left, top, right, bottom. With titles 20 mm from the paper's edge, 40 mm on top
  // leaves 20 mm for the header and 30 mm below leaves 10 mm for the footer.
  page.layout = QPageLayout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                            QMarginsF(20, 40, 20, 30), QPageLayout::Millimeter);
  page.header_distance_mm = 20;
  page.footer_distance_mm = 20;
  for (auto& alignment : page.header_alignment) alignment = Qt::AlignTop;

  // The shared pointer parameter keeps the document alive while this plain one is in use; it may
  // be null, which leaves dashes in the header and an empty path.
  const BaseDocument* doc = document.get();
  // Naming the type explicitly lets the lambda convert to a function pointer; for the same reason
  // it cannot capture anything.
  const auto client = First<Party>(doc, [](const Party& p) { return p.Role() == Party::client; });
  const auto engineer = First<Party>(doc, [](const Party& p) { return p.Role() == Party::engineer; });
  const auto site = First<ConstructionSite>(doc);
  const auto amendment = First<Amendment>(doc);
  auto name = [](const auto& item) { return item ? std::optional<std::string>(item->Name()) : std::nullopt; };

  page.header[PrinterPage::left] = {Line(2010, name(client)), Line(2012, name(engineer)), Line(2002, name(site)),
                                    QString::fromStdString(doc ? doc->Path().string() : std::string())};
  // The revision is a single character, hence the string of length one. Without a site or an
  // amendment the lines show a dash.
  page.header[PrinterPage::centre] = {
      Line(2015, site ? std::optional<std::string>(site->ProjectID()) : std::nullopt),
      Line(2018, amendment ? std::optional<std::string>(amendment->MadeBy()) : std::nullopt),
      Line(2017, amendment ? std::optional<std::string>(std::string(1, amendment->Revision())) : std::nullopt)};
  page.header[PrinterPage::right] = {QString::fromStdString(TavUIDLL::Instance().LoadString(10044))};

  const ApplicationModule program;
  const ModuleVersionInfo version(program);
  page.footer[PrinterPage::left] = {QString::fromStdString(version.LegalCopyright(0)),
                                    QString::fromStdString(version.LegalTrademarks(0))};
  page.titles_on_every_page = true;
  page.other_option = otherOption;
}

// Scales the logo by numerator over denominator. On return the footer's left edge has moved past
// the logo, and defaultText is false because the text is already drawn.
void DrawPageFooterLogo(const PrinterPage& page, QPainter& painter, QRect& footer, int numerator, int denominator,
                        bool& defaultText) {
  const BitmapResource resource(22516, Corvale::CorvaleDLL::Instance());
  const QSizeF own = ResourcePixmap(resource).deviceIndependentSize();
  // A zero denominator counts as 1, which avoids a division by zero.
  const int den = denominator == 0 ? 1 : denominator;
  // Multiplying before dividing keeps the fraction: a width of 101 at 3/2 gives 303 / 2 = 151,
  // where 3 / 2 taken first would be 1 and leave it at 101.
  const QSize size(int(own.width()) * numerator / den, int(own.height()) * numerator / den);
  // Drawn afresh at the printed size, so the logo stays sharp on paper.
  painter.drawPixmap(QRect(footer.topLeft(), size), ResourcePixmap(resource, size));
  footer.setLeft(footer.left() + size.width());
  painter.drawText(footer, Qt::AlignLeft | page.footer_alignment[PrinterPage::left],
                   page.footer[PrinterPage::left].join('\n'));
  defaultText = false;
}

void ApplyPrinterPage(const PrinterPage& page, QPrinter& printer) { printer.setPageLayout(page.layout); }

void PaintPageTitles(const PrinterPage& page, QPainter& painter, const QRect& paper, int numerator, int denominator) {
  // The printable area starts at the margins; header and footer sit 20 mm from the paper's edges.
  const double dots_per_mm = painter.device()->logicalDpiY() / 25.4;
  const QMarginsF margins = page.layout.margins(QPageLayout::Millimeter);
  // Negative, since the header lies above the rectangle: 20 - 40 = -20 mm, which at 600 dots per
  // inch, about 23.6 per mm, is -472 dots.
  const int header_top = static_cast<int>((page.header_distance_mm - margins.top()) * dots_per_mm);
  const int header_height = static_cast<int>((margins.top() - page.header_distance_mm) * dots_per_mm);
  QRect header(paper.left(), paper.top() + header_top, paper.width(), header_height);
  const int third = header.width() / 3;
  // Indexed by the same number as the header parts, so the order must stay left, centre, right.
  static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  // Measures with the painter's current font, which also draws the lines, so a caller that wants
  // another font must set it beforehand.
  const QFontMetrics metrics = painter.fontMetrics();
  for (int part = 0; part < 3; ++part) {
    const QRect box(header.left() + part * third, header.top(), third, header.height());
    // A line longer than its third is elided rather than cut at the edge: a project's path loses its
    // start, so that its file name stays whole, any other line its end.
    QStringList lines;
    for (const QString& line : page.header[static_cast<std::size_t>(part)])
      lines << metrics.elidedText(line, QDir::isAbsolutePath(line) ? Qt::ElideLeft : Qt::ElideRight, box.width());
    painter.drawText(box, horizontal[part] | page.header_alignment[static_cast<std::size_t>(part)], lines.join('\n'));
  }
  const int footer_height = static_cast<int>((margins.bottom() - page.footer_distance_mm) * dots_per_mm);
  // QRect's bottom is top + height - 1, so the row just below the rectangle is one further.
  QRect footer(paper.left(), paper.bottom() + 1, paper.width(), footer_height);
  bool default_text = true;
  DrawPageFooterLogo(page, painter, footer, numerator, denominator, default_text);
}

// In a preview the callback may run several times, as the dialog asks again when the page setup
// changes, so it must paint the whole output from scratch at each call.
void PrintOrPreview(QWidget* parent, bool preview, const QString& previewCaption, const std::string& what,
                    const std::function<void(QPrinter& printer)>& paint) {
  if (preview) {
    QPrinter printer(QPrinter::HighResolution);
    // Declared before the dialog, so it is in place when the dialog is built and goes only after
    // the dialog has gone.
    [[maybe_unused]] const AdvancedPrintPreview guard;
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(previewCaption);
    // The captured reference stays valid because exec returns only when the dialog is closed,
    // still inside this call.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
    return;
  }
  // Without a default printer an error message goes out and the callback is not called; the caller
  // gets no result to tell the difference.
  if (QPrinterInfo::defaultPrinter().isNull()) {
    SignalManager::Instance().Broadcast(
        std::make_shared<LeafMessage>("There is no printer to print " + what + " on", Message::error), true);
    return;
  }
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  printer.setCopyCount(1);
  printer.setCollateCopies(true);
  printer.setPrintRange(QPrinter::AllPages);
  paint(printer);
}

}  // namespace Morrowfell
