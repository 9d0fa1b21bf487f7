/*
 * Drives the graph pane through its options box, its commands and the signal hub, then reads the
 * results back from the chart, the recorded messages and the saved files. No dialog waits for a
 * person: a runner fills in the options box and a chooser supplies the file path. Both hooks are
 * set outside the pane, so they stay in force until the fixture clears them. Tests that need data
 * first call EnterTwoLines and compare the chart through Lines, which turns it into text.
 */
#include "PaneFixture.h"

#include "../../ui/tests/PaneCommandsCheck.h"

#include <dialogs/FileBoxes.h>
#include <panes/GraphOptionsBox.h>
#include <panes/TMfGraphPaper.h>

#include <QChart>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QValueAxis>

#include <filesystem>
#include <fstream>

namespace Morrowfell::Testing {
namespace {

class GraphPaperTest : public PaneTest {
 protected:
  void SetUp() override {
    // The base goes first because the lines below use its connections list and its application.
    PaneTest::SetUp();
    // Keeps the flag sent with each message, which the save test checks beside the text and
    // severity.
    connections.emplace_back(
        SignalManager::Instance().ConnectToMessage([this](MessageSignalPtr, bool flag) { flags.push_back(flag); }));
    paper = std::make_unique<TMfGraphPaper>();
    paper->SetApplication(app);
  }
  void TearDown() override {
    // The hooks outlive a test, and some choosers capture its local variables by reference. One
    // left in place could be called by the next test with those variables gone.
    GraphOptionsBox::SetRunner({});
    SetFileChooser({});
    // The pane holds the application, so it is destroyed before the base takes its own set-up
    // down.
    paper.reset();
    PaneTest::TearDown();
  }

  // Two lines entered through the options box, the second with points in any order.
  void EnterTwoLines() {
    // The runner takes the place of showing the box: it edits the widgets, accepts and returns the
    // result, which tells the pane whether to apply the edits.
    GraphOptionsBox::SetRunner([](GraphOptionsBox& box) {
      box.AddSeries();
      // Each row is a value and then a depth. Space, comma and semicolon all separate the two, and
      // the empty row is skipped, which leaves (10, 0), (12.5, 2) and (15, 4).
      box.PointsEdit()->setPlainText("10 0\n12.5, 2\n\n15;4");
      // The new line becomes the current one, so the points edit now fills the second line and no
      // longer the first.
      box.AddSeries();
      box.SeriesList()->item(1)->setText("Settlement");
      box.PointsEdit()->setPlainText("-3 1\n5 6");
      box.TitleEdit()->setText("Site A");
      box.accept();
      return box.result();
    });
    paper->GraphOptionsActionExecute();
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (QAbstractSeries* each : paper->Chart()->series()) {
      // The cast is unchecked, so it relies on the pane adding nothing but line series to the
      // chart.
      auto* series = static_cast<QLineSeries*>(each);
      std::string line = series->name().toStdString() + (series->isVisible() ? "" : " (hidden)") + ":";
      for (const QPointF& p : series->points()) line += " " + std::to_string(p.x()) + "@" + std::to_string(p.y());
      lines.push_back(line);
    }
    return lines;
  }

