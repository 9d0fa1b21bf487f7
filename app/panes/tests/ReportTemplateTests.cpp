// Reading report templates and saving the person's own copy.
#include "ReporterFixture.h"

#include <panes/ReportTemplate.h>
#include <panes/ReportTemplateEditor.h>

#include <platform/Error.h>

namespace Morrowfell::Testing {
namespace {

// Checks that parsing a template gives a tree of pages, bands and memos that can be looked up by
// name, or throws an Error naming the file and the fault, and that the template editor saves to
// its target path while the source file stays as it was. This helper turns a parse into the
// message it threw, or an empty string when nothing was thrown, in which neither the file name nor
// a fault can be found. The editor tests work in the fixture's temporary folder and compare files
// on disk.
std::string FaultOf(const std::string& text) {
  try {
    ReportTemplate::Parse(QByteArray::fromStdString(text), "T.fr3");
  } catch (const Error& e) {
    return e.what();
  }
  return "";
}

TEST(ReportTemplate, AFaultyTemplateIsRefusedNamingTheFileAndTheFault) {
  // Each pair is a template and a piece its message must contain: a refused attribute as written,
  // the tag of an element out of place, or the line number for malformed XML. The rest of the
  // wording is free to change.
  const std::pair<const char*, const char*> cases[] = {
      {"", "holds no report template"},
      {"<report/>", "root element is not report-template"},
      {"<report-template><page orientation=\"sideways\"/></report-template>", "orientation=\"sideways\""},
      {"<report-template><page left=\"-1\"/></report-template>", "left=\"-1\""},
      {"<report-template><page><band layout=\"grid\"/></page></report-template>", "layout=\"grid\""},
      {"<report-template><page><band><memo bold=\"yes\"/></band></page></report-template>", "bold=\"yes\""},
      {"<report-template><page><band><memo><picture/></memo></band></page></report-template>", "<picture>"},
      {"<report-template><page><band><memo>text</band></page></report-template>", "line 1"},
  };
  for (const auto& [text, fault] : cases) {
    const std::string what = FaultOf(text);
    EXPECT_NE(what.find("T.fr3"), std::string::npos) << text << " -> " << what;
    EXPECT_NE(what.find(fault), std::string::npos) << text << " -> " << what;
  }
}

TEST(ReportTemplate, PageZeroIsTheDataPageAndObjectsAreFoundByName) {
  const auto report = ReportTemplate::Parse(
      "<report-template><page name=\"P\" orientation=\"landscape\" left=\"10\">"
      "<page-header><memo name=\"top\">T</memo></page-header>"
      "<band name=\"Soil\" layout=\"table\" title=\"Soils\">"
      "<memo name=\"m\" heading=\"Name\" width=\"40\" align=\"right\">  Soil <field name=\"name\"/> of "
      "<field data-set=\"Document\" name=\"no_of_soils\"/> <page-number/>  </memo></band>"
      "</page></report-template>",
      "T.fr3");
  // The text holds one page element, yet two pages result: the parser puts the data page in front,
  // so the written page is at index 1.
  ASSERT_EQ(report->Pages().size(), 2u);
  EXPECT_TRUE(report->Pages()[0]->IsDataPage());
  const ReportPage& page = *report->Pages()[1];
  EXPECT_EQ(page.orientation, QPageLayout::Landscape);
  EXPECT_EQ(page.left, 10);
  EXPECT_EQ(report->FindObject("P"), &page);
  EXPECT_EQ(report->FindObject("top"), page.header->memos[0].get());
  auto* band = dynamic_cast<ReportBand*>(report->FindObject("Soil"));
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->BandKind(), ReportBand::master_data);
  EXPECT_EQ(band->layout, ReportBand::table);
  const ReportMemo& memo = *band->memos[0];
  EXPECT_EQ(memo.width, 40);
  // Blanks around fields are kept once; those at the memo's ends are dropped.
  ASSERT_EQ(memo.parts.size(), 6u);
  // The memo splits into "Soil ", the name field, " of ", the no_of_soils field, " " and the page
  // number. The single blank between the last two is a part of its own.
  EXPECT_EQ(memo.parts[0].text, "Soil ");
  EXPECT_EQ(memo.parts[1].kind, ReportMemo::Part::field);
  EXPECT_EQ(memo.parts[1].data_set, "");
  EXPECT_EQ(memo.parts[2].text, " of ");
  EXPECT_EQ(memo.parts[3].data_set, "Document");
  EXPECT_EQ(memo.parts[4].text, " ");
  EXPECT_EQ(memo.parts[5].kind, ReportMemo::Part::page_number);
  EXPECT_EQ(report->FindObject("none"), nullptr);
  EXPECT_EQ(report->FindObject(""), nullptr);
}

class TemplateEditorTest : public ReporterTest {};

TEST_F(TemplateEditorTest, SavingWritesThePersonsCopyAndLeavesTheShippedOne) {
  UseTemplate("<report-template/>");
  const auto shipped = Folder() / "data" / "reports" / "Items.fr3";
  const auto own = Folder() / "user" / "reports" / "Items.fr3";
  ReportTemplateEditor editor(shipped, own);
  EXPECT_EQ(editor.Editor()->toPlainText(), "<report-template/>");
  editor.Editor()->setPlainText("<report-template version=\"2\"/>");
  QString error;
  ASSERT_TRUE(editor.Save(&error)) << error.toStdString();
  // Read back from disk, so Save must have flushed what it wrote before it returned.
  std::ifstream saved(own);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "<report-template version=\"2\"/>");
  std::ifstream original(shipped);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(original), {}), "<report-template/>");
}

TEST_F(TemplateEditorTest, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
  // A plain file stands where a folder is needed, so reports cannot be made below it. The stream
  // is a temporary and closes at the end of the statement, before Save runs.
  std::ofstream(Folder() / "blocker") << "a file, not a folder";
  const auto target = Folder() / "blocker" / "reports" / "Items.fr3";
  ReportTemplateEditor editor(Folder() / "missing.fr3", target);
  EXPECT_EQ(editor.Editor()->toPlainText(), "");
  QString error;
  EXPECT_FALSE(editor.Save(&error));
  EXPECT_TRUE(error.contains(QString::fromStdString(target.string()))) << error.toStdString();
  // A path that leads through a plain file counts as not found, so exists() answers false here
  // instead of throwing.
  EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
}  // namespace Morrowfell::Testing
