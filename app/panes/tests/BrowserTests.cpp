// The web pane over a recording page view: navigation flags, status panels, files, the home page,
// the section drawings, the actions and the menus.

#include "BrowserFixture.h"

#include "../../ui/tests/PaneCommandsCheck.h"

#include <services/VisualStyles.h>

#include <sections/BearingPileSection.h>
#include <soils/Sand.h>

#include <QMenu>
#include <QStatusBar>

namespace browser_test {

TEST_F(BrowserTest, NavigationSkipsTheCacheWhenTheAddressHoldsALocalOrScriptSchemeAnywhere) {
  const std::pair<std::string, int> cases[] = {
      {"https://www.example.com/page", 2}, {"/tmp/report.html", 2},   {"mailto:someone@example.com", 2},
      {"file:///tmp/report.html", 14},     {"res://module/page", 14}, {"about://blank", 14},
      {"javascript://void", 14},           {"mailto://someone", 14},  {"https://example.com/?next=file://x", 14},
  };
  for (const auto& [address, flags] : cases) {
    browser->Navigate(address);
    // The list is checked first because back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(view->navigations.empty());
    EXPECT_EQ(view->navigations.back().address, address);
    EXPECT_EQ(view->navigations.back().flags, flags) << address;
  }
}

TEST_F(BrowserTest, StatusPanelsShowTheAddressRequestedThenTheOneLoaded) {
  // Before the first navigation both panels hold placeholder captions, not empty text.
  EXPECT_EQ(browser->StatusText(0), "URL requested");
  EXPECT_EQ(browser->StatusText(1), "URL loaded");
  browser->Navigate("/tmp/a.html");
  EXPECT_EQ(browser->StatusText(0), "/tmp/a.html");
  // A new request empties the second panel until the view reports completion, so the address of an
  // earlier page is not taken for the new one.
  EXPECT_EQ(browser->StatusText(1), "");
  view->Complete("file:///tmp/a.html");
  EXPECT_EQ(browser->StatusText(1), "file:///tmp/a.html");

  // The view's location is set by hand before each step. The second panel then shows it after
  // going back or forward without a Complete call.
  view->location = "file:///tmp/back.html";
  browser->GoBack();
  EXPECT_EQ(view->backs, 1);
  EXPECT_EQ(browser->StatusText(1), "file:///tmp/back.html");
  view->location = "file:///tmp/forward.html";
  browser->Action(BrowserCommand::GoForwardAction)->trigger();
  EXPECT_EQ(view->forwards, 1);
  EXPECT_EQ(browser->StatusText(1), "file:///tmp/forward.html");
  browser->StopLoading();
  EXPECT_EQ(view->stops, 1);
  EXPECT_EQ(browser->StatusText(1), "Loading stopped");
  // Stopping overwrites the second panel but not the location, so CurrentLocation cannot be read
  // from the panel's text.
  EXPECT_EQ(browser->CurrentLocation(), "file:///tmp/forward.html");
}

TEST_F(BrowserTest, AMissingFileIsOneWarningNamingItAndThePageStays) {
  // The folder is missing as well as the file, and the name holds a space and a "#" to show that
  // the warning gives the path as it stands.
  const auto missing = folder / "no such folder" / "page #1.html";
  browser->ShowFile(missing);
  // No recorded navigation means the view was never asked to leave its page.
  EXPECT_TRUE(view->navigations.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The file " + missing.string() + " could not be found");
  EXPECT_EQ(messages[0].severity, Message::warning);
  EXPECT_TRUE(messages[0].flag);

  const auto page = Write("a page #1.html", "<html/>");
  browser->ShowFile(page);
  EXPECT_EQ(view->LastAddress(), "file://" + page.string());
  EXPECT_EQ(view->navigations.back().flags, 14);
}

TEST_F(BrowserTest, TheHomePageIsTheShippedWelcomePageOrAWarningWhenItIsMissing) {
  browser->ShowHomePage();
  const auto welcome = app->ReportsPath() / "Welcome" / "Corvale.html";
  // The shipped page must exist for the rest to mean anything, so the test stops here if it does
  // not.
  ASSERT_TRUE(std::filesystem::exists(welcome));
  EXPECT_EQ(view->LastAddress(), "file://" + welcome.string());

  // The person's own copy comes first.
  const auto own = folder / "user" / "reports" / "Welcome" / "Corvale.html";
  // An ofstream does not create folders, so the parents are made first.
  std::filesystem::create_directories(own.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the home page is asked for again.
  std::ofstream(own) << "<html/>";
  browser->ShowHomePage();
  EXPECT_EQ(view->LastAddress(), "file://" + own.string());

  // Earlier messages are dropped so that the count below belongs to the missing page alone.
  messages.clear();
  const auto missing = folder / "gone" / "Welcome.html";
  // A page set explicitly is used even though the person's own copy and the shipped one both
  // exist: the warning names this path, with no quiet fallback to either.
  browser->SetHomePage(missing);
  browser->ShowHomePage();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text.find(missing.string()), std::string::npos);
}

TEST(ReportNames, AreTheCaptionWithoutItsFirstAmpersand) {
  // Only the first ampersand goes, so "A&&B" keeps its second one and becomes "A&B". A caption
  // without any, or an empty one, comes back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"Algorit&hms", "Algorithms"},
      {"&Project Information", "Project Information"},
      {"A&&B", "A&B"},
      {"Plain", "Plain"},
      {"", ""},
  };
  for (const auto& [caption, name] : cases) EXPECT_EQ(TMfBrowser::ReportNameFromCaption(caption), name) << caption;
}

class SectionSelection : public BrowserTest {
 protected:
  // Builds a new section on each call, so that every selection below is of a fresh item. The tests
  // depend only on the drawing path; the quantities are there to fill the other arguments.
  std::shared_ptr<BearingPileSection> Section(const std::filesystem::path& drawing) {
    auto section = std::make_shared<BearingPileSection>("Pile Section", "");
    section->SetSectionValues("UBP 1", drawing, Quantity<0, 2, 0>(0.01), Quantity<0, 1, 0>(1.0),
                              Quantity<0, 3, 0>(0.001), Quantity<0, 4, 0>(0.0001));
    return section;
  }
};

TEST_F(SectionSelection, ShowsTheDrawingOfASelectedRolledSectionPreferringItsDwfSibling) {
  const auto svg = Write("drawings/ubp 1.svg", "<svg/>");
  // Both files exist and the section names the .svg, so only a lookup of the same name with the
  // other extension can lead to the .dwf.
  const auto dwf = Write("drawings/ubp 1.dwf", "dwf");
  // The selection goes through the shared signal hub and not through a call on the pane, so this
  // also checks that the pane is connected to it.
  SignalManager::Instance().ItemSelected(Section(svg));
  EXPECT_EQ(view->LastAddress(), "file://" + dwf.string());

  // With the sibling gone, the same selection falls back to the drawing the section names. The
  // lookup is made at each selection, not remembered from the first.
  std::filesystem::remove(dwf);
  SignalManager::Instance().ItemSelected(Section(svg));
  EXPECT_EQ(view->LastAddress(), "file://" + svg.string());

  // Neither exists: the warning names the drawing.
  std::filesystem::remove(svg);
  SignalManager::Instance().ItemSelected(Section(svg));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text.find(svg.string()), std::string::npos);
  // The two navigations are the .dwf and the .svg above; the failed lookup added none.
  EXPECT_EQ(view->navigations.size(), 2u);
}

