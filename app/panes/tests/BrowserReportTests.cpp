// The shipped stylesheets over a real project, the open-report routing and the stylesheets that the
// report step must refuse.

#include "BrowserFixture.h"
#include "LargeProject.h"

#include <actions/ForceAction.h>
#include <algorithms/AlphaAlgorithm.h>
#include <boreholes/Borehole.h>
#include <boreholes/SoilLayer.h>
#include <grounds/PlaneGround.h>
#include <morrowfell/HTMLReport.h>
#include <project/ConstructionSite.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/Validation.h>
#include <sections/CircularSection.h>
#include <soils/DrainedStrength.h>
#include <soils/Sand.h>
#include <standards/EN1997.h>
#include <vizerive/PadFooting.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>

namespace browser_test {

namespace {

// Finds the registered prototype that is a T, or derives from it, by trying each entry of the
// factory; the first match wins. Null means that none is registered, which MakeProject reports
// under the item's name.
template <class T>
std::shared_ptr<Item> PrototypeOf() {
  for (const auto& [key, prototype] : BaseApplication::factory) {
    if (std::dynamic_pointer_cast<T>(prototype)) return prototype;
  }
  return nullptr;
}

// One item of every category, each with a name that appears nowhere else.
const std::map<std::string, std::string> item_of_category = {
    {"Project Information", "Riverside Site"},
    {"Materials", "Dense Sand"},
    {"Sections", "Round Bar"},
    {"Geotechnical Constituents", "Upper Layer"},
    {"Structural Elements", "Pad Alpha"},
    {"Geometrical Objects", "Level Ground"},
    {"Actions", "Column Load"},
    {"Algorithms", "Alpha Rule"},
    {"Design Standards", "Limit Check Code"},
    {"Scenarios", "Stage One"},
    {"Calculations", "Check One"},
};

// A local port that notes whether anyone connected to it.
class Listener {
 public:
  // Any failure leaves port_ at 0, which the test that uses the listener checks before it starts.
  Listener() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the system for any free one; getsockname then tells which it
    // chose. This way test programs running side by side do not compete for a fixed port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(socket_, 4) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~Listener() {
    if (socket_ >= 0) ::close(socket_);
  }
  // A copy would close the same descriptor a second time.
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  int Port() const { return port_; }
  // A listening socket becomes readable when a connection is waiting. The poll allows 100 ms for a
  // late one, and since nothing is accepted, asking again gives the same answer.
  bool Connected() const {
    pollfd wait{socket_, POLLIN, 0};
    return ::poll(&wait, 1, 100) > 0;
  }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace

class ReportTest : public BrowserTest {
 protected:
  // Fills a new project with twelve items: one for each of the eleven entries of item_of_category,
  // and a borehole, which the table leaves out.
  void MakeProject() {
    const auto document = app->NewDocument();
    ASSERT_TRUE(document);
    // Whatever was broadcast while the project was created is dropped, so that tests can count the
    // messages of their own reports.
    messages.clear();
    const std::pair<std::shared_ptr<Item>, const char*> items[] = {
        {PrototypeOf<ConstructionSite>(), "Riverside Site"}, {PrototypeOf<Sand>(), "Dense Sand"},
        {PrototypeOf<CircularSection>(), "Round Bar"},       {PrototypeOf<SoilLayer>(), "Upper Layer"},
        {PrototypeOf<Borehole>(), "North Borehole"},         {PrototypeOf<PadFooting>(), "Pad Alpha"},
        {PrototypeOf<PlaneGround>(), "Level Ground"},        {PrototypeOf<ForceAction>(), "Column Load"},
        {PrototypeOf<AlphaAlgorithm>(), "Alpha Rule"},       {PrototypeOf<EN1997>(), "Limit Check Code"},
        {PrototypeOf<ConstructionStage>(), "Stage One"},     {PrototypeOf<Validation>(), "Check One"},
    };
    for (const auto& [prototype, name] : items) {
      ASSERT_TRUE(prototype) << name;
      document->Create(prototype)->Rename(name);
    }
  }
};

// Makes 22 reports, eleven categories in two forms, and searches each for its own item and for the
// ten names of the others. This works because each name is unique, so a name found in the wrong
// report can only come from an item listed there.
TEST_F(ReportTest, EveryStylesheetListsTheItemsOfItsCategoryAndNoOthers) {
  MakeProject();
  for (const bool detailed : {false, true}) {
    for (const auto& [category, name] : item_of_category) {
      if (detailed) {
        browser->ShowDetailedReport(category);
      } else {
        browser->ShowSummaryReport(category);
      }
      // The summary and the detailed report of a category go to the same file, so the second pass
      // overwrites the first. The "(detailed)" in the heading tells which of the two was read.
      const auto report = ReportsOutput() / (category + ".html");
      ASSERT_EQ(browser->CurrentReport(), report) << category;
      EXPECT_EQ(view->LastAddress(), "file://" + report.string());
      const std::string html = ReadText(report);
      EXPECT_NE(html.find("<h2>" + category + (detailed ? " (detailed)" : "") + "</h2>"), std::string::npos)
          << category;
      EXPECT_NE(html.find(name), std::string::npos) << category << " lacks " << name;
      for (const auto& [other_category, other] : item_of_category) {
        if (other_category != category) {
          EXPECT_EQ(html.find(other), std::string::npos) << category << " shows " << other;
        }
      }
      EXPECT_EQ(browser->StatusText(1), "Report generated");
    }
  }
  // None of the 22 reports may have broadcast anything, not even a notice.
  EXPECT_TRUE(messages.empty());
}

// A ground without bounds is written with an extent of 100 km either way; the reports say it is
// unbounded, and a bounded extent keeps its number.
TEST_F(ReportTest, AGroundsUnboundedExtentReadsUnbounded) {
  MakeProject();
  const auto ground = std::dynamic_pointer_cast<PlaneGround>(app->GetDocument()->FindItem("Level Ground"));
  ASSERT_TRUE(ground);
  // The lower end gets a real bound of -12.5 m, while the upper end is set to 1.0e5 m, the 100 km
  // that mean no bound.
  ground->SetXExtent(SpaceItem::Length(-12.5), SpaceItem::Length(1.0e5));
  for (const bool detailed : {false, true}) {
    SCOPED_TRACE(detailed ? "detailed" : "summary");
    if (detailed) {
      browser->ShowDetailedReport("Geometrical Objects");
    } else {
      browser->ShowSummaryReport("Geometrical Objects");
    }
    const std::string html = ReadText(ReportsOutput() / "Geometrical Objects.html");
    // This is how 100000 would look if the raw number reached the page, as in "1e+05".
    EXPECT_EQ(html.find("e+05"), std::string::npos) << html;
    EXPECT_NE(html.find("-12.5 m"), std::string::npos) << html;
    // Counts every occurrence, since one alone would not show that each open end is handled. Three
    // ends remain unbounded once the lower x end has its number.
    std::size_t unbounded = 0;
    for (auto at = html.find("unbounded"); at != std::string::npos; at = html.find("unbounded", at + 1)) ++unbounded;
    EXPECT_EQ(unbounded, 3u) << html;
  }
}

TEST_F(ReportTest, AllItemsListsEveryItemAndTheDetailedReportEveryValue) {
  MakeProject();
  browser->ShowSummaryReport("All Items");
  std::string html = ReadText(ReportsOutput() / "All Items.html");
  for (const auto& [category, name] : item_of_category) EXPECT_NE(html.find(name), std::string::npos) << name;
  // The borehole is not in item_of_category, so the loop above does not cover it.
  EXPECT_NE(html.find("North Borehole"), std::string::npos);
  EXPECT_NE(html.find("Corvale Report"), std::string::npos);  // the title handed in

  // A field left out of the summary is in the detailed report, with its angle in degrees.
  const auto sand = std::dynamic_pointer_cast<Sand>(app->GetDocument()->FindItem("Dense Sand"));
  ASSERT_TRUE(sand);
  sand->SetPeakDrainedStrength(DrainedStrength(Angle(35.0), Quantity<1, -1, -2>(0.0)));
  browser->ShowDetailedReport("Materials");
  html = ReadText(ReportsOutput() / "Materials.html");
  // This label serves as the marker between the two forms: it must be here and must be missing
  // from the summary made below, which overwrites the same file.
  EXPECT_NE(html.find("strict validation"), std::string::npos);
  EXPECT_NE(html.find("peak angle of shearing"), std::string::npos);
  // The two bytes are the degree sign in UTF-8, so the page has to be written in that encoding.
  EXPECT_NE(html.find("35\xC2\xB0"), std::string::npos);
  browser->ShowSummaryReport("Materials");
  html = ReadText(ReportsOutput() / "Materials.html");
  EXPECT_EQ(html.find("strict validation"), std::string::npos);
}

// A stylesheet whose work grows with the square of the items needs tens of seconds for a large project
// where each shipped one needs well under one. The work is checked in two ways that the machine's load
// does not move (the time is measured in bench/ReportBench.cpp):
// - a project ten times larger takes each stylesheet at most about ten times the XPath steps; looking up
//   each item's references by a walk over the project would take a hundred times;
// - no stylesheet takes a "//" step. libxml2 merges the results of such a step node by node against
//   those gathered so far, at a cost that grows with the square of the nodes and that it counts in no
//   step; walking down once from each family ("Family/descendant::*") costs the same as its nodes.
// The projects are written out once each and every stylesheet runs over them as a report does.
TEST_F(ReportTest, EveryShippedStylesheetsWorkGrowsWithTheProject) {
  // Fills a new project of the given size, writes its XML once and runs every stylesheet of both
  // folders over it. The result maps names such as "Detailed/Materials" to the XPath steps taken.
  // HTMLReport is used directly, without the pane, because the pane's commands do not give the
  // step count.
  const auto steps_over = [&](int sites) {
    const auto document = app->NewDocument();
    Testing::FillLargeProject(*document, sites);
    const auto xml = app->GenerateXMLReport();
    const std::string project = ReadText(xml);
    std::map<std::string, unsigned long> steps;
    for (const std::string folder : {"HTML", "Detailed"}) {
      for (const auto& entry : std::filesystem::directory_iterator(app->ReportsPath() / folder)) {
        const std::string name = folder + "/" + entry.path().stem().string();
        // The name includes the folder, so the two forms of a report get separate files here,
        // unlike reports made through the pane.
        const HTMLReport report(entry.path(), xml, project, {{"title", "Large"}}, {app->ReportsPath()},
                                ReportsOutput() / (name + ".html"), "<File/>: <Error/>");
        // The entry is created as zero and passed on to be filled. A run that counted nothing
        // would leave it there and fail the check for more than zero below. A throwing stylesheet
        // is noted and the others still run.
        EXPECT_NO_THROW(report.Make(steps[name])) << name;
      }
    }
    return steps;
  };
  const auto small = steps_over(30);
  // The large project has to come second: its pages replace the small ones, and the names looked
  // for further down exist only in it.
  const auto large = steps_over(300);
  // Eleven categories and All Items make twelve stylesheets, in two folders. The fixed number also
  // guards against an empty or incomplete folder, over which the loops would pass without checking
  // anything.
  ASSERT_EQ(small.size(), 24u);
  ASSERT_EQ(large.size(), small.size());
  for (const auto& [name, steps] : small) {
    EXPECT_GT(steps, 0u) << name;
    // Twelve rather than ten leaves some slack for the tenfold project. A stylesheet with 1000
    // steps for 30 sites may take 12000 for 300, while quadratic work would need about 100000.
    EXPECT_LE(large.at(name), 12 * steps) << name << ": " << steps << " then " << large.at(name);
  }
  const std::string html = ReadText(ReportsOutput() / "Detailed" / "All Items.html");
  // The sites are numbered from zero, so "Stage 299" belongs to the last of the 300 and shows that
  // the list is not cut short.
  for (const char* name : {"Sand 0", "Lower 17", "Concrete 205", "Stage 299"}) {
    EXPECT_NE(html.find(name), std::string::npos) << name;
  }

  // The second half reads the stylesheets themselves as XML and looks for "//" in each attribute
  // value, where XSLT keeps its expressions. Reading them as XML, not as plain text, keeps
  // comments and namespace addresses out of the search.
  for (const std::string folder : {"HTML", "Detailed"}) {
    for (const auto& entry : std::filesystem::directory_iterator(app->ReportsPath() / folder)) {
      QFile file(QString::fromStdString(entry.path().string()));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.path();
      QXmlStreamReader reader(&file);
      while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        // Namespace declarations are not among the attributes.
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
          EXPECT_FALSE(attribute.value().contains(QLatin1String("//")))
              << entry.path() << ": " << reader.name().toString().toStdString() << " "
              << attribute.qualifiedName().toString().toStdString() << "=\""
              << attribute.value().toString().toStdString() << "\"";
        }
      }
      // A syntax error also ends the loop above, so without this check the unread rest of a broken
      // file would pass unnoticed.
      EXPECT_FALSE(reader.hasError()) << entry.path() << ": " << reader.errorString().toStdString();
    }
  }
}