  std::unique_ptr<TMfGraphPaper> paper;
  std::vector<bool> flags;
};

TEST_F(GraphPaperTest, TheChartHasDepthDownwardsOnTheLeftTheValueOnTopAndTheLegendBelow) {
  EXPECT_EQ(paper->TitleLabel()->text(), "<Project>");
  EXPECT_EQ(paper->Settings().subtitle, "<Calculation>");
  const auto left = paper->Chart()->axes(Qt::Vertical);
  // The size is asserted before the first element is read; a second vertical axis would also fail
  // here.
  ASSERT_EQ(left.size(), 1);
  EXPECT_EQ(left[0], paper->DepthAxis());
  EXPECT_EQ(left[0]->alignment(), Qt::AlignLeft);
  // A reversed axis puts its smallest value at the top, which makes depth grow downwards.
  EXPECT_TRUE(left[0]->isReverse());
  EXPECT_FALSE(left[0]->isGridLineVisible());
  EXPECT_EQ(paper->Settings().depth_title, "<Depth>");
  const auto top = paper->Chart()->axes(Qt::Horizontal);
  ASSERT_EQ(top.size(), 1);
  EXPECT_EQ(top[0]->alignment(), Qt::AlignTop);
  EXPECT_EQ(paper->Settings().value_title, "<Value>");
  EXPECT_EQ(paper->Chart()->legend()->alignment(), Qt::AlignBottom);
  EXPECT_TRUE(paper->Chart()->series().isEmpty());
}

// Each title shows as it was typed, "<Calculation>" too, on the pane and in the saved picture.
TEST_F(GraphPaperTest, EveryTitleShowsAsTyped) {
  paper->resize(640, 480);
  paper->show();
  // Pending events are processed first so that the chart has laid itself out, then the visible
  // text items of the scene are gathered.
  const auto shown = [&] {
    QCoreApplication::processEvents();
    QStringList texts;
    for (QGraphicsItem* item : paper->Chart()->scene()->items()) {
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
        // Plain text is what a reader sees. Qt Charts takes titles as rich text, so a "<Depth>"
        // passed on unescaped would be read as a tag and be missing here.
        texts << text->toPlainText();
      }
    }
    return texts;
  };
  const QStringList texts = shown();
  for (const char* title : {"<Calculation>", "<Depth>", "<Value>"}) EXPECT_TRUE(texts.contains(title)) << title;

  const auto picture = [&](const char* file) {
    QString reason;
    const QString path = QString::fromStdString((Folder() / file).string());
    EXPECT_TRUE(paper->SaveChart(path, reason)) << reason.toStdString();
    return QImage(path);
  };
  GraphSettings settings = paper->Settings();
  // The title holds "<", ">" and "&", the characters that rich text would treat as markup.
  settings.subtitle = "Bearing <ULS> & settlement";
  paper->ApplySettings(settings);
  EXPECT_TRUE(shown().contains("Bearing <ULS> & settlement"));
  // The settings must give back the text as typed. If they held an escaped form, opening and
  // accepting the options again could escape it twice.
  EXPECT_EQ(paper->Settings().subtitle, settings.subtitle);
  const QImage titled = picture("titled.png");
  GraphSettings untitled = settings;
  untitled.subtitle = untitled.depth_title = untitled.value_title = "";
  paper->ApplySettings(untitled);
  // Called for its event processing only, so that the new titles are laid out before the picture
  // is taken.
  shown();
  // A difference from the untitled picture proves that the titles are painted into the file and
  // not just on the screen.
  EXPECT_NE(picture("untitled.png"), titled);
  paper->ApplySettings(settings);
  shown();
  // Putting the titles back must give the first picture again, so the difference above came from
  // the titles and not from chance changes between two savings.
  EXPECT_EQ(picture("again.png"), titled);
}

TEST_F(GraphPaperTest, TheOptionsBoxEntersLinesAndRefusesPointsItCannotRead) {
  EnterTwoLines();
  // The first line keeps its default name, while the second takes the name typed into the list.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Series 1: 10.000000@0.000000 12.500000@2.000000 15.000000@4.000000",
                                               "Settlement: -3.000000@1.000000 5.000000@6.000000"}));
  EXPECT_EQ(paper->TitleLabel()->text(), "Site A");
  // The axes take in every point, depth downwards.
  EXPECT_LE(paper->ValueAxis()->min(), -3.0);
  // The bounds are inequalities, which leaves the axes free to extend past the data. The values
  // run from -3 to 15 and the depths from 0 to 6 over both lines.
  EXPECT_GE(paper->ValueAxis()->max(), 15.0);
  EXPECT_LE(paper->DepthAxis()->min(), 0.0);
  EXPECT_GE(paper->DepthAxis()->max(), 6.0);

  // A line that is not a value and a depth keeps the box open and the chart as it was.
  GraphOptionsBox::SetRunner([](GraphOptionsBox& box) {
    EXPECT_EQ(box.SeriesList()->count(), 2);
    // The box is filled from the chart, not from the text typed earlier: "12.5, 2" and "15;4" come
    // back with a single space and the empty row is gone.
    EXPECT_EQ(box.PointsEdit()->toPlainText(), "10 0\n12.5 2\n15 4");
    box.SeriesList()->setCurrentRow(1);
    box.PointsEdit()->setPlainText("1 2\n3 four");
    // Moving to the other row and deleting it checks that unreadable text is kept with its own
    // line, and comes back when that line is current again.
    box.SeriesList()->setCurrentRow(0);
    box.DeleteSeries();
    // The result is set beforehand so that the check after accept shows whether a refused accept
    // left it alone.
    box.setResult(QDialog::Rejected);
    box.accept();
    EXPECT_EQ(box.result(), QDialog::Rejected);
    // The message names the line by its title and counts rows from one: "1 2" can be read, so the
    // fault is in row 2.
    EXPECT_EQ(box.ErrorLabel()->text().toStdString(), "Settlement, line 2: '3 four' is not a value and a depth");
    EXPECT_EQ(box.PointsEdit()->toPlainText(), "1 2\n3 four");
    return box.result();
  });
  paper->GraphOptionsActionExecute();
  // The box had deleted "Series 1", yet the chart still has both lines, so its edits reach the
  // chart only once it is accepted.
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(GraphPaperTest, ShowNoneAndShowAllAndTheLegendHideAndShowEveryLine) {
  EnterTwoLines();
  paper->show();  // a legend entry counts as visible only on a shown chart
  paper->ShowNoneActionExecute();
  for (const auto& line : Lines()) EXPECT_NE(line.find("(hidden)"), std::string::npos) << line;
  // Hidden lines keep their legend entries, so a click can bring each back.
  for (QLegendMarker* marker : paper->Chart()->legend()->markers()) EXPECT_TRUE(marker->isVisible());
  paper->ShowAllActionExecute();
  for (const auto& line : Lines()) EXPECT_EQ(line.find("(hidden)"), std::string::npos) << line;
  const auto markers = paper->Chart()->legend()->markers();
  ASSERT_EQ(markers.size(), 2);
  // The signal is emitted directly in place of a mouse click. The handler toggles, so the first
  // click hides the second line, the next shows it, and the first line is untouched.
  emit markers[1]->clicked();
  EXPECT_FALSE(paper->Chart()->series()[1]->isVisible());
  EXPECT_TRUE(paper->Chart()->series()[0]->isVisible());
  emit markers[1]->clicked();
  EXPECT_TRUE(paper->Chart()->series()[1]->isVisible());
}

