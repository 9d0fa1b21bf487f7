#include <shell/App.h>
#include <shell/CursorLookup.h>
#include <shell/DragFormats.h>
#include <shell/ErrorLog.h>
#include <shell/PrinterPage.h>
#include <shell/TagReplacement.h>

#include <drawing/GraphicsFactory.h>
#include <graphics/UniformSurchargeGraphic.h>
#include <graphics/WaterTableGraphic.h>

#include <corvale/CorvaleDLL.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/ClassName.h>
#include <pelmuir/GroundWaterTable.h>
#include <platform/Error.h>
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <surcharges/UniformSurcharges.h>

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QPixmap>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace Morrowfell;

TEST(TagReplacement, FillsOnlyTheFirstOccurrence) {
  struct Case {
    const char* text;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"no tag here", "x", "no tag here"},
      {"<Name/> and <Name/>", "Pad", "Pad and <Name/>"},
      {"Saved '<Name/>'", "", "Saved ''"},
      {"<Name/>", "<Name/>", "<Name/>"},
      {"<name/> is not <Name/>", "it", "<name/> is not it"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    SubstituteTag(text, "<Name/>", std::string(c.value));
    EXPECT_EQ(text, c.expected) << c.text;
    EXPECT_EQ(ReplaceFirst(c.text, "<Name/>", c.value), c.expected);
  }
  std::string number = "<Value/> m";
  SubstituteTag(number, "<Value/>", 2.5);
  EXPECT_EQ(number, "2.5 m");
}

TEST(TagReplacement, ReplaceAllSearchesFromTheStartEachTime) {
  std::string path = "C:\\a\\b\\c.cvx";
  ReplaceAll(path, "\\", "/");
  EXPECT_EQ(path, "C:/a/b/c.cvx");
  std::string formed = "aab";
  ReplaceAll(formed, "ab", "b");
  EXPECT_EQ(formed, "b");
  std::string caption = "&Open..";
  ReplaceAll(caption, "&", "");
  ReplaceAll(caption, ".", "");
  EXPECT_EQ(caption, "Open");
}

TEST(TagReplacement, FindPrototypeMatchesTheExactName) {
  BaseApplication::Factory factory;
  auto site = std::make_shared<ConstructionSite>("Site", "");
  factory["Construction Site"] = site;
  EXPECT_EQ(FindPrototype(factory, "Construction Site"), site);
  try {
    FindPrototype(factory, "construction site");
    FAIL() << "no error";
  } catch (const InvalidArgument& e) {
    EXPECT_STREQ(e.what(), "construction site");
  }
}

TEST(CursorLookup, NumbersDistinctCursorsInOrderAndAnswersUnloadableOnesWithTheDragCursor) {
  const auto& module = Corvale::CorvaleDLL::Instance();
  CursorLookup lookup;
  const CursorResource first(22506, module), missing(1, module), third(22507, module);
  EXPECT_EQ(lookup.Find(first), 1);
  EXPECT_TRUE(lookup.HasCursor(1));
  EXPECT_EQ(lookup.Find(first), 1);
  EXPECT_EQ(lookup.Find(missing), CursorLookup::drag_cursor);
  EXPECT_EQ(lookup.Find(third), 3);
  EXPECT_EQ(lookup.Find(missing), CursorLookup::drag_cursor);
  EXPECT_EQ(lookup.Cursor(-12).shape(), Qt::DragMoveCursor);
  EXPECT_EQ(lookup.Cursor(1).shape(), Qt::BitmapCursor);
}

TEST(ResourceBitmap, LoadsAPictureAndRefusesAMissingOne) {
  QPixmap logo;
  LoadResourceBitmap(logo, BitmapResource(22516, Corvale::CorvaleDLL::Instance()));
  EXPECT_FALSE(logo.isNull());
  QPixmap none;
  EXPECT_THROW(LoadResourceBitmap(none, BitmapResource(1, Corvale::CorvaleDLL::Instance())), Error);
}

TEST(DragFormats, SixPrivateFormatsInOrderAndTheObjectAsText) {
  QMimeData data;
  data.setData("stale/format", "x");
  SetDragFormats(data, 4711, DragDropFormatNames::project_tree_window, "Pad Footing 1", "Pad Footing");
  QStringList formats = data.formats();
  formats.removeAll("text/plain");
  EXPECT_EQ(formats, (QStringList{"Ta/v drag/drop format", "Ta/v instance", "Ta/v window", "Ta/v Object",
                                  "Ta/v Object Type", "1"}));
  EXPECT_EQ(data.data("Ta/v instance"), "4711");
  EXPECT_EQ(data.data("Ta/v window"), "TMfProjectManager");
  EXPECT_EQ(data.data("Ta/v Object"), "Pad Footing 1");
  EXPECT_EQ(data.data("Ta/v Object Type"), "Pad Footing");
  EXPECT_EQ(data.data("1"), "Pad Footing 1");
  EXPECT_EQ(data.text(), "Pad Footing 1");
  EXPECT_STREQ(DragDropFormatNames::drawing_board_window, "TMfDrawingBoard");
}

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
  for (std::shared_ptr<Item> item :
       std::vector<std::shared_ptr<Item>>{engineer, client, second_client, site, amendment}) {
    document->AddItem(item);
  }
  PrinterPage page;
  SetUpPrinterPage(document, page, true, true);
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
  EXPECT_EQ(footer.left(), 10 + logo.width() / 2);
  EXPECT_FALSE(default_text);
}