// A report that fails writes nothing: the page shown, and the file of the last report of that name, stay.
TEST_F(ReportTest, AFailedReportLeavesTheShownPageAndTheLastReport) {
  MakeProject();
  browser->ShowSummaryReport("Materials");
  const auto page = ReportsOutput() / "Materials.html";
  ASSERT_EQ(view->LastAddress(), "file://" + page.string());
  // The content is kept for comparison, because the failing report has the same name and would
  // overwrite this very file.
  const std::string before = ReadText(page);
  ASSERT_NE(before.find("Dense Sand"), std::string::npos);

  // The person's own copy of the stylesheet gives up halfway through its output.
  const auto own = app->UserReportsPath() / "HTML" / "Materials.xslt";
  std::filesystem::create_directories(own.parent_path());
  std::ofstream(own) << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                        "<xsl:template match=\"/\"><html><body><p>half a page</p>"
                        "<xsl:message terminate=\"yes\">given up</xsl:message></body></html></xsl:template>"
                        "</xsl:stylesheet>";
  messages.clear();
  // The number of navigations is needed besides the address: loading the same page once more would
  // leave LastAddress() unchanged.
  const std::size_t navigations = view->navigations.size();
  browser->ShowSummaryReport("Materials");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  // The message has to name the person's copy, which shows that it was run in place of the shipped
  // stylesheet of that name.
  EXPECT_NE(messages[0].text.find(own.string()), std::string::npos) << messages[0].text;
  EXPECT_EQ(view->navigations.size(), navigations);
  EXPECT_EQ(view->LastAddress(), "file://" + page.string());
  EXPECT_EQ(browser->CurrentReport(), page);
  EXPECT_EQ(ReadText(page), before);
  // Nothing half written lies next to it.
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(ReportsOutput())) {
    files.push_back(entry.path().filename().string());
  }
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(files.begin(), files.end());
  // Beside the page there is only the project's XML, from which the reports are made.
  EXPECT_EQ(files, (std::vector<std::string>{"Materials.html", "XMLReport.xml"}));
}

