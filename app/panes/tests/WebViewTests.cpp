// The text-browser page view: local files by path or address, its own history, the queued document
// notice, web addresses handed to the desktop, and what it cannot show.

#include <panes/TMfBrowser.h>
#include <panes/WebView.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace browser_test {

using namespace Morrowfell;

// Gives each test a view, a folder of its own for pages, and recorders for what the view reports:
// finished documents, status texts and addresses handed to the desktop. Notices may be queued, so
// tests run the event loop before reading the recorders.
class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter is shared by the tests of one process and the process number separates parallel
    // runs, so folder names end in, say, 4711-0 and then 4711-1. A leftover folder from an earlier
    // process with the same number is removed first.
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("corvale-webview-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The opener is set for the whole program and captures this fixture, so TearDown has to clear
    // it before the fixture is destroyed.
    SetDesktopOpener([this](const QUrl& url) {
      opened.push_back(url);
      return desktop_answers;
    });
    view.SetDocumentCompleteHandler([this](const std::string& url) { completed.push_back(url); });
    view.SetStatusTextHandler([this](const std::string& text) { statuses.push_back(text); });
  }
  void TearDown() override {
    SetDesktopOpener(nullptr);
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    const auto path = folder / name;
    // The temporary stream is closed at the end of the statement, so the file is complete when the
    // path is returned. Writing to an existing name replaces its contents.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Builds the address through QUrl, which escapes characters that mean something in an address. A
  // # in a file name thus stays part of the path instead of starting a fragment.
  static std::string Url(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string())).toString().toStdString();
  }
  std::string Shown() const { return view.toPlainText().toStdString(); }

  std::filesystem::path folder;
  TextBrowserView view;
  std::vector<QUrl> opened;
  // The opener's answer, read at the moment of each call, so a test can change it halfway to act
  // out a desktop that fails.
  bool desktop_answers = true;
  std::vector<std::string> completed;
  std::vector<std::string> statuses;
};

TEST_F(WebViewTest, ShowsALocalPageByPathOrFileAddressWhateverItsName) {
  const auto page = Write("a page #1 100%.html", "<html><body><p>First page</p></body></html>");
  for (const std::string& address : {page.string(), "file://" + page.string()}) {
    view.Navigate(address, WebView::no_history);
    EXPECT_EQ(view.LocationURL(), Url(page)) << address;
    EXPECT_NE(Shown().find("First page"), std::string::npos) << address;
  }
  // A file:// address written with URL escapes names the same file.
  const auto plain = Write("b c.html", "<html><body>Second page</body></html>");
  // Here the path is escaped, so the view is given "b%20c.html" and must find "b c.html".
  view.Navigate(
      "file://" + QUrl::fromLocalFile(QString::fromStdString(plain.string())).path(QUrl::FullyEncoded).toStdString(),
      WebView::no_history);
  EXPECT_NE(Shown().find("Second page"), std::string::npos);
  EXPECT_EQ(view.LastFlags(), WebView::no_history);
}

TEST_F(WebViewTest, TheDocumentNoticeArrivesAfterTheNavigationHasReturned) {
  const auto page = Write("a.html", "<html><body>A</body></html>");
  view.Navigate(page.string(), WebView::no_history);
  EXPECT_TRUE(completed.empty());
  // The notice is queued and needs the event loop to arrive. It comes once, with the address of
  // the page.
  QCoreApplication::processEvents();
  EXPECT_EQ(completed, std::vector<std::string>{Url(page)});
}

TEST_F(WebViewTest, ThePaneShowsTheLoadedAddressAfterClearingIt) {
  // The pane owns a view of its own, so the fixture's view and its recorders play no part here.
  TMfBrowser browser(std::make_unique<TextBrowserView>());
  const auto page = Write("a.html", "<html><body>A</body></html>");
  browser.Navigate(page.string());
  // The pane blanks this text when it navigates and fills it when the notice arrives. If the
  // notice came during Navigate, the blanking could wipe the address out again.
  EXPECT_EQ(browser.StatusText(1), "");
  QCoreApplication::processEvents();
  EXPECT_EQ(browser.StatusText(1), QString::fromStdString(Url(page)));
  EXPECT_EQ(browser.CurrentLocation(), Url(page));
}

TEST_F(WebViewTest, AReportMadeAgainUnderTheSameNameIsShownAnew) {
  const auto page = Write("report.html", "<html><body>old figures</body></html>");
  view.Navigate(page.string(), WebView::no_history);
  Write("report.html", "<html><body>new figures</body></html>");
  // The address equals the one already shown, and the view must still read the file again instead
  // of keeping the loaded page.
  view.Navigate(page.string(), WebView::no_history);
  EXPECT_NE(Shown().find("new figures"), std::string::npos);
}

