// The report pane: refreshing from the template, print switches, paging, zoom, printing and the
// template's failures.
#include "ReporterFixture.h"

#include "../../ui/tests/PaneCommandsCheck.h"

#include <boreholes/Borehole.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <soils/Clay.h>
#include <soils/Sand.h>
#include <vizerive/PadFooting.h>

#include <QFile>
#include <QPdfWriter>

namespace Morrowfell::Testing {
namespace {

// Drives the report pane through its action and update handlers and checks the prepared pages'
// text, the preview's state and the messages the pane gives. The tests set up a project, its print
// flags or a template first and then refresh, since a refresh is what turns them into pages.
// Failures arrive by two routes that the fixture records apart: prompts for a template that cannot
// be parsed, guard_reports for an exception that leaves a handler. This helper is the plain
// substring check used on those texts.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Supplies ready-made projects. The helpers open a new document but do not refresh, so a test has
// to run RefreshActionExecute before it reads any page.
class ReporterPaneTest : public ReporterTest {
 protected:
  // The expected counts "Soils: 2" and "Boreholes: 1" follow from this list, the sand and the clay
  // both being soils. An item added here changes what more than one test expects.
  std::shared_ptr<BaseDocument> OpenSmallProject() {
    // The name holds characters that are markup in HTML and XML, so a report that put it into rich
    // text unescaped would lose "<Board>".
    auto client = std::make_shared<Party>("Harbour <Board> & Co", "");
    client->SetRole(Party::client);
    auto sand = std::make_shared<Sand>("Sand A");
    // The exponents are those of mass, length and time, so the value is in kg/(m²·s²), which is
    // N/m³: 17500 N/m³ is printed as 17.5 kN/m³.
    sand->SetDryWeight(Quantity<1, -2, -2>(17500));
    return Open({client, sand, std::make_shared<Clay>("Clay B"), std::make_shared<Borehole>("BH 1", ""),
                 std::make_shared<PadFooting>("Pad 1", "")});
  }
  // Enough soils for several pages.
  std::shared_ptr<BaseDocument> OpenLargeProject(int soils) {
    std::vector<std::shared_ptr<Item>> items;
    // Numbered from 1 in the order they are added, so 150 soils end with Sand 150, the name looked
    // for on the last sheet.
    for (int i = 1; i <= soils; ++i) items.push_back(std::make_shared<Sand>("Sand " + std::to_string(i)));
    return Open(items);
  }
  // The pane's own action, with its real shortcut, mark and connection. Tests of an update handler
  // alone pass a QAction of their own to After instead.
  QAction* Own(ReporterCommand id) { return reporter->Action(id); }
};

// No data folder is set here, so the template is the one the application finds by default.
TEST_F(ReporterPaneTest, TheShippedTemplateReportsEveryFamilyOfASmallProject) {
  OpenSmallProject();
  reporter->RefreshActionExecute(nullptr);
  ASSERT_TRUE(prompts.empty());
  ASSERT_GE(reporter->Preview()->PageCount(), 1);
  EXPECT_EQ(reporter->Preview()->PageCount(), reporter->ReportControl().PreparedPageCount());
  EXPECT_EQ(reporter->Preview()->PageNo(), 1);
  EXPECT_TRUE(reporter->Preview()->ThumbnailsVisible());
  EXPECT_EQ(reporter->Preview()->Thumbnails()->count(), reporter->Preview()->PageCount());

  const std::string text = ReportText();
  // The title memo reads the header source (markup in a name printed as written); the counts come
  // from the document source.
  EXPECT_TRUE(Contains(text, "Client: Harbour <Board> & Co")) << text;
  EXPECT_TRUE(Contains(text, "Soils: 2")) << text;
  EXPECT_TRUE(Contains(text, "Boreholes: 1")) << text;
  // One table row per item with the recorded field values.
  for (const char* part : {"Sand A", "Clay B", "17.5 kN/m³", "BH 1", "Pad 1", "Structural elements"}) {
    EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
  }
  // Families without items print no table.
  EXPECT_FALSE(Contains(text, "Water tables\n")) << text;
  // Only the start is compared, because the total depends on how many sheets the template fills.
  EXPECT_TRUE(Contains(text, "Page 1 of ")) << text;
}

// The title block on every page: each of its fields stands apart from the next one, whether it is
// filled or empty.
TEST_F(ReporterPaneTest, ThePageHeaderSetsEachTitleFieldApart) {
  // Refreshes, then returns the first four lines of the first page. The min keeps the end iterator
  // inside the list when the page has fewer lines, so a short page fails the comparison instead of
  // being read past its end.
  const auto header_lines = [this] {
    reporter->RefreshActionExecute(nullptr);
    const QStringList lines = reporter->ReportControl().PageText(0).split('\n');
    return QStringList(lines.begin(), lines.begin() + std::min<qsizetype>(lines.size(), 4));
  };
  auto engineer = std::make_shared<Party>("Civil Design Ltd", "");
  engineer->SetRole(Party::engineer);
  auto client = std::make_shared<Party>("Harbour Board", "");
  client->SetRole(Party::client);
  auto site = std::make_shared<ConstructionSite>("North Quay", "");
  site->SetProjectID("NQ-7");
  // The engineer is added before the client, yet the client's line is expected first: the order
  // comes from the template, not from the project.
  Open({engineer, client, site});
  EXPECT_EQ(header_lines(),
            QStringList({"Client: Harbour Board", "Engineer: Civil Design Ltd", "Site: North Quay", "Project: NQ-7"}));
  app->CloseDocument();
  // A project without items, which is not the same as no project: the four fields must still take
  // a line each.
  Open({});
  const QStringList empty = header_lines();
  const QStringList captions = {"Client:", "Engineer:", "Site:", "Project:"};
  ASSERT_EQ(empty.size(), captions.size()) << empty.join('|').toStdString();
  // The size was asserted above, so the index stays in range. Trimming allows for a blank left
  // between a caption and its empty value.
  for (int i = 0; i < captions.size(); ++i) EXPECT_EQ(empty[i].trimmed(), captions[i]);
}

// Two refreshes in a row show whether registration starts afresh: if the second added to the
// first, there would be 40 data sets rather than 20.
TEST_F(ReporterPaneTest, EveryRefreshRegistersTheTwentyDataSourcesAgain) {
  OpenSmallProject();
  reporter->RefreshActionExecute(nullptr);
  reporter->RefreshActionExecute(nullptr);
  auto& report = reporter->ReportControl();
  ASSERT_EQ(report.DataSets().size(), 20u);
  EXPECT_EQ(report.EnabledDataSets().size(), 20u);
  EXPECT_EQ(report.DataSets(), reporter->DataSources());
  // Count bands read the document source without registering it twice; the title memo the header.
  EXPECT_EQ(dynamic_cast<ReportBand*>(report.FindObject("no_of_soils"))->data_set, reporter->DataSource("Document"));
  EXPECT_EQ(dynamic_cast<ReportMemo*>(report.FindObject("client_name"))->data_set, reporter->DataSource("Header"));
  // The small project holds no pile, so this also shows that a band is bound to its source whether
  // or not there are records for it.
  EXPECT_EQ(dynamic_cast<ReportBand*>(report.FindObject("Pile"))->data_set, reporter->DataSource("Pile"));
}

TEST_F(ReporterPaneTest, PrintFlagsDecideWhichFamiliesTheNextRefreshPrints) {
  const auto document = OpenSmallProject();
  QAction geotechnical;
  // The handler reads from the Tag property which print flag is meant. Flag 2 covers the soils and
  // the boreholes; flag 4, checked below, must not change with it.
  geotechnical.setProperty("Tag", 2);
  reporter->ReportFlagsActionExecute(&geotechnical);
  EXPECT_FALSE(document->PrintFlag(2));
  EXPECT_TRUE(document->PrintFlag(4));
  const State state = After(&TMfReporter::ReportFlagsActionUpdate, geotechnical);
  EXPECT_TRUE(state.enabled);
  EXPECT_FALSE(state.checked);

  reporter->RefreshActionExecute(nullptr);
  std::string text = ReportText();
  EXPECT_FALSE(Contains(text, "Sand A")) << text;
  EXPECT_FALSE(Contains(text, "BH 1")) << text;
  EXPECT_TRUE(Contains(text, "Pad 1")) << text;
  // The counts do not depend on the switches.
  EXPECT_TRUE(Contains(text, "Soils: 2")) << text;

  // None switches off the title block and the counts too; only All brings them back.
  reporter->ReportNoneActionExecute(nullptr);
  for (std::size_t i = 0; i < BaseDocument::no_of_print_flags; ++i) EXPECT_FALSE(document->PrintFlag(i)) << i;
  reporter->RefreshActionExecute(nullptr);
  text = ReportText();
  // "Soils:" is looked for without its number, so a count printed as 0 would be caught too.
  for (const char* part : {"Harbour <Board> & Co", "Soils:", "Pad 1", "Sand A"})
    EXPECT_FALSE(Contains(text, part)) << part;
  reporter->ReportAllActionExecute(nullptr);
  reporter->RefreshActionExecute(nullptr);
  text = ReportText();
  for (const char* part : {"Harbour <Board> & Co", "Soils: 2", "Pad 1", "Sand A"})
    EXPECT_TRUE(Contains(text, part)) << part;
}

TEST_F(ReporterPaneTest, WithoutAProjectTheProjectCommandsAreOffAndTheSwitchesKeepTheirMarks) {
  QAction element;
  element.setProperty("Tag", 5);
  // Only a checkable action can be checked, so this has to come before the mark is set.
  element.setCheckable(true);
  element.setChecked(true);
  EXPECT_EQ(After(&TMfReporter::ReportFlagsActionUpdate, element).enabled, false);
  EXPECT_TRUE(element.isChecked());
  reporter->ReportFlagsActionExecute(&element);  // nothing to switch
  for (auto update :
       {&TMfReporter::RefreshActionUpdate, &TMfReporter::ModifyActionUpdate, &TMfReporter::PrintActionUpdate}) {
    // A new QAction is enabled, so finding it disabled shows that the update handler did it. The
    // loop further down disables the action first for the same reason, the other way round.
    QAction action;
    EXPECT_FALSE(After(update, action).enabled);
  }
  OpenSmallProject();
  for (auto update : {&TMfReporter::RefreshActionUpdate, &TMfReporter::ModifyActionUpdate,
                      &TMfReporter::PrintActionUpdate, &TMfReporter::ReportFlagsActionUpdate}) {
    QAction action;
    action.setEnabled(false);
    EXPECT_TRUE(After(update, action).enabled);
  }
}

TEST_F(ReporterPaneTest, PageCommandsFollowTheCurrentPage) {
  QAction first, next;
  // An empty preview: no page to go to.
  EXPECT_EQ(reporter->Preview()->PageCount(), 0);
  EXPECT_FALSE(After(&TMfReporter::PreviousPageActionUpdate, first).enabled);
  EXPECT_FALSE(After(&TMfReporter::NextPageActionUpdate, next).enabled);

  OpenLargeProject(150);
  reporter->show();
  reporter->RefreshActionExecute(nullptr);
  const int pages = reporter->Preview()->PageCount();
  // Three pages are the least this test can use: it chooses the third thumbnail, and the page
  // before the last must differ from the first.
  ASSERT_GE(pages, 3);
  EXPECT_FALSE(After(&TMfReporter::PreviousPageActionUpdate, first).enabled);
  EXPECT_TRUE(After(&TMfReporter::NextPageActionUpdate, next).enabled);
  reporter->NextPageActionExecute(nullptr);
  EXPECT_EQ(reporter->Preview()->PageNo(), 2);
  EXPECT_TRUE(After(&TMfReporter::PreviousPageActionUpdate, first).enabled);
  reporter->LastPageActionExecute(nullptr);
  EXPECT_EQ(reporter->Preview()->PageNo(), pages);
  EXPECT_FALSE(After(&TMfReporter::NextPageActionUpdate, next).enabled);
  reporter->PreviousPageActionExecute(nullptr);
  EXPECT_EQ(reporter->Preview()->PageNo(), pages - 1);
  reporter->FirstPageActionExecute(nullptr);
  EXPECT_EQ(reporter->Preview()->PageNo(), 1);
  // A thumbnail chosen is the page shown.
  reporter->Preview()->Thumbnails()->setCurrentRow(2);
  // Thumbnail rows count from 0 and PageNo from 1, so row 2 is page 3.
  EXPECT_EQ(reporter->Preview()->PageNo(), 3);
  // The last sheet carries the last soil.
  EXPECT_TRUE(Contains(reporter->ReportControl().PageText(pages - 1).toStdString(), "Sand 150"));
  // PageText counts from 0 while the printed number starts at 1: with 4 pages, PageText(3) holds
  // "Page 4 of 4".
  EXPECT_TRUE(Contains(reporter->ReportControl().PageText(pages - 1).toStdString(),
                       "Page " + std::to_string(pages) + " of " + std::to_string(pages)));
}

TEST_F(ReporterPaneTest, ZoomStepsMayPassTheirBoundOnce) {
  QAction zoom_in, zoom_out;
  ReportPreview& preview = *reporter->Preview();
  // A step in multiplies by 1.25, so 3.9 becomes 4.875. The bound lies between the two and is
  // compared with the zoom before the step, not with its result; that is why the command is still
  // on at 3.9 and goes off only afterwards.
  preview.SetZoom(3.9);
  EXPECT_TRUE(After(&TMfReporter::ZoomInActionUpdate, zoom_in).enabled);
  reporter->ZoomInActionExecute(nullptr);
  EXPECT_NEAR(preview.Zoom(), 4.875, 1e-9);
  EXPECT_FALSE(After(&TMfReporter::ZoomInActionUpdate, zoom_in).enabled);

  // A step out divides by 1.25: 0.26 becomes 0.208, with the lower bound between them. The results
  // are compared with a tolerance because these values are not exact in binary floating point.
  preview.SetZoom(0.26);
  EXPECT_TRUE(After(&TMfReporter::ZoomOutActionUpdate, zoom_out).enabled);
  reporter->ZoomOutActionExecute(nullptr);
  EXPECT_NEAR(preview.Zoom(), 0.208, 1e-9);
  EXPECT_FALSE(After(&TMfReporter::ZoomOutActionUpdate, zoom_out).enabled);
}

TEST_F(ReporterPaneTest, FitCommandsAreCheckedInTheirOwnModeOnly) {
  QAction height, width;
  // A new preview is in neither fit mode, so both marks start clear; after that each command must
  // set its own mark and clear the other's.
  EXPECT_FALSE(After(&TMfReporter::FitHeightActionUpdate, height).checked);
  EXPECT_FALSE(After(&TMfReporter::FitWidthActionUpdate, width).checked);
  reporter->FitHeightActionExecute(nullptr);
  EXPECT_TRUE(After(&TMfReporter::FitHeightActionUpdate, height).checked);
  EXPECT_FALSE(After(&TMfReporter::FitWidthActionUpdate, width).checked);
  reporter->FitWidthActionExecute(nullptr);
  EXPECT_FALSE(After(&TMfReporter::FitHeightActionUpdate, height).checked);
  EXPECT_TRUE(After(&TMfReporter::FitWidthActionUpdate, width).checked);
  // A zoom step leaves both fit modes.
  reporter->ZoomInActionExecute(nullptr);
  EXPECT_FALSE(After(&TMfReporter::FitWidthActionUpdate, width).checked);

  QAction thumbnails;
  EXPECT_TRUE(After(&TMfReporter::ShowThumbnailsActionUpdate, thumbnails).checked);
  reporter->ShowThumbnailsActionExecute(nullptr);
  EXPECT_FALSE(After(&TMfReporter::ShowThumbnailsActionUpdate, thumbnails).checked);
}

TEST_F(ReporterPaneTest, OrientationTurnsThePrintedPagesAndPreparesAgain) {
  OpenSmallProject();
  reporter->RefreshActionExecute(nullptr);
  auto& report = reporter->ReportControl();
  // The template needs its data page and a printed page. TemplatePage(0) is the data page, whereas
  // PageSize(0) and PageOrientation(0) speak of the first prepared sheet.
  ASSERT_GE(report.TemplatePageCount(), 2u);
  // Kept by value, so it still holds the upright size after the turn and can be compared once the
  // page is turned back.
  const QSizeF portrait = report.PageSize(0);
  EXPECT_LT(portrait.width(), portrait.height());

  reporter->LandscapeActionExecute(nullptr);
  EXPECT_GT(report.PageSize(0).width(), report.PageSize(0).height());
  EXPECT_EQ(report.PageOrientation(0), QPageLayout::Landscape);
  // The data page is never turned.
  EXPECT_EQ(report.TemplatePage(0)->orientation, QPageLayout::Portrait);
  // The check marks keep their first state.
  EXPECT_TRUE(Own(ReporterCommand::PortraitAction)->isChecked());
  reporter->PortraitActionExecute(nullptr);
  EXPECT_EQ(report.PageSize(0), portrait);
}

TEST_F(ReporterPaneTest, AClosedProjectLeavesTheLastReportUntilItIsPreparedAgain) {
  OpenSmallProject();
  reporter->RefreshActionExecute(nullptr);
  // The fixture answers the save prompt with no, so unsaved items do not hold up the close.
  ASSERT_TRUE(app->CloseDocument());
  // These pages were prepared before the close and nothing has prepared them again, so they still
  // carry the closed project's records.
  EXPECT_TRUE(Contains(ReportText(), "Sand A"));
  EXPECT_GE(reporter->Preview()->PageCount(), 1);
  // Preparing again finds no project: no item records, the sheets still there.
  reporter->PortraitActionExecute(nullptr);
  EXPECT_FALSE(Contains(ReportText(), "Sand A"));
  EXPECT_GE(reporter->Preview()->PageCount(), 1);
}

TEST_F(ReporterPaneTest, AMissingTemplateReachesTheCommandGuardNamingTheFile) {
  OpenSmallProject();
  // The reports folder exists but is empty, so the fault is the missing Items.fr3 and not a
  // missing folder.
  std::filesystem::create_directories(Folder() / "empty" / "reports");
  BaseApplication::SetDataFolder(Folder() / "empty");
  // The handler lets the exception out. The guard turns it into a false result and one entry in
  // guard_reports; a direct call would fail the test.
  EXPECT_FALSE(Guarded([&] { reporter->RefreshActionExecute(nullptr); }));
  ASSERT_EQ(guard_reports.size(), 1u);
  EXPECT_TRUE(Contains(guard_reports[0], (Folder() / "empty" / "reports" / "Items.fr3").string())) << guard_reports[0];
  EXPECT_TRUE(Contains(guard_reports[0], "does not exist")) << guard_reports[0];
  // A missing file does not use the message prompt, which is for a template that was found but
  // could not be parsed.
  EXPECT_TRUE(prompts.empty());
}

TEST_F(ReporterPaneTest, ABrokenTemplateIsReportedAndTheShownReportStays) {
  OpenSmallProject();
  reporter->RefreshActionExecute(nullptr);
  const int pages = reporter->Preview()->PageCount();
  ASSERT_GE(pages, 1);

  // The file is found this time, but the parser refuses the orientation, so the failure comes
  // after the lookup and before any page is replaced.
  UseTemplate("<report-template version=\"1\"><page name=\"P\" orientation=\"sideways\"></page></report-template>");
  reporter->RefreshActionExecute(nullptr);
  // The handler returns normally here. The general text goes to prompts and the parser's own
  // message to prompt_details, at the same index.
  ASSERT_EQ(prompts, std::vector<std::string>{"Failed to load specified report"});
  EXPECT_TRUE(Contains(prompt_details[0], "orientation")) << prompt_details[0];
  EXPECT_TRUE(Contains(ReportText(), "Sand A"));
  EXPECT_EQ(reporter->Preview()->PageCount(), pages);

  // Malformed rather than just invalid: the elements are never closed. The fixture collects
  // prompts over the whole test, so the second failure makes the count 2.
  UseTemplate("<report-template><page><band name=\"Soil\"><memo>");
  reporter->RefreshActionExecute(nullptr);
  EXPECT_EQ(prompts.size(), 2u);
}

TEST_F(ReporterPaneTest, ATemplateMayLackBandsAndThePersonsOwnCopyComesFirst) {
  OpenSmallProject();
  UseTemplate(
      "<report-template version=\"1\"><page name=\"P\">"
      "<band name=\"Borehole\" layout=\"table\"><memo heading=\"Hole\"><field name=\"name\"/></memo></band>"
      "</page></report-template>");
  reporter->RefreshActionExecute(nullptr);
  EXPECT_TRUE(prompts.empty());
  // The template has a single band, yet all 20 sources are registered: registration does not
  // depend on which bands are there.
  EXPECT_EQ(reporter->ReportControl().DataSets().size(), 20u);
  std::string text = ReportText();
  // In the page text each table cell is on a line of its own, the headings first, so the heading
  // "Hole" is followed directly by the first borehole's name.
  EXPECT_TRUE(Contains(text, "Hole\nBH 1")) << text;
  EXPECT_FALSE(Contains(text, "Sand A")) << text;

  // Modify edits the loaded template and saves it as the person's own copy.
  std::filesystem::path edited_source, edited_target;
  // The designer receives the path of the loaded template and the path to save to. This one notes
  // both and writes a template with a Soil band only, so the next report's text tells which file
  // was loaded.
  reporter->SetDesigner([&](const std::filesystem::path& source, const std::filesystem::path& target) {
    edited_source = source;
    edited_target = target;
    // An ofstream does not create folders, and the folder for the person's own copies may not
    // exist yet.
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target) << "<report-template version=\"1\"><page name=\"Q\"><band name=\"Soil\">"
                             "<memo>Soil <field name=\"name\"/></memo></band></page></report-template>";
  });
  reporter->ModifyActionExecute(nullptr);
  EXPECT_EQ(edited_source, Folder() / "data" / "reports" / "Items.fr3");
  EXPECT_EQ(edited_target, app->UserReportsPath() / "Items.fr3");
  // Nothing happens until the next refresh, which loads the person's copy.
  EXPECT_TRUE(Contains(ReportText(), "BH 1"));
  reporter->RefreshActionExecute(nullptr);
  text = ReportText();
  // Without the table layout a band prints its memo once per record and no headings, so the two
  // soils give two lines in the order they were added.
  EXPECT_TRUE(Contains(text, "Soil Sand A\nSoil Clay B")) << text;
  EXPECT_FALSE(Contains(text, "BH 1")) << text;
}

TEST_F(ReporterPaneTest, PrintWritesEveryPreparedPageToTheChosenFile) {
  OpenLargeProject(120);
  reporter->RefreshActionExecute(nullptr);
  const int pages = reporter->Preview()->PageCount();
  ASSERT_GE(pages, 2);
  const QString pdf = QString::fromStdString((Folder() / "report.pdf").string());
  int dialogs = 0;
  // Takes the place of the print dialog: it directs the printer to a PDF file and returns true to
  // go ahead. The counter shows that one print asks once.
  reporter->SetPrintDialog([&](QPrinter& printer) {
    ++dialogs;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  reporter->PrintActionExecute(nullptr);
  EXPECT_EQ(dialogs, 1);
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  EXPECT_TRUE(content.startsWith("%PDF-"));
  // Counts the page objects in the raw PDF. The line end in the pattern matters: without it "/Type
  // /Pages", the node that lists the pages, would be counted as well.
  EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page\r"), pages);
  // The preview is prepared again afterwards.
  EXPECT_EQ(reporter->Preview()->PageCount(), pages);

  // A file that cannot be written is reported by name, not passed over.
  const QString unwritable = QString::fromStdString((Folder() / "no such folder" / "report.pdf").string());
  // Nothing creates this folder, so the printer cannot open its output file, and the failure must
  // come out of the handler as an exception.
  reporter->SetPrintDialog([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(unwritable);
    return true;
  });
  EXPECT_FALSE(Guarded([&] { reporter->PrintActionExecute(nullptr); }));
  ASSERT_EQ(guard_reports.size(), 1u);
  EXPECT_TRUE(Contains(guard_reports[0], unwritable.toStdString())) << guard_reports[0];

  // A cancelled dialog prints nothing.
  file.close();
  // Removed so that the first print's file is not taken for output of the cancelled one. It is
  // closed beforehand because Windows refuses to delete a file that is still open.
  QFile::remove(pdf);
  reporter->SetPrintDialog([&](QPrinter&) { return false; });
  reporter->PrintActionExecute(nullptr);
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ReporterPaneTest, TheFramesOwnActionsAndMenuAreInTheirOrder) {
  UI::Testing::ExpectEveryCommandMade<ReporterCommand>(*reporter);
  QStringList toolbar;
  // The toolbar is compared by object name, which stays the same when a caption is reworded; the
  // menu below is compared by its visible text. Separators are written as "-" so that the grouping
  // is checked too.
  for (QAction* action : reporter->ToolBar()->actions())
    toolbar << (action->isSeparator() ? "-" : action->objectName());
  EXPECT_EQ(toolbar.join(","),
            "FirstPageAction,PreviousPageAction,RefreshAction,NextPageAction,LastPageAction,ShowThumbnailsAction,-,"
            "PortraitAction,LandscapeAction,-,FitWidthAction,FitHeightAction,ZoomInAction,ZoomOutAction,-,"
            "ModifyAction,PrintAction");
  QStringList menu;
  for (QAction* action : reporter->ReportsMenu()->actions()) menu << (action->isSeparator() ? "-" : action->text());
  // text() keeps the & that marks the mnemonic letter, so it belongs in the expected string.
  EXPECT_EQ(menu.join(","),
            "Show,-,First,Previous,&Refresh Report,Next,Last,-,Portrait,Landscape,-,Fit Width,Fit Height,Zoom In,"
            "Zoom Out,-,&Modify Report,Print");
  EXPECT_EQ(Own(ReporterCommand::PrintAction)->shortcut(), QKeySequence("Ctrl+P"));
  EXPECT_EQ(Own(ReporterCommand::RefreshAction)->toolTip(), "Re-generates the report");

  // The frame's own commands run their handlers through the command guard.
  reporter->Preview()->SetZoom(1.0);
  // trigger() runs the handler through the action's connection, unlike the direct Execute calls in
  // the other tests. One step takes 1.0 to 1.25.
  Own(ReporterCommand::ZoomInAction)->trigger();
  EXPECT_NEAR(reporter->Preview()->Zoom(), 1.25, 1e-9);
  std::filesystem::create_directories(Folder() / "empty" / "reports");
  BaseApplication::SetDataFolder(Folder() / "empty");
  // No Guarded call is needed: the frame's own connection catches the missing template's exception
  // and passes its message to guard_reports.
  Own(ReporterCommand::RefreshAction)->trigger();
  ASSERT_EQ(guard_reports.size(), 1u);
  EXPECT_TRUE(Contains(guard_reports[0], "Items.fr3")) << guard_reports[0];
}

}  // namespace
}  // namespace Morrowfell::Testing
