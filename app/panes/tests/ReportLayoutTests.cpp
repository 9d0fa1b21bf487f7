// The report pane on reports of thousands of records: the layout keeps every record once and in
// order, keeps up with the records, shows how far it has come, and a refresh that fails leaves the
// report shown as it was.
#include "ReporterFixture.h"

#include <morrowfell/Progress.h>
#include <platform/Error.h>
#include <soils/Sand.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace Morrowfell::Testing {
namespace {

class ReportLayoutTest : public ReporterTest {
 protected:
  void TearDown() override {
    Progress::SetListener(nullptr);
    ReporterTest::TearDown();
  }

  void OpenSands(int count) {
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 1; i <= count; ++i) items.push_back(std::make_shared<Sand>("Sand " + std::to_string(i)));
    Open(items);
  }

  // Where each sand's row stands in the report's text; fails unless each is there once, in order.
  void ExpectEverySandOnceInOrder(int count) {
    const std::string text = ReportText();
    std::size_t at = 0;
    for (int i = 1; i <= count; ++i) {
      const std::string row = "\nSand " + std::to_string(i) + "\n";
      const std::size_t found = text.find(row, at);
      ASSERT_NE(found, std::string::npos) << row;
      EXPECT_EQ(text.find(row, found + 1), std::string::npos) << row;
      at = found + 1;
    }
  }
};

// A layout that lays the report out again for every record grows with the square of the records and
// takes minutes for 2,500 rows; laid out a sheet at a time, each row goes into about one document of a
// sheet and a bit. (What it costs is measured in bench/ReportBench.cpp.)
TEST_F(ReportLayoutTest, ThousandsOfRecordsAreLaidOutOnceEachASheetAtATime) {
  OpenSands(2500);
  reporter->RefreshActionExecute(nullptr);
  const int pages = reporter->ReportControl().PreparedPageCount();
  ASSERT_GT(pages, 25);
  EXPECT_EQ(reporter->Preview()->PageCount(), pages);
  EXPECT_EQ(reporter->Preview()->Thumbnails()->count(), pages);
  ExpectEverySandOnceInOrder(2500);
  // The rows, the band's title and the template's other bands; a document is tried with twice the
  // pieces while all of them fit, and each sheet's pieces go into the next document after the one that
  // did not fit.
  const auto& work = reporter->ReportControl().LastLayoutWork();
  EXPECT_GE(work.pieces, 2501u);
  EXPECT_LE(work.laid_out, 3 * work.pieces) << work.pieces;
  EXPECT_LE(work.largest_document, 3 * work.pieces / static_cast<std::size_t>(pages)) << pages;
  // Each sheet that continues the table repeats its headings.
  for (int page : {1, pages / 2, pages - 1}) {
    EXPECT_TRUE(reporter->ReportControl().PageText(page).startsWith("Client: ")) << page;
    EXPECT_TRUE(reporter->ReportControl().PageText(page).contains("\nName\nType\n")) << page;
  }
}

// A record taller than a sheet goes on over as many sheets as it needs, and what follows it starts
// after it rather than being drawn over it or lost.
TEST_F(ReportLayoutTest, ARecordTallerThanASheetGoesOnOverTheNextSheets) {
  std::string words;
  for (int i = 0; i < 6000; ++i) words += "word" + std::to_string(i) + " ";
  UseTemplate(
      "<report-template version=\"1\"><page name=\"P\">"
      "<band name=\"Header\" title=\"Long\"><memo>" +
      words +
      "</memo></band>"
      "<band name=\"Soil\" layout=\"table\" title=\"Soils\"><memo heading=\"Name\"><field name=\"name\"/></memo></band>"
      "</page></report-template>");
  OpenSands(3);
  reporter->RefreshActionExecute(nullptr);
  ASSERT_TRUE(prompts.empty());
  auto& report = reporter->ReportControl();
  ASSERT_GE(report.PreparedPageCount(), 3);
  ExpectEverySandOnceInOrder(3);
  // The long text's first sheet holds its start, the sheets after it are drawn too.
  EXPECT_TRUE(report.PageText(0).contains("word0 word1 "));
  EXPECT_TRUE(report.PageText(report.PreparedPageCount() - 1).contains("Sand 3"));
  for (int page = 1; page < report.PreparedPageCount(); ++page) {
    QImage image(report.PageSize(page).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      report.DrawPage(painter, page);
    }
    // Ink in the body's middle: the text goes on there.
    int dark = 0;
    for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y) {
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    }
    if (page + 1 < report.PreparedPageCount()) EXPECT_GT(dark, 100) << page;
  }
}