// The stylesheet runs aside: meanwhile the event loop goes on (a timer keeps firing, the windows are
// painted) and the main window's progress bar is busy; afterwards it is empty again.
TEST_F(ReportTest, TheEventLoopGoesOnWhileAReportIsMade) {
  const auto document = app->NewDocument();
  ASSERT_TRUE(document);
  Testing::FillLargeProject(*document, 100);
  QProgressBar bar;
  browser->SetProgressBar(&bar);
  int ticks = 0;
  int busy_ticks = 0;
  QTimer timer;
  // An interval of zero fires on each pass of the event loop that has nothing else waiting, so the
  // ticks show how long the loop was kept running.
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    // A Qt progress bar whose minimum and maximum are both zero shows that work is going on
    // without saying how much.
    if (bar.minimum() == 0 && bar.maximum() == 0) ++busy_ticks;
  });
  timer.start();
  // Returns only when the report is finished. Nothing else in this test runs the event loop
  // between start and stop, so each tick counted comes from within this call.
  browser->ShowDetailedReport("All Items");
  timer.stop();
  EXPECT_GT(busy_ticks, 0);
  // Equal counts mean that the bar turned busy before the loop first ran and was not reset while
  // it still did.
  EXPECT_EQ(busy_ticks, ticks);  // busy for as long as the loop ran
  EXPECT_EQ(bar.maximum(), 100);
  // One below the minimum is the value a Qt progress bar has after a reset, which differs from a
  // bar standing at zero percent.
  EXPECT_EQ(bar.value(), bar.minimum() - 1);  // empty
  EXPECT_EQ(view->LastAddress(), "file://" + (ReportsOutput() / "All Items.html").string());
  EXPECT_NE(ReadText(ReportsOutput() / "All Items.html").find("Stage 99"), std::string::npos);
  EXPECT_TRUE(messages.empty());
}

