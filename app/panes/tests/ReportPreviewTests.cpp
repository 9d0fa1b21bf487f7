// The report preview draws a sheet or a thumbnail when it comes into view, never the whole report at
// a refresh; a hidden strip draws no thumbnail at all.
#include "ReporterFixture.h"

#include <soils/Sand.h>

#include <QGraphicsItem>
#include <QScrollBar>

namespace Morrowfell::Testing {
namespace {

class ReportPreviewTest : public ReporterTest {
 protected:
  void OpenSands(int count) {
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 1; i <= count; ++i) items.push_back(std::make_shared<Sand>("Sand " + std::to_string(i)));
    Open(items);
  }

  // Paints the pane as its window would.
  void Paint() { (void)reporter->grab(); }

  ReportPreview& preview() { return *reporter->Preview(); }
};

TEST_F(ReportPreviewTest, OnlyTheSheetsAndThumbnailsInViewAreDrawn) {
  OpenSands(1500);
  reporter->show();
  reporter->RefreshActionExecute(nullptr);
  const int pages = preview().PageCount();
  ASSERT_GT(pages, 20);
  ASSERT_EQ(preview().Thumbnails()->count(), pages);
  // Nothing drawn until the window paints.
  EXPECT_EQ(preview().SheetsDrawn(), 0u);
  EXPECT_EQ(preview().ThumbnailsDrawn(), 0u);

  Paint();
  const std::size_t sheets = preview().SheetsDrawn(), thumbnails = preview().ThumbnailsDrawn();
  EXPECT_GE(sheets, 1u);
  EXPECT_LE(sheets, 4u);
  EXPECT_GE(thumbnails, 1u);
  EXPECT_LE(thumbnails, 8u);
  // Painting again draws nothing new: the pictures are kept.
  Paint();
  EXPECT_EQ(preview().ThumbnailsDrawn(), thumbnails);

  // The last page: its sheet and the thumbnails near it are drawn, still a few.
  reporter->LastPageActionExecute(nullptr);
  preview().Thumbnails()->scrollToBottom();
  Paint();
  EXPECT_GT(preview().SheetsDrawn(), sheets);
  EXPECT_LE(preview().SheetsDrawn(), sheets + 4);
  EXPECT_GT(preview().ThumbnailsDrawn(), thumbnails);
  EXPECT_LE(preview().ThumbnailsDrawn(), 2 * thumbnails + 2);
  EXPECT_FALSE(preview().Thumbnail(pages - 1).isNull());

  // A hidden strip draws none.
  reporter->ShowThumbnailsActionExecute(nullptr);
  ASSERT_FALSE(preview().ThumbnailsVisible());
  preview().Reload();
  Paint();
  EXPECT_EQ(preview().ThumbnailsDrawn(), 0u);
  EXPECT_GE(preview().SheetsDrawn(), 1u);
}

// The layout puts each record and title in a sheet's document about once, however long the report: a
// layout whose work grows faster than the records shows here as a growing share laid out again.
TEST_F(ReportPreviewTest, TheLayoutLaysEachRecordOutAboutOnce) {
  auto& report = reporter->ReportControl();
  std::vector<std::pair<std::size_t, std::size_t>> work;  // pieces, laid out
  for (const int sands : {300, 3000}) {
    OpenSands(sands);
    reporter->RefreshActionExecute(nullptr);
    ASSERT_GT(report.LastLayoutWork().pieces, static_cast<std::size_t>(sands));
    work.emplace_back(report.LastLayoutWork().pieces, report.LastLayoutWork().laid_out);
    EXPECT_GE(work.back().second, work.back().first);
    // Each sheet's document holds a tenth and two pieces more than fit, and the first sheet's grows from
    // forty pieces until one does not fit: about a third more than the pieces on a short report.
    EXPECT_LE(work.back().second, work.back().first * 3 / 2) << sands;
  }
  const double pieces = static_cast<double>(work[1].first) / work[0].first;
  const double laid_out = static_cast<double>(work[1].second) / work[0].second;
  EXPECT_LE(laid_out, pieces * 1.1);
}

// Scrolling through the sheets makes the sheet that fills the view the current page, and a page chosen
// is scrolled to; zooming keeps the current page.
TEST_F(ReportPreviewTest, TheCurrentPageFollowsTheScrollAndStaysThroughAZoom) {
  OpenSands(600);
  reporter->show();
  reporter->RefreshActionExecute(nullptr);
  const int pages = preview().PageCount();
  ASSERT_GT(pages, 8);
  QScrollBar* bar = preview().Sheets()->verticalScrollBar();
  bar->setValue(bar->maximum());
  EXPECT_EQ(preview().PageNo(), pages);
  bar->setValue(bar->minimum());
  EXPECT_EQ(preview().PageNo(), 1);

  preview().SetPageNo(5);
  EXPECT_EQ(preview().PageNo(), 5);
  EXPECT_EQ(preview().Thumbnails()->currentRow(), 4);
  const int at_page_five = bar->value();
  preview().SetZoom(2.0);
  EXPECT_EQ(preview().PageNo(), 5);
  EXPECT_GT(bar->value(), at_page_five);
  // Fitting the whole page shows the current page whole.
  preview().SetMode(ReportPreview::whole_page);
  EXPECT_EQ(preview().PageNo(), 5);
  QGraphicsView& view = *preview().Sheets();
  const auto under_middle = view.items(view.viewport()->rect().center());
  ASSERT_FALSE(under_middle.empty());
  const QRect sheet = view.mapFromScene(under_middle.front()->sceneBoundingRect()).boundingRect();
  EXPECT_TRUE(view.viewport()->rect().adjusted(-1, -1, 1, 1).contains(sheet)) << sheet.height();
}

}  // namespace
}  // namespace Morrowfell::Testing