// A long refresh reports its progress, one scale from start to end, and lets the event loop run (the
// program's listener paints the window then); the report shown stays until the new one is laid out.
// A short one says nothing.
TEST_F(ReportLayoutTest, ALongRefreshShowsItsProgressAndTheOldReportUntilTheNewIsReady) {
  std::vector<std::pair<std::size_t, std::size_t>> reports;
  std::vector<int> shown_pages;
  Progress::SetListener([&](std::size_t done, std::size_t total) {
    reports.emplace_back(done, total);
    shown_pages.push_back(reporter->Preview()->PageCount());
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  OpenSands(20);
  reporter->show();
  reporter->RefreshActionExecute(nullptr);
  EXPECT_TRUE(reports.empty());
  const int small = reporter->Preview()->PageCount();
  ASSERT_EQ(small, 1);

  OpenSands(1000);
  int ticks = 0;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start();
  reporter->RefreshActionExecute(nullptr);
  timer.stop();
  ASSERT_GE(reports.size(), 10u);
  EXPECT_GT(ticks, 0);
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].second, reports.back().second);
    if (i > 0) EXPECT_GE(reports[i].first, reports[i - 1].first) << i;
  }
  EXPECT_EQ(reports.back().first, reports.back().second);
  // While the pages are laid out (the first half) the old report is shown.
  const std::size_t scale = reports.back().second;
  std::size_t during_layout = 0;
  for (std::size_t i = 0; i < reports.size() && reports[i].first < scale / 2; ++i) {
    ++during_layout;
    EXPECT_EQ(shown_pages[i], small) << i;
  }
  EXPECT_GT(during_layout, 2u);
  EXPECT_GT(reporter->Preview()->PageCount(), 10);
  ExpectEverySandOnceInOrder(1000);
}

// A data set that fails halfway through a refresh: the failure reaches the command guard, the report
// and its preview stay as they were, and the progress comes to its end.
TEST_F(ReportLayoutTest, AFailingRefreshLeavesTheShownReport) {
  std::vector<std::pair<std::size_t, std::size_t>> reports;
  Progress::SetListener([&](std::size_t done, std::size_t total) { reports.emplace_back(done, total); });
  OpenSands(300);
  reporter->RefreshActionExecute(nullptr);
  const std::string before = ReportText();
  const int pages = reporter->Preview()->PageCount();
  ASSERT_GT(pages, 5);
  reporter->Preview()->SetPageNo(3);

  OpenSands(400);
  ReportDataSource* soils = reporter->DataSource("Soil");
  const auto answer = soils->on_get_value;
  int values = 0;
  soils->on_get_value = [&](const QString& field, QVariant& value) {
    if (++values == 1000) throw Error("The soil's texts cannot be read");
    answer(field, value);
  };
  reports.clear();
  EXPECT_FALSE(Guarded([&] { reporter->RefreshActionExecute(nullptr); }));
  ASSERT_EQ(guard_reports, std::vector<std::string>{"The soil's texts cannot be read"});
  EXPECT_EQ(ReportText(), before);
  EXPECT_EQ(reporter->ReportControl().PreparedPageCount(), pages);
  EXPECT_EQ(reporter->Preview()->PageCount(), pages);
  EXPECT_EQ(reporter->Preview()->Thumbnails()->count(), pages);
  EXPECT_EQ(reporter->Preview()->PageNo(), 3);
  if (!reports.empty()) EXPECT_EQ(reports.back().first, reports.back().second);

  // Once the data set answers again the next refresh shows the larger project.
  soils->on_get_value = answer;
  reporter->RefreshActionExecute(nullptr);
  ExpectEverySandOnceInOrder(400);
}

}  // namespace
}  // namespace Morrowfell::Testing
