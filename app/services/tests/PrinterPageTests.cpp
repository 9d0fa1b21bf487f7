/*
 * Tests how a document's data becomes the header, footer and layout of a printed page, and how
 * that page is drawn. SetUpPrinterPage fills a PrinterPage from a BaseDocument; ApplyPrinterPage
 * carries its layout to a QPrinter, while PaintPageTitles and DrawPageFooterLogo paint from it, so
 * each test sets the page up first. Results are read from the page's fields, from a real PDF file,
 * and from TextRecorder, a paint device whose engine stores the text runs QPainter sends it so
 * that their positions can be measured.
 */
#include <services/CursorLookup.h>
#include <services/PrinterPage.h>

#include <corvale/CorvaleDLL.h>
#include <morrowfell/BaseDocument.h>
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>

namespace {

using namespace Morrowfell;

TEST(PrinterPage, AnEmptyProjectPrintsDashesAndThePath) {
  auto document = std::make_shared<BaseDocument>(std::filesystem::path("/p/site.cvx"));
  PrinterPage page;
  SetUpPrinterPage(document, page, false, false);
  EXPECT_EQ(page.header[PrinterPage::left], (QStringList{"Client: -", "Engineer: -", "Site: -", "/p/site.cvx"}));
  EXPECT_EQ(page.header[PrinterPage::centre], (QStringList{"Project ID: -", "Made by: -", "Revision: -"}));
  EXPECT_EQ(page.header[PrinterPage::right], QStringList{"Shallow foundation design"});
  EXPECT_EQ(page.footer[PrinterPage::left],
            (QStringList{"Copyright (C) Morrowfell. All rights reserved.", "Corvale is a trademark of Morrowfell."}));
  EXPECT_EQ(page.layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(page.layout.units(), QPageLayout::Millimeter);
  EXPECT_EQ(page.layout.margins(), QMarginsF(20, 40, 20, 30));
  EXPECT_EQ(page.layout.orientation(), QPageLayout::Portrait);
  EXPECT_EQ(page.header_distance_mm, 20);
  EXPECT_EQ(page.footer_distance_mm, 20);
  EXPECT_EQ(page.header_alignment[0], Qt::AlignTop);
  EXPECT_TRUE(page.titles_on_every_page);
  EXPECT_FALSE(page.other_option);
}

TEST(PrinterPage, TheFirstPartiesSiteAndAmendmentFillTheHeader) {
  auto document = std::make_shared<BaseDocument>();
  auto engineer = std::make_shared<Party>("Eve", "");
  engineer->SetRole(Party::engineer);
  auto client = std::make_shared<Party>("Carl", "");
  client->SetRole(Party::client);
  auto second_client = std::make_shared<Party>("Cleo", "");
  second_client->SetRole(Party::client);
  auto site = std::make_shared<ConstructionSite>("Quay", "");
  site->SetProjectID("Q-17");
  auto amendment = std::make_shared<Amendment>("First issue", "");
  amendment->SetMadeBy("EB");
  amendment->SetRevision('B');
  // The engineer goes in before the clients, yet the header lists the client first: parties are
  // picked by role, and of two with the same role the one added first wins.
  for (std::shared_ptr<Item> item :
       std::vector<std::shared_ptr<Item>>{engineer, client, second_client, site, amendment}) {
    document->AddItem(item);
  }
  PrinterPage page;
  SetUpPrinterPage(document, page, true, true);
  // The fourth line stays empty because this document was made without a path.
  EXPECT_EQ(page.header[PrinterPage::left], (QStringList{"Client: Carl", "Engineer: Eve", "Site: Quay", ""}));
  EXPECT_EQ(page.header[PrinterPage::centre], (QStringList{"Project ID: Q-17", "Made by: EB", "Revision: B"}));
  EXPECT_EQ(page.layout.orientation(), QPageLayout::Landscape);
  EXPECT_TRUE(page.other_option);
}

TEST(PrinterPage, TheFooterLogoScalesWithThePreviewAndPushesTheText) {
  QPixmap logo;
  LoadResourceBitmap(logo, BitmapResource(22516, Corvale::CorvaleDLL::Instance()));
  PrinterPage page;
  SetUpPrinterPage(std::make_shared<BaseDocument>(), page, false, false);
  QImage canvas(800, 200, QImage::Format_RGB32);
  QPainter painter(&canvas);
  QRect footer(10, 20, 700, 100);
  bool default_text = true;
  DrawPageFooterLogo(page, painter, footer, 1, 2, default_text);
  // The 1 and 2 passed above act as a scale of one half, so a logo 100 pixels wide would move the
  // left edge from 10 to 60. The function changes the caller's rectangle and clears default_text.
  EXPECT_EQ(footer.left(), 10 + logo.width() / 2);
  EXPECT_FALSE(default_text);
}

TEST(PrinterPage, APageWithItsTitlesPrintsToPdf) {
  // The process number keeps test runs that go on at the same time from writing the same file.
  const auto file = std::filesystem::temp_directory_path() / ("corvale-page-" + std::to_string(::getpid()) + ".pdf");
  PrinterPage page;
  SetUpPrinterPage(std::make_shared<BaseDocument>(std::filesystem::path("/p/site.cvx")), page, false, false);
  {
    // The inner block ends the painter first and then the printer, so the PDF is complete before
    // it is read below.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
    ApplyPrinterPage(page, printer);
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 40, 20, 30));
    QPainter painter(&printer);
    // The paint rectangle is measured from the paper's corner, here 20 mm in and 40 mm down, while
    // the painter's origin is the corner of the printable area. Shifting it by its own top left
    // puts it at (0, 0).
    const QRect paper = printer.pageLayout()
                            .paintRectPixels(printer.resolution())
                            .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    PaintPageTitles(page, painter, paper);
    painter.drawText(paper, Qt::AlignCenter, "Body");
  }
  std::ifstream in(file, std::ios::binary);
  std::string start(4, '\0');
  in.read(start.data(), 4);
  EXPECT_EQ(start, "%PDF");
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  std::filesystem::remove(file);
}