TEST_F(GraphPaperTest, ItFollowsTheSelectionAndForgetsADestroyedItemOrAClosedProjectKeepingTheChart) {
  auto sand = std::make_shared<CustomCohesiveSoil>("Sand");
  auto force = std::make_shared<ForceAction>("F1", "");
  Open({sand, force});
  EnterTwoLines();
  const auto before = Lines();
  auto& hub = SignalManager::Instance();
  hub.ItemSelected(sand);
  EXPECT_EQ(paper->CurrentItem(), sand);
  hub.ItemSelected(force);
  EXPECT_EQ(paper->CurrentItem(), force);
  // Only the destruction of the current item clears the selection; sand is no longer current, so
  // force stays.
  hub.ItemDestroyed(sand);
  EXPECT_EQ(paper->CurrentItem(), force);
  hub.ItemDestroyed(force);
  EXPECT_EQ(paper->CurrentItem(), nullptr);
  // An item is selected again so that closing the project has something to forget.
  hub.ItemSelected(sand);
  hub.DocumentClosed(app->GetDocument());
  EXPECT_EQ(paper->CurrentItem(), nullptr);
  // The chart belongs to the pane and not to the selected item, so no selection, destruction or
  // closing may change the lines.
  EXPECT_EQ(Lines(), before);
  EXPECT_TRUE(messages.empty());
}