// A category without items is no failure: the page is still made and says in words that there is
// nothing to list.
TEST_F(ReportTest, AnEmptyCategorySaysSo) {
  ASSERT_TRUE(app->NewDocument());
  browser->ShowSummaryReport("Sections");
  EXPECT_NE(ReadText(ReportsOutput() / "Sections.html").find("There are no sections in this project."),
            std::string::npos);
}

// The pane takes the stylesheet's name from the action, so a changed caption would ask for another
// file. One summary and one detailed action are triggered, and the headings show which stylesheet
// ran.
TEST_F(ReportTest, ReportActionsUseTheStylesheetNamedByTheirCaption) {
  MakeProject();
  browser->Action(BrowserCommand::AlgorithmsReportAction)->trigger();
  EXPECT_EQ(browser->CurrentReport(), ReportsOutput() / "Algorithms.html");
  EXPECT_NE(ReadText(browser->CurrentReport()).find("<h2>Algorithms</h2>"), std::string::npos);
  browser->Action(BrowserCommand::DetailedAllItemsReportAction)->trigger();
  EXPECT_NE(ReadText(ReportsOutput() / "All Items.html").find("<h2>All Items (detailed)</h2>"), std::string::npos);
  // Commands triggered through an action could end in the guard's reporter, so an empty list shows
  // that neither did.
  EXPECT_TRUE(guarded.empty());
}