TEST(PrinterPage, APageWithItsTitlesPrintsToPdf) {
  const auto file = std::filesystem::temp_directory_path() / ("corvale-page-" + std::to_string(::getpid()) + ".pdf");
  PrinterPage page;
  SetUpPrinterPage(std::make_shared<BaseDocument>(std::filesystem::path("/p/site.cvx")), page, false, false);
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
    ApplyPrinterPage(page, printer);
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 40, 20, 30));
    QPainter painter(&printer);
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

TEST(ErrorLog, AppendsStartAndStopLinesAndGivesTheStandardLogItsBufferBack) {
  const auto file = std::filesystem::temp_directory_path() / ("corvale-log-" + std::to_string(::getpid()) + ".log");
  std::filesystem::remove(file);
  std::streambuf* original = std::clog.rdbuf();
  {
    ErrorLog log;
    ASSERT_TRUE(log.Open(file));
    std::clog << "a line for the log" << std::endl;
    log.Close();
    std::clog << "after the stop line" << std::endl;
  }
  EXPECT_EQ(std::clog.rdbuf(), original);
  std::clog << "";  // safe: the buffer is the process's own again
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], std::string(44, '-'));
  EXPECT_EQ(lines[1].rfind("Corvale 1 started at: ", 0), 0u);
  EXPECT_EQ(lines[2], "a line for the log");
  EXPECT_EQ(lines[3].rfind("Corvale 1 stopped at: ", 0), 0u);
  EXPECT_EQ(lines[4], "after the stop line");
  std::filesystem::remove(file);
}

TEST(ErrorLog, AnUnopenableLogCostsOneLineAndLeavesTheStandardLogAlone) {
  std::streambuf* original = std::clog.rdbuf();
  std::ostringstream errors;
  ErrorLog log;
  EXPECT_FALSE(log.Open("/nonexistent-folder/x/Corvale1.log", &errors));
  EXPECT_EQ(errors.str(), "Could not open the error log\n");
  EXPECT_EQ(std::clog.rdbuf(), original);
}

TEST(App, OneObjectForTheWholeRunAndAGraphicForEachDrawnKind) {
  const auto app = Corvale::App::Instance();
  EXPECT_EQ(app, Corvale::App::Instance());
  const auto keys = Corvale::App::GraphicKeys();
  ASSERT_EQ(keys.size(), 18u);
  EXPECT_EQ(keys.front(), "Morrowfell::OrdnanceDatum");
  EXPECT_EQ(keys[4], "Morrowfell::GroundWaterTable");
  EXPECT_EQ(keys.back(), "Morrowfell::CircularFooting");
  app->RegisterGraphics();
  auto& factory = GraphicsFactory::Instance();
  for (const auto& key : keys) EXPECT_TRUE(factory.IsRegistered(key)) << key;
  // A second registration keeps the first creator.
  EXPECT_FALSE(factory.Register(keys.front(), nullptr));

  auto table = std::make_shared<GroundWaterTable>("Water");
  auto graphic = std::dynamic_pointer_cast<WaterTableGraphic<GroundWaterTable>>(factory.Create(table));
  ASSERT_TRUE(graphic);
  EXPECT_EQ(graphic->Table(), table);
  auto highway = std::make_shared<HighwaySurcharge>("Road", "");
  auto custom = std::make_shared<CustomUniformSurcharge>("Load", "");
  EXPECT_TRUE(std::dynamic_pointer_cast<UniformSurchargeGraphic>(factory.Create(highway)));
  EXPECT_TRUE(std::dynamic_pointer_cast<UniformSurchargeGraphic>(factory.Create(custom)));
  // Kinds that are edited but not drawn have no graphic.
  EXPECT_FALSE(factory.Create(std::make_shared<Party>("Carl", "")));
}

}  // namespace

// The program's own resources, as the program defines them.
extern const Morrowfell::ResourceTable corvale1_resources;
namespace Morrowfell {
const ResourceTable& ProgramResources() { return corvale1_resources; }
}  // namespace Morrowfell