TEST_F(GraphPaperTest, PrintingIsOfferedWhileAProjectIsOpen) {
  UI::Testing::ExpectEveryCommandMade<GraphPaperCommand>(*paper);
  QAction* print = paper->Action(GraphPaperCommand::PrintAction);
  QAction* preview = paper->Action(GraphPaperCommand::PrintPreviewAction);
  ASSERT_TRUE(print && preview);
  paper->PrintActionUpdate(print);
  EXPECT_FALSE(print->isEnabled());
  // The project has no items: being open is enough to offer printing.
  Open({});
  paper->PrintActionUpdate(preview);
  EXPECT_TRUE(preview->isEnabled());
  EXPECT_FALSE(paper->Action(GraphPaperCommand::RefreshAction)->isEnabled());
}

TEST_F(GraphPaperTest, SaveAsWritesSvgPngAndBmpAndReportsWhatItCouldNotWrite) {
  EnterTwoLines();
  struct Case {
    std::string file;
    QByteArray start;  // empty: nothing may be written
    std::string message;
    int severity;
  };
  const std::string dir = Folder().string();
  // The extension decides the format and its case matters, so "graph.SVG" is refused just as
  // "graph.emf" is, with nothing written.
  const Case cases[] = {
      {"graph.svg", "<?xml", "Saved '" + dir + "/graph.svg'", Message::information},
      {"graph.png", "\x89PNG", "Saved '" + dir + "/graph.png'", Message::information},
      {"graph.bmp", "BM", "Saved '" + dir + "/graph.bmp'", Message::information},
      {"graph.emf", "", "Could not save '" + dir + "/graph.emf'. Graphs are saved as .svg, .png or .bmp files",
       Message::error},
      {"graph.SVG", "", "Could not save '" + dir + "/graph.SVG'. Graphs are saved as .svg, .png or .bmp files",
       Message::error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Both records are emptied for each case, so that index 0 below is the message of this save.
    messages.clear();
    flags.clear();
    const std::string path = dir + "/" + c.file;
    SetFileChooser([&](const FileBoxRequest&) { return std::optional<std::string>(path); });
    paper->SaveAsActionExecute();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[0].severity, c.severity);
    EXPECT_FALSE(flags[0]);
    QFile file(QString::fromStdString(path));
    if (c.start.isEmpty()) {
      EXPECT_FALSE(file.exists());
    } else {
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      // The opening bytes show that the content really is in the format the extension promises.
      EXPECT_TRUE(file.readAll().startsWith(c.start));
    }
  }
  // A folder that does not exist: the reason is given.
  messages.clear();
  SetFileChooser([&](const FileBoxRequest&) { return std::optional<std::string>(dir + "/none/graph.png"); });
  paper->SaveAsActionExecute();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  // rfind with position 0 can match only at the start, so this is a prefix test. The size check
  // after it demands some reason behind the prefix without fixing its wording.
  EXPECT_EQ(messages[0].text.rfind("Could not save '" + dir + "/none/graph.png'. ", 0), 0u) << messages[0].text;
  EXPECT_GT(messages[0].text.size(), ("Could not save '" + dir + "/none/graph.png'. ").size());
  // Cancelled: nothing said.
  messages.clear();
  // An empty optional is how the chooser says that the person cancelled.
  SetFileChooser([](const FileBoxRequest&) { return std::optional<std::string>(); });
  paper->SaveAsActionExecute();
  EXPECT_TRUE(messages.empty());
}

TEST_F(GraphPaperTest, AReadOnlyGraphFileIsKeptWholeAndTheReasonGiven) {
  EnterTwoLines();
  for (const char* name : {"graph.svg", "graph.png"}) {
    SCOPED_TRACE(name);
    const std::string path = Folder().string() + "/" + name;
    { std::ofstream(path) << "last week's graph"; }
    // By default this call replaces all permissions, so no one keeps the right to write. It comes
    // after the stream's inner scope has closed, when the old text is already on the disk.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    messages.clear();
    SetFileChooser([&](const FileBoxRequest&) { return std::optional<std::string>(path); });
    paper->SaveAsActionExecute();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Could not save '" + path + "'. The file is read-only");
    EXPECT_EQ(messages[0].severity, Message::error);
    std::ifstream file(path);
    std::string text;
    std::getline(file, text);
    // The old content must survive, so the refusal has to come before the file is opened for
    // writing, which would empty it.
    EXPECT_EQ(text, "last week's graph");
  }
}

}  // namespace
}  // namespace Morrowfell::Testing