TEST_F(ReportTest, WithoutAProjectTheReportsShowTheNoticeAndAreDisabled) {
  // The three commands all lead to this one page, and none of them counts as a report, so
  // CurrentReport() stays empty.
  const auto notice = "file://" + (app->ReportsPath() / "ReportNotAvailable.html").string();
  browser->ShowSummaryReport("Materials");
  EXPECT_EQ(view->LastAddress(), notice);
  browser->ShowDetailedReport("Materials");
  EXPECT_EQ(view->LastAddress(), notice);
  browser->XMLReportActionExecute(nullptr);
  EXPECT_EQ(view->LastAddress(), notice);
  EXPECT_TRUE(browser->CurrentReport().empty());
  EXPECT_TRUE(messages.empty());  // the notice page is shipped

  // Calling the commands directly, as above, works even though their actions are disabled; the
  // enabled state is worked out here.
  browser->UpdateActions();
  using enum BrowserCommand;
  for (BrowserCommand id : {MaterialsReportAction, DetailedCalculationsReportAction, XMLReportAction}) {
    EXPECT_FALSE(browser->Action(id)->isEnabled()) << browser->Action(id)->objectName().toStdString();
  }
  // Opening a report and moving through the history stay enabled without a project.
  for (BrowserCommand id : {OpenReportAction, GoBackAction, GoForwardAction}) {
    EXPECT_TRUE(browser->Action(id)->isEnabled()) << browser->Action(id)->objectName().toStdString();
  }
  ASSERT_TRUE(app->NewDocument());
  // The state is worked out afresh now that a project is open.
  browser->UpdateActions();
  EXPECT_TRUE(browser->Action(BrowserCommand::MaterialsReportAction)->isEnabled());
}

TEST_F(ReportTest, TheXmlReportShowsTheProjectWrittenAsXml) {
  MakeProject();
  browser->XMLReportActionExecute(nullptr);
  EXPECT_EQ(view->LastAddress(), "file://" + app->XMLReport().string());
  // Finding an item's name shows that the file was written from the current project and is not
  // just an empty frame.
  EXPECT_NE(ReadText(app->XMLReport()).find("name=\"Pad Alpha\""), std::string::npos);
}