TEST_F(SectionSelection, OtherItemsAndSectionsWithoutADrawingShowNothing) {
  SignalManager::Instance().ItemSelected(std::make_shared<Sand>("Sand", ""));
  // An empty path counts as having no drawing and stays silent, unlike a path whose file is
  // missing, which brings a warning.
  SignalManager::Instance().ItemSelected(Section({}));
  EXPECT_TRUE(view->navigations.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(BrowserTest, FollowsTheVisualAppearance) {
  SignalManager::Instance().VisualAppearanceChanged(7);
  EXPECT_EQ(browser->VisualStyle(), 7);
  // The status bar takes the style's look and feel and paint style.
  auto* status_bar = browser->findChild<QStatusBar*>("StatusBar");
  // findChild gives null when no child has that name and type, so the pointer is checked before it
  // is used.
  ASSERT_TRUE(status_bar);
  EXPECT_EQ(status_bar->property(StyleProperty::skin).toString(), "Office2007Black");
  EXPECT_EQ(status_bar->property(StyleProperty::paint_style).toInt(), 4);
  SignalManager::Instance().VisualAppearanceChanged(0);
  // Going back to style 0 must clear the skin set by style 7; otherwise the black look would stay
  // on the bar.
  EXPECT_TRUE(status_bar->property(StyleProperty::skin).toString().isEmpty());
  EXPECT_EQ(status_bar->property(StyleProperty::paint_style).toInt(), 1);
}

TEST_F(BrowserTest, ActionsAndMenusInTheirOrder) {
  Morrowfell::UI::Testing::ExpectEveryCommandMade<BrowserCommand>(*browser);
  using enum BrowserCommand;
  // Each object name repeats its enumerator, and each caption keeps its ampersand, which Qt reads
  // as the keyboard mnemonic. Changing a caption here also means changing the menu lists below.
  const std::tuple<BrowserCommand, const char*, const char*> named[] = {
      {AllItemsReportAction, "AllItemsReportAction", "All &Items"},
      {AlgorithmsReportAction, "AlgorithmsReportAction", "Algorit&hms"},
      {DetailedSectionsReportAction, "DetailedSectionsReportAction", "S&ections"},
      {OpenReportAction, "OpenReportAction", "&Open Report..."},
      {SaveReportAsAction, "SaveReportAsAction", "Sa&ve Report As..."},
      {TestAction, "TestAction", "Test Browser"},
      {RefreshAction, "RefreshAction", "Re&fresh"},
  };
  for (const auto& [id, name, caption] : named) {
    EXPECT_EQ(browser->Action(id)->objectName(), name);
    EXPECT_EQ(browser->Action(id)->text(), caption);
  }
  EXPECT_EQ(browser->Action(BrowserCommand::AllItemsReportAction)->statusTip(),
            "Generates a report report of the all the items");
  EXPECT_EQ(browser->Action(BrowserCommand::DetailedGeometricalReportAction)->statusTip(),
            "Show a detailed report of the geometrical objects in this project");
  EXPECT_EQ(browser->Action(BrowserCommand::XMLReportAction)->statusTip(), "Show the project in XML format");
  // These four are disabled on a newly made pane, before anything is loaded or opened.
  for (BrowserCommand id : {SaveReportAsAction, HelpAction, TestAction, DisplayWelcomeAction}) {
    EXPECT_FALSE(browser->Action(id)->isEnabled()) << browser->Action(id)->objectName().toStdString();
  }
  EXPECT_TRUE(browser->Action(BrowserCommand::OpenReportAction)->isEnabled());

  // Turns a menu into a list of captions with "-" for each separator, so one comparison covers
  // wording, order and grouping together.
  auto captions = [](const QMenu* menu) {
    std::vector<std::string> texts;
    for (const QAction* action : menu->actions()) {
      texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    return texts;
  };
  // One list serves both report menus, so an entry added to the summary menu must also be added to
  // the detailed one, in the same place.
  const std::vector<std::string> reports = {"All &Items",
                                            "-",
                                            "&Project Information",
                                            "&Materials",
                                            "S&ections",
                                            "-",
                                            "&Geotechnical Constituents",
                                            "&Structural Elements",
                                            "Geometrical &Objects",
                                            "&Actions",
                                            "-",
                                            "Algorit&hms",
                                            "&Design Standards",
                                            "S&cenarios",
                                            "&Calculations"};
  EXPECT_EQ(captions(browser->SummaryReportsMenu()), reports);
  EXPECT_EQ(captions(browser->DetailedReportsMenu()), reports);
  // Captions cannot tell the two menus apart, so the action itself is compared: the detailed menu
  // must hold the detailed action behind the same "All &Items" text.
  EXPECT_EQ(browser->DetailedReportsMenu()->actions().front(),
            browser->Action(BrowserCommand::DetailedAllItemsReportAction));
  // The expected vector stands in its own parentheses because the preprocessor would otherwise
  // split the macro's arguments at the commas inside the braces.
  EXPECT_EQ(captions(browser->PopupMenu()),
            (std::vector<std::string>{"&Summary", "&Detailed", "-", "&Open Report...", "Sa&ve Report As...", "-",
                                      "Test Browser", "Go &Back", "Go &Forward", "Re&fresh"}));
  // The pane's menu reaches every report: its two submenus are the report menus.
  EXPECT_EQ(browser->PopupMenu()->actions()[0]->menu(), browser->SummaryReportsMenu());
  EXPECT_EQ(browser->PopupMenu()->actions()[1]->menu(), browser->DetailedReportsMenu());
}

}  // namespace browser_test