// A page that keeps every run of text painted on it, with where it starts and how wide it is, and
// paints nothing.
class TextRecorder : public QPaintDevice {
 public:
  struct Run {
    QString text;
    QPointF at;
    qreal width;
  };
  static constexpr int dpi = 300;

  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Run>& Runs() const { return engine_.runs; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      // The width is A4's 210 mm less the two 20 mm side margins. Multiplying by 10 and dividing
      // by 254 turns millimetres into inches in whole numbers: 170 * 300 * 10 / 254 gives 2007
      // pixels.
      case PdmWidth: return 170 * dpi * 10 / 254;
      case PdmHeight: return 297 * dpi * 10 / 254;
      case PdmWidthMM: return 170;
      case PdmHeightMM: return 297;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return dpi;
      case PdmDepth: return 32;
      case PdmNumColors: return 0x7fffffff;
      case PdmDevicePixelRatio: return 1;
      // Qt reads this metric as the ratio multiplied by a fixed scale, so a ratio of 1 is answered
      // with the scale itself.
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  struct Engine : QPaintEngine {
    // Claiming all features keeps QPainter from emulating missing ones on its own.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
      // The text item is only lent for the call, so its text and width are copied out.
      runs.push_back({item.text(), at, item.width()});
    }
    Type type() const override { return QPaintEngine::User; }
    std::vector<Run> runs;
  };
  // Mutable because paintEngine() is const but has to hand out a pointer through which the painter
  // changes the engine.
  mutable Engine engine_;
};

TEST(PrinterPage, AHeaderLineTooLongForItsThirdIsElidedNotCutAndAPathKeepsItsFileName) {
  const std::string folder = "/home/engineer/Documents/Corvale projects/Harbour works/North quay/";
  const std::string file = "Quay wall bay 4.cvx";
  auto document = std::make_shared<BaseDocument>(std::filesystem::path(folder + file));
  auto client = std::make_shared<Party>(std::string(120, 'C'), "");
  client->SetRole(Party::client);
  document->AddItem(client);
  PrinterPage page;
  SetUpPrinterPage(document, page, false, false);

  TextRecorder recorder;
  // The rectangle starts at y = 0, so header lines painted above it have negative y; the filter
  // below relies on that.
  const QRect paper(0, 0, recorder.width(), recorder.height() / 2);
  {
    QPainter painter(&recorder);
    PaintPageTitles(page, painter, paper);
  }
  // The lines of the header's left third, above the paper's printable area, each put together from its
  // runs (a fallback font may paint the ellipsis).
  const qreal third = paper.width() / 3;
  // Keyed by rounded baseline, then by x, so the runs of a line come out from left to right
  // whatever order they were painted in. With a width of 2007 a third is 669 pixels.
  std::map<int, std::map<qreal, TextRecorder::Run>> lines;
  for (const auto& run : recorder.Runs()) {
    // The one-pixel allowance keeps out text that starts right at the border of the middle third.
    if (run.at.x() < third - 1 && run.at.y() < paper.top()) lines[qRound(run.at.y())][run.at.x()] = run;
  }
  // Without these flags the test would pass if no line matched and the checks in the loop never
  // ran.
  bool path_seen = false, client_seen = false;
  for (const auto& [y, runs] : lines) {
    QString text;
    qreal right = 0;
    for (const auto& [x, run] : runs) {
      text += run.text;
      right = std::max(right, x + run.width);
    }
    EXPECT_LE(right, third + 0.5) << text.toStdString() << " runs past its third";
    // A path loses its beginning, so the ellipsis comes first and the file name survives; the
    // client line is shortened at its end instead.
    if (text.endsWith(QString::fromStdString(file))) {
      path_seen = true;
      EXPECT_TRUE(text.startsWith(QChar(0x2026))) << text.toStdString();
    }
    if (text.startsWith("Client: CCC")) {
      client_seen = true;
      EXPECT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
    }
  }
  EXPECT_TRUE(path_seen) << "the file name is printed whole";
  EXPECT_TRUE(client_seen);
}

}  // namespace

// The tests' own version block stands in for the program's.
extern const Morrowfell::ResourceTable servicestest_resources;
namespace Morrowfell {
// Defined outside the unnamed namespace so that it has external linkage and other translation
// units can link to it.
const ResourceTable& ProgramResources() { return servicestest_resources; }
}  // namespace Morrowfell