TEST_F(ReportTest, OpenReportMakesReportsOnlyFromStylesheetsAndShowsEveryOtherFile) {
  struct Asked {
    QString title, folder, filter;
  };
  std::vector<Asked> asked;
  std::filesystem::path answer;
  // Takes the place of the file dialog: it notes what it was asked and returns answer. That is
  // captured by reference, so each case below sets its own file, and an empty path means that the
  // dialog was cancelled.
  browser->SetReportChooser([&](QWidget*, const QString& title, const QString& folder, const QString& filter) {
    asked.push_back({title, folder, filter});
    return answer;
  });

  // No project: no dialog at all.
  answer = Write("r.html", "<html/>");
  browser->OpenReportActionExecute(nullptr);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(view->navigations.empty());

  MakeProject();
  // Counts the elements named "Pad Alpha". The project has one, so a transformed page reads "1
  // pad", which neither the stylesheet's own text nor a run over another project would give.
  const std::string stylesheet =
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
      "<xsl:template match=\"/\"><html><body><xsl:value-of select=\"count(//*[@name='Pad Alpha'])\"/> pad</body></html>"
      "</xsl:template></xsl:stylesheet>";
  struct Case {
    std::string file;
    bool transformed;
  };
  // The extension decides, whatever its case: "U.XSL" and "Mixed.Xslt" are transformed, while
  // "r.HTML" is shown as it is.
  const Case cases[] = {
      {"r.HTML", false}, {"p.svg", false}, {"d.dwf", false},     {"page.htm", false},
      {"s.xslt", true},  {"U.XSL", true},  {"Mixed.Xslt", true},
  };
  for (const auto& c : cases) {
    answer = Write(c.file, c.transformed ? stylesheet : "<html><body>page</body></html>");
    // Cleared for each case, so that exactly one navigation can be expected.
    view->navigations.clear();
    browser->OpenReportActionExecute(nullptr);
    // Where a report from this file would go, "U.XSL" giving "U.html". For files that are merely
    // shown, nothing may appear there.
    const auto made = ReportsOutput() / (answer.stem().string() + ".html");
    ASSERT_EQ(view->navigations.size(), 1u) << c.file;
    if (c.transformed) {
      EXPECT_EQ(view->LastAddress(), "file://" + made.string()) << c.file;
      EXPECT_NE(ReadText(made).find("1 pad"), std::string::npos) << c.file;
    } else {
      EXPECT_EQ(view->LastAddress(), "file://" + answer.string()) << c.file;
      EXPECT_FALSE(std::filesystem::exists(made)) << c.file;
    }
  }
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front().title, "Choose a report to show...");
  EXPECT_EQ(asked.front().folder, QString::fromStdString(app->ReportsPath().string()));
  EXPECT_EQ(asked.front().filter,
            "XML Stylesheet (*.xslt);;Scalable Vector Graphic (*.svg);;Design Web Format (*.dwf);;"
            "Hyper Text Markup Language (*.html)");
  EXPECT_TRUE(browser->CurrentReport().empty());  // only the report commands set it

  // Cancelled: nothing.
  answer.clear();
  view->navigations.clear();
  browser->OpenReportActionExecute(nullptr);
  EXPECT_TRUE(view->navigations.empty());
}

