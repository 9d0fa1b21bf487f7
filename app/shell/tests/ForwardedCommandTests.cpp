/*
 * Drives the main window's commands through its actions, the address box and direct calls, then
 * checks what they leave behind: the browser's location, the desktop number, the log text and the
 * fixture's messages. Enabled and checked states are read after a call to UpdateActions, because
 * the tests treat them as refreshed there and not when the cause occurs. Tests that replace the
 * desktop opener or the data folder change state outside the window, so they put the empty value
 * back as they end.
 */
#include "ShellFixture.h"

#include <shell/DesktopUrl.h>

#include <panes/TMfBrowser.h>
#include <panes/TMfGraphPaper.h>

#include <corvale/CorvaleDLL.h>
#include <morrowfell/MorrowfellDLL.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <iostream>

namespace shell_test {

namespace {
// Collects what is written to the standard log while it lives.
struct LogCapture {
  // Declared before the saved pointer on purpose: members are initialised in order, and the next
  // initialiser hands this stream's buffer to std::clog. The destructor body runs before members
  // are destroyed, so the log has its old buffer back before this one goes.
  std::ostringstream text;
  std::streambuf* previous = std::clog.rdbuf(text.rdbuf());
  ~LogCapture() { std::clog.rdbuf(previous); }
};
}  // namespace

TEST(ForwardedCommands, AnAddressIsAUrlWhenItHoldsAKnownSchemeAnywhere) {
  // The second row has its scheme after other words and still counts as a URL, while a bare host
  // name and the empty string do not.
  const std::pair<const char*, bool> cases[] = {
      {"http://example.org", true},
      {"see file:///tmp/a.html", true},
      {"ftp://host/x", true},
      {"example.org", false},
      {"", false},
      {"https://example.org", true},
  };
  for (const auto& [text, url] : cases) EXPECT_EQ(TMfApplicationUI::IsURL(text), url) << text;
}

TEST_F(ShellTest, TheAddressBoxSitsBetweenForwardAndReload) {
  auto& ui = Start();
  auto* group = ui.Ribbon()->Tab("BrowserTab")->Group("Navigation");
  ASSERT_TRUE(group);
  // itemAt(0)->layout() is null when the first item is a plain widget, so the assertion below
  // stops the test before the loop uses it.
  QLayout* buttons = group->layout()->itemAt(0)->layout();
  ASSERT_TRUE(buttons);
  QStringList order;
  for (int i = 0; i < buttons->count(); ++i) {
    QWidget* widget = buttons->itemAt(i)->widget();
    // A tool button is listed by its action's name. Another widget is searched in two passes,
    // combo boxes first and labels second, so "Address:" follows "BrowserAddressBox" in the list
    // whatever their places on screen.
    if (auto* button = qobject_cast<QToolButton*>(widget)) {
      order << button->defaultAction()->objectName();
    } else if (widget) {
      for (auto* combo : widget->findChildren<QComboBox*>()) order << combo->objectName();
      for (auto* label : widget->findChildren<QLabel*>()) order << label->text();
    }
  }
  EXPECT_EQ(order, QStringList({"BrowserBackAction", "BrowserForwardAction", "BrowserAddressBox",
                                "Address:", "BrowserReloadAction", "BrowserStopAction"}));
  EXPECT_EQ(ui.AddressBox()->objectName(), "BrowserAddressBox");
}

TEST_F(ShellTest, TheAddressBoxGoesToSchemelessAddressesOverHttpAndToUrlsUnchanged) {
  auto& ui = Start();
  const auto page = folder / "page one.html";
  std::ofstream(page) << "<html><body>one</body></html>";
  // toString gives the readable form, in which the blank in "page one.html" stays a blank, so the
  // comparison with the browser's location is made in that form.
  const std::string url = QUrl::fromLocalFile(QString::fromStdString(page.string())).toString().toStdString();
  // Leaves the browser's desktop first, so that number 6 below proves the command switched to it.
  ui.ArrangeDesktop(1);
  {
    // The block limits the capture to one command. An address that already has a scheme is not
    // rewritten, so nothing may be logged.
    LogCapture log;
    ui.AddressBox()->setEditText(QString::fromStdString(url));
    QTest::keyClick(ui.AddressBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(log.text.str(), "");
  }
  EXPECT_EQ(ui.Browser()->CurrentLocation(), url);
  EXPECT_EQ(ui.CurrentDesktop(), 6u);  // the browser was hidden
  {
    LogCapture log;
    ui.AddressBox()->setEditText("example.org");
    ui.GoToAddressActionExecute();
    EXPECT_EQ(log.text.str(), "TMfApplicationUI::GoToAddressActionExecute - URL changed to: http://example.org\n");
  }
  {
    LogCapture log;
    // With an empty box a reload must neither rewrite an address nor log a change.
    ui.AddressBox()->setEditText("");
    ui.Action(CommandId::BrowserReloadAction)->trigger();
    EXPECT_EQ(log.text.str(), "");
  }
  EXPECT_EQ(ui.Browser()->CurrentLocation(), url);  // nowhere else
}

// A web address opens on the desktop while the pane keeps its local page: the box must show the
// address that was opened, not the page the pane still holds.
TEST_F(ShellTest, TheAddressBoxShowsTheWebAddressThatWasOpened) {
  std::vector<QUrl> opened;
  // The recorder holds the local vector by reference, so it is taken out again at the end of the
  // test, before the vector is destroyed.
  SetDesktopOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  auto& ui = Start();
  const auto page = folder / "local.html";
  std::ofstream(page) << "<html><body>local</body></html>";
  const std::string local = QUrl::fromLocalFile(QString::fromStdString(page.string())).toString().toStdString();
  const std::string home = Corvale::CorvaleDLL::Instance().LoadString(22563);
  const std::string maker = MorrowfellDLL::Instance().LoadString(1500);
  // The expected texts of the last two cases come from string resources. They must be web
  // addresses, or those cases would not exercise the desktop opener.
  ASSERT_TRUE(home.starts_with("http"));
  ASSERT_TRUE(maker.starts_with("http"));
  // Builds the step without running it, so the loop can reset the pane and the box first. The text
  // pointer is copied into the step and stays valid because the callers pass string literals.
  auto enter = [&ui](const char* text) {
    return [&ui, text] {
      ui.AddressBox()->setEditText(text);
      QTest::keyClick(ui.AddressBox()->lineEdit(), Qt::Key_Return);
    };
  };
  const struct {
    const char* what;
    std::function<void()> act;
    std::string shown;
  } cases[] = {
      {"Enter, https", enter("https://example.org/news?x=1"), "https://example.org/news?x=1"},
      {"Enter, no scheme", enter("example.org/a"), "http://example.org/a"},
      {"Home Page", [&] { ui.Action(CommandId::BrowseHomeAction)->trigger(); }, home},
      {"Web Site", [&] { ui.Action(CommandId::BrowseMorrowfellAction)->trigger(); }, maker},
  };
  for (const auto& c : cases) {
    // Each round starts with the pane and the box on the local page, so the text checked
    // afterwards comes from this case and not from the one before. The list of opened addresses is
    // cleared last, so whatever the reset does is not counted.
    ui.Browser()->Navigate(local);
    ui.AddressBox()->setEditText(QString::fromStdString(local));
    opened.clear();
    c.act();
    EXPECT_EQ(ui.AddressBox()->currentText().toStdString(), c.shown) << c.what;
    ASSERT_EQ(opened.size(), 1u) << c.what;  // once for one press of Enter
    EXPECT_EQ(opened[0], QUrl(QString::fromStdString(c.shown))) << c.what;
    EXPECT_EQ(ui.Browser()->CurrentLocation(), local) << c.what;  // the pane keeps its page
  }
  // Back returns the box to where the pane is.
  ui.Action(CommandId::BrowserBackAction)->trigger();
  EXPECT_EQ(ui.AddressBox()->currentText().toStdString(), ui.Browser()->CurrentLocation());
  SetDesktopOpener({});
}

TEST_F(ShellTest, TheXmlViewsShowTheProjectAsXmlOnTheNewsDesktop) {
  auto& ui = Start();
  ui.Updater().UpdateActions();
  EXPECT_FALSE(ui.Action(CommandId::ShowXMLProjectAction)->isEnabled());
  ui.AppNewActionExecute();
  // The command reads its file from the fake application, so the test writes one and expects the
  // browser to hold exactly that file's URL.
  app->xml_report = folder / "project.xml";
  std::ofstream(app->xml_report) << "<project/>";
  ui.Updater().UpdateActions();
  ASSERT_TRUE(ui.Action(CommandId::ShowXMLOutputAction)->isEnabled());
  ui.Action(CommandId::ShowXMLOutputAction)->trigger();
  EXPECT_EQ(ui.CurrentDesktop(), 6u);
  EXPECT_EQ(ui.Browser()->CurrentLocation(),
            QUrl::fromLocalFile(QString::fromStdString(app->xml_report.string())).toString().toStdString());
}

TEST_F(ShellTest, GraphCommandsSetTheirKindAndCheckIt) {
  auto& ui = Start();
  ui.Action(CommandId::GraphMxVsDepthAction)->trigger();
  EXPECT_EQ(ui.GraphPaper()->graph_kind, 6);
  ui.Action(CommandId::GraphSxyVsDepthAction)->trigger();
  EXPECT_EQ(ui.GraphPaper()->graph_kind, 12);
  // The kind changes as soon as the action is triggered, but the check marks are compared after an
  // update. Only the latest kind, 12, may be checked then.
  ui.Updater().UpdateActions();
  EXPECT_TRUE(ui.Action(CommandId::GraphSxyVsDepthAction)->isChecked());
  EXPECT_FALSE(ui.Action(CommandId::GraphMxVsDepthAction)->isChecked());
}

TEST_F(ShellTest, AManualThatCannotBeOpenedIsReportedOnceAndItsCommandStaysOff) {
  auto& ui = Start();
  ui.Updater().UpdateActions();
  ASSERT_TRUE(ui.Action(CommandId::UserManualAction)->isEnabled());
  ui.Action(CommandId::UserManualAction)->trigger();  // the fake application has no manual file
  // The failed attempt has to be remembered: the same update that left the command enabled before
  // now turns it off, while the other manual's command is unaffected.
  ui.Updater().UpdateActions();
  EXPECT_EQ(CountSeverity(Message::error), 1);
  EXPECT_FALSE(ui.Action(CommandId::UserManualAction)->isEnabled());
  EXPECT_TRUE(ui.Action(CommandId::ReferenceManualAction)->isEnabled());
}

TEST_F(ShellTest, InsertCommandsNeedAProjectAndShowTheStockyardOnACustomDesktop) {
  auto& ui = Start();
  ui.Updater().UpdateActions();
  EXPECT_FALSE(ui.Action(CommandId::InsertMaterialAction)->isEnabled());
  ui.AppNewActionExecute();
  ui.ArrangeDesktop(1);
  // Hides the panel so that its later visibility is the command's doing. Bringing it back departs
  // from desktop 1, and the layout then counts as the custom desktop, number 7.
  ui.HideDockPanel(DockPanelId::stockyard);
  ui.Updater().UpdateActions();
  ASSERT_TRUE(ui.Action(CommandId::InsertMaterialAction)->isEnabled());
  ui.Action(CommandId::InsertMaterialAction)->trigger();
  EXPECT_TRUE(ui.Layout().Visible(DockPanelId::stockyard));
  EXPECT_EQ(ui.CurrentDesktop(), 7u);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ShellTest, CommandsOfOtherProductsAreHiddenAndFlipsNeedAProject) {
  auto& ui = Start();
  ui.Updater().UpdateActions();
  for (CommandId name :
       {CommandId::Rotate90ClockwiseAction, CommandId::Rotate180Action, CommandId::PileGroupWizardAction}) {
    EXPECT_FALSE(ui.Action(name)->isVisible()) << name;
    EXPECT_FALSE(ui.Action(name)->isEnabled()) << name;
  }
  EXPECT_FALSE(ui.Action(CommandId::FlipCrossSectionAction)->isEnabled());
  ui.AppNewActionExecute();
  ui.Updater().UpdateActions();
  EXPECT_TRUE(ui.Action(CommandId::FlipCrossSectionAction)->isEnabled());
}

}  // namespace shell_test

namespace shell_test {

TEST_F(ShellTest, ManualsAndHelpReachTheDesktopAsOneParsedUrl) {
  std::vector<QUrl> opened;
  SetDesktopOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  // The help pages of a data folder of the test's own.
  BaseApplication::SetDataFolder(folder / "data");
  auto& ui = Start();
  messages.clear();  // the data folder has no welcome page: start-up warns of it
  const auto help = app->HelpPath() / "index.html";
  ASSERT_EQ(help, folder / "data" / "help" / "index.html");
  std::filesystem::create_directories(help.parent_path());
  std::ofstream(help) << "<html/>";
  ui.Action(CommandId::HelpContentsAction)->trigger();
  ui.Ribbon()->HelpButton()->click();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].toLocalFile().toStdString(), help.string());
  EXPECT_EQ(opened[1], opened[0]);
  // Drops the second, identical help entry, so the two calls below land at positions 1 and 2 and
  // the total is three.
  opened.pop_back();

  // %20, %3B and %22 stand for a blank, a semicolon and a quotation mark. Decoded, they must stay
  // inside one path and not split it into separate arguments.
  OpenOnDesktop("file:///tmp/a%20b%3B%22%20-y%20c.pdf");
  OpenOnDesktop("https://example.org/news?x=1");
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[1].toLocalFile(), "/tmp/a b;\" -y c.pdf");
  EXPECT_EQ(opened[2], QUrl("https://example.org/news?x=1"));
  // Text without a scheme is refused with an exception.
  EXPECT_THROW(OpenOnDesktop("no scheme here"), Error);
  SetDesktopOpener({});
  BaseApplication::SetDataFolder({});
  // Turns each message left since the clear above into a failure that shows its text.
  for (const auto& m : messages) ADD_FAILURE() << m.text;
}

}  // namespace shell_test