TEST_F(WebViewTest, ProgramNavigationReplacesTheEntryAndFollowedLinksAddOne) {
  const auto a = Write("a.html", "<html><body>page A <a href=\"c d.html\">on</a></body></html>");
  const auto b = Write("b.html", "<html><body>page B</body></html>");
  const auto c = Write("c d.html", "<html><body>page C</body></html>");
  view.Navigate(b.string(), WebView::no_history);
  view.Navigate(a.string(), WebView::no_history);
  EXPECT_EQ(view.History().size(), 1u);  // b was replaced

  // Raises the signal a click on the link would raise. The address is relative and escaped, so it
  // has to be resolved against page a and decoded to reach "c d.html".
  emit view.anchorClicked(QUrl("c%20d.html"));  // relative to a
  EXPECT_EQ(view.LocationURL(), Url(c));
  EXPECT_NE(Shown().find("page C"), std::string::npos);

  view.GoBack();
  EXPECT_EQ(view.LocationURL(), Url(a));
  EXPECT_NE(Shown().find("page A"), std::string::npos);
  // Stepping past either end of the history does nothing, which the matching second GoForward
  // checks at the other end.
  view.GoBack();  // nothing before a
  EXPECT_EQ(view.LocationURL(), Url(a));
  view.GoForward();
  EXPECT_EQ(view.LocationURL(), Url(c));
  view.GoForward();
  EXPECT_EQ(view.LocationURL(), Url(c));

  // A navigation that keeps history adds after the current entry and drops the forward ones.
  view.GoBack();
  // Flags of 0 keep history. The entries were a and c with a current, so c is dropped and b is
  // added, leaving a and b. The GoForward that follows finds nothing beyond b.
  view.Navigate(b.string(), 0);
  EXPECT_EQ(view.History().size(), 2u);
  view.GoForward();
  EXPECT_EQ(view.LocationURL(), Url(b));
  QCoreApplication::processEvents();
  EXPECT_EQ(completed.back(), Url(b));
}

TEST_F(WebViewTest, WebAddressesGoToTheDesktopAndThePageStays) {
  const auto page = Write("a.html", "<html><body>page A</body></html>");
  view.Navigate(page.string(), WebView::no_history);
  view.Navigate("https://www.example.com/a b?x=1", WebView::no_history);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].scheme(), "https");
  EXPECT_EQ(opened[0].host(), "www.example.com");
  EXPECT_EQ(opened[0].query(), "x=1");
  EXPECT_EQ(view.LocationURL(), Url(page));
  EXPECT_NE(Shown().find("page A"), std::string::npos);

  desktop_answers = false;
  view.Navigate("http://example.org", WebView::no_history);
  QCoreApplication::processEvents();
  ASSERT_EQ(statuses.size(), 2u);
  // The text is compared up to the space in the address, so the check does not depend on how that
  // space is written.
  EXPECT_NE(statuses[0].find("https://www.example.com/a"), std::string::npos);
  EXPECT_EQ(statuses[1], "The desktop could not open http://example.org");
  // Handing an address to the desktop gives a status text whether it succeeds or not, but no
  // document notice, because the page in the view has not changed.
  EXPECT_EQ(completed.size(), 1u);  // only the local page
}

TEST_F(WebViewTest, WhatCannotBeShownLeavesThePageOrSaysSo) {
  const auto page = Write("a.html", "<html><body>page A</body></html>");
  view.Navigate(page.string(), WebView::no_history);
  const auto missing = folder / "missing.html";
  view.Navigate(missing.string(), WebView::no_history);
  // This scheme is neither a file nor a web address. It is reported in the status text and is not
  // passed to the desktop either.
  view.Navigate("javascript:alert(1)", WebView::no_history);
  EXPECT_EQ(view.LocationURL(), Url(page));
  EXPECT_NE(Shown().find("page A"), std::string::npos);
  EXPECT_TRUE(opened.empty());
  QCoreApplication::processEvents();
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_EQ(statuses[0], "The file " + missing.string() + " could not be found");
  EXPECT_NE(statuses[1].find("cannot be shown"), std::string::npos);

  const auto drawing = Write("plan.dwf", "binary drawing");
  view.Navigate(drawing.string(), WebView::no_history);
  // A file that exists but has an unsupported type is treated differently from a missing one: the
  // page is replaced by a notice, and the raw contents must not appear in it.
  EXPECT_NE(Shown().find("cannot be displayed"), std::string::npos);
  EXPECT_EQ(Shown().find("binary drawing"), std::string::npos);

  const auto xml = Write("project.xml", "<?xml version=\"1.0\"?><Corvale><Sand name=\"S\"/></Corvale>");
  view.Navigate(xml.string(), WebView::no_history);
  // Read as HTML, the unknown tags would vanish from the plain text, so finding them shows that
  // the source itself is displayed.
  EXPECT_NE(Shown().find("<Sand name=\"S\"/>"), std::string::npos);  // as text, tags and all
}

}  // namespace browser_test