// Runs one stylesheet that writes to a path of its own choosing and one that fetches over the
// network. Each must fail with one error that names it, without a report file and with the shown
// page kept. Looking for the planted file and for a connection then shows that the attempt itself
// had no effect, which the error alone would not prove.
TEST_F(ReportTest, AStylesheetThatWritesAFileOrReadsTheNetworkIsRefused) {
  MakeProject();
  const Listener server;
  ASSERT_NE(server.Port(), 0);
  const auto planted = folder / "planted.html";
  // The EXSLT document element lets a stylesheet write further output files. The target lies
  // outside the reports' folder, so a file found there can come only from this element.
  const std::string writer =
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\""
      " xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\">"
      "<xsl:template match=\"/\"><exsl:document href=\"" +
      planted.string() +
      "\"><p>planted</p></exsl:document>"
      "<html><body>written</body></html></xsl:template></xsl:stylesheet>";
  // XSLT's document() loads another file while the stylesheet runs. Here it points at the
  // listener, so that a request would be noticed without leaving the machine.
  const std::string reader =
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
      "<xsl:template match=\"/\"><html><body><xsl:copy-of select=\"document('http://127.0.0.1:" +
      std::to_string(server.Port()) + "/secret.xml')\"/></body></html></xsl:template></xsl:stylesheet>";
  std::filesystem::path answer;
  browser->SetReportChooser([&](QWidget*, const QString&, const QString&, const QString&) { return answer; });
  // Gives the view a known address, against which "the page did not change" can be checked.
  browser->Navigate("file:///start.html");

  for (const auto& [file, text] : {std::pair{"writer.xslt", writer}, std::pair{"reader.xslt", reader}}) {
    messages.clear();
    answer = Write(file, text);
    browser->OpenReportActionExecute(nullptr);
    EXPECT_EQ(view->LastAddress(), "file:///start.html") << file;  // the page shown stays
    ASSERT_EQ(messages.size(), 1u) << file;
    EXPECT_EQ(messages[0].severity, Message::error);
    EXPECT_TRUE(messages[0].flag);
    EXPECT_NE(messages[0].text.find(answer.string()), std::string::npos) << messages[0].text;
    EXPECT_FALSE(std::filesystem::exists(ReportsOutput() / (answer.stem().string() + ".html"))) << file;
  }
  EXPECT_FALSE(std::filesystem::exists(planted));
  // Asked after both stylesheets have run, with a short wait for a connection that is still on its
  // way.
  EXPECT_FALSE(server.Connected());
  EXPECT_TRUE(guarded.empty());
}

// A stylesheet that would run for ever offers a Cancel, and meanwhile the rest of the program takes
// no input; Cancel ends it, the page shown stays, nothing is written and the cancel is said once, as
// no fault.
TEST_F(ReportTest, ALongReportOffersACancelThatEndsIt) {
  MakeProject();
  // The template calls itself twice with n - 1. Starting from 60 that makes 2^60 calls at the last
  // level, about 10^18, so it does not end in practice. The nesting is only 61 deep, though, so
  // the run is long without being deeply recursive and Cancel is what has to stop it.
  const std::string endless =
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
      "<xsl:template match=\"/\"><html><xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"60\"/>"
      "</xsl:call-template></html></xsl:template>"
      "<xsl:template name=\"t\"><xsl:param name=\"n\"/><xsl:if test=\"$n &gt; 0\">"
      "<xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"$n - 1\"/></xsl:call-template>"
      "<xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"$n - 1\"/></xsl:call-template>"
      "</xsl:if></xsl:template></xsl:stylesheet>";
  const std::filesystem::path answer = Write("endless.xslt", endless);
  browser->SetReportChooser([&](QWidget*, const QString&, const QString&, const QString&) { return answer; });
  browser->Navigate("file:///start.html");
  messages.clear();

  bool blocked = false;
  QString label;
  QTimer poll;
  // The command below does not return until the report has ended, so the Cancel must be pressed
  // from a timer that fires while the command keeps the event loop running.
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // The dialog is not there from the start; until it appears with a usable button, each tick
    // simply returns and the next one looks again.
    if (modal == nullptr) return;
    auto* cancel = modal->findChild<QPushButton*>();
    if (cancel == nullptr || !cancel->isEnabled()) return;
    // Both facts are read before the click, since the dialog may be gone after it.
    blocked = modal->windowModality() == Qt::ApplicationModal;
    label = modal->findChild<QLabel*>()->text();
    cancel->click();
  });
  poll.start();
  browser->OpenReportActionExecute(nullptr);
  poll.stop();

  // Stays false if no dialog ever came up or if it blocked less than the whole application.
  EXPECT_TRUE(blocked);
  EXPECT_EQ(label, "Making the report from endless.xslt...");
  // The dialog must not outlive the command, or the program would go on refusing input.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(view->LastAddress(), "file:///start.html");
  EXPECT_FALSE(std::filesystem::exists(ReportsOutput() / "endless.html"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The report could not be made from '" + answer.string() + "': it was cancelled");
  // The person asked for this end, so it is told as information, whereas a stylesheet that fails
  // by itself gives an error.
  EXPECT_EQ(messages[0].severity, Message::information);
  EXPECT_TRUE(guarded.empty());
}

}  // namespace browser_test
