#include "TestSupport.h"

#include <morrowfell/HTMLReport.h>

#include <morrowfell/Message.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

namespace Morrowfell {

// The report itself, by a name the tests' fixture does not hide.
using Report = HTMLReport;

namespace {

using Testing::ReadAll;
using Testing::TemporaryFolder;
using Testing::TestApplication;
using Testing::WriteAll;

const char* const xsl_head =
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"\n"
    "    xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\">\n"
    "  <xsl:param name=\"title\"/><xsl:param name=\"css\"/><xsl:param name=\"date\"/>\n";

// A listening socket nobody should ever connect to.
class Listener {
 public:
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 4);
    socklen_t size = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    ::fcntl(fd_, F_SETFL, O_NONBLOCK);
  }
  ~Listener() { ::close(fd_); }
  int port() const { return port_; }
  bool WasContacted() const {
    const int client = ::accept(fd_, nullptr, nullptr);
    if (client < 0) return false;
    ::close(client);
    return true;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

std::chrono::system_clock::time_point ReportDay() {
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 17;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

class HTMLReport : public ::testing::Test {
 protected:
  void SetUp() override {
    BaseApplication::SetUserFolder(user.path());
    BaseApplication::SetDataFolder(data.path());
    app = std::make_shared<TestApplication>();
  }
  void TearDown() override {
    app.reset();
    BaseApplication::SetUserFolder({});
    BaseApplication::SetDataFolder({});
  }
  std::filesystem::path Stylesheet(const std::string& name, const std::string& body) {
    const auto path = user.path() / name;
    WriteAll(path, xsl_head + body + "</xsl:stylesheet>\n");
    return path;
  }
  // The report's refusal text, or "" when it was made.
  std::string Refusal(const std::filesystem::path& stylesheet) {
    try {
      app->GenerateHTMLReport(stylesheet);
      return "";
    } catch (const Error& e) {
      return e.what();
    }
  }

  TemporaryFolder user;
  TemporaryFolder data;
  std::shared_ptr<TestApplication> app;
};

TEST_F(HTMLReport, TransformsTheXMLReportWithTitleStyleAndDate) {
  const auto stylesheet = Stylesheet("Summary.xslt",
                                     "  <xsl:output method=\"html\"/>\n"
                                     "  <xsl:template match=\"/\"><html><head><title><xsl:value-of select=\"$title\"/>"
                                     "</title><link rel=\"stylesheet\" href=\"{$css}\"/></head><body>"
                                     "<p><xsl:value-of select=\"$date\"/></p>"
                                     "<xsl:for-each select=\"Corvale/Item\"><p><xsl:value-of select=\"@name\"/></p>"
                                     "</xsl:for-each></body></html></xsl:template>\n");
  SetMessageClock(ReportDay);
  const auto output = app->GenerateHTMLReport(stylesheet);
  SetMessageClock(nullptr);
  EXPECT_EQ(output, user.path() / "Reports" / "Summary.html");
  const std::string html = ReadAll(output);
  EXPECT_NE(html.find("<title>Project Report</title>"), std::string::npos) << html;
  EXPECT_NE(html.find("href=\"file://" + (data.path() / "reports" / "Report.css").string() + "\""), std::string::npos)
      << html;
  EXPECT_NE(html.find("<p>2026-Dec-17</p>"), std::string::npos) << html;
  EXPECT_NE(html.find("<p>Pad 1</p>"), std::string::npos) << html;
}

TEST_F(HTMLReport, AStylesheetMayNotWriteFiles) {
  const auto target = user.path() / "written.txt";
  const auto stylesheet =
      Stylesheet("Writer.xslt", "  <xsl:template match=\"/\"><exsl:document href=\"" + target.string() +
                                    "\" method=\"text\">stolen</exsl:document><html/></xsl:template>\n");
  const std::string refusal = Refusal(stylesheet);
  EXPECT_EQ(refusal.rfind("The report could not be made from '" + stylesheet.string() + "': ", 0), 0u) << refusal;
  EXPECT_NE(refusal.find("may not write files"), std::string::npos) << refusal;
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists(user.path() / "Reports" / "Writer.html"));
}

TEST_F(HTMLReport, AStylesheetMayNotReachTheNetwork) {
  Listener listener;
  const std::string url = "http://127.0.0.1:" + std::to_string(listener.port()) + "/data.xml";
  const auto reader = Stylesheet("Reader.xslt", "  <xsl:template match=\"/\"><html><xsl:value-of select=\"document('" +
                                                    url + "')\"/></html></xsl:template>\n");
  std::string refusal = Refusal(reader);
  EXPECT_NE(refusal.find("may not use the network"), std::string::npos) << refusal;

  const auto importer = user.path() / "Importer.xslt";
  WriteAll(importer,
           "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
           "<xsl:import href=\"" +
               url + "\"/></xsl:stylesheet>\n");
  refusal = Refusal(importer);
  EXPECT_NE(refusal.find("may not use the network"), std::string::npos) << refusal;
  EXPECT_FALSE(listener.WasContacted());
}

TEST_F(HTMLReport, DocumentReadsOnlyTheProjectAndTheReportsFolders) {
  const auto shipped = data.path() / "reports";
  const auto own = user.path() / "reports";
  std::filesystem::create_directories(shipped);
  std::filesystem::create_directories(own);
  WriteAll(shipped / "units.xml", "<units>kN</units>");
  WriteAll(own / "mine.xml", "<mine>MINE</mine>");
  WriteAll(user.path() / "secret.xml", "<secret>TOP-SECRET</secret>");
  std::filesystem::create_symlink(user.path() / "secret.xml", shipped / "link.xml");
  // The text of the file, or of the name of the project's item.
  const auto reading = [&](const std::string& name, const std::string& file) {
    return Stylesheet(name, "  <xsl:template match=\"/\"><html><p><xsl:value-of select=\"document('" + file +
                                "')/*/Item/@name | document('" + file + "')/*/text()\"/></p></html></xsl:template>\n");
  };

  struct Case {
    const char* what;
    std::string file;
    std::string shown;  // "" when refused
  };
  const Case cases[] = {
      {"shipped reports folder", (shipped / "units.xml").string(), "kN"},
      {"own reports folder", "file://" + (own / "mine.xml").string(), "MINE"},
      {"the project", (user.path() / "Reports" / "XMLReport.xml").string(), "Pad 1"},
      {"a file elsewhere", (user.path() / "secret.xml").string(), ""},
      {"out of the folder by ..", (shipped / ".." / ".." / user.path().filename() / "secret.xml").string(), ""},
      {"out of the folder by a link", (shipped / "link.xml").string(), ""},
      {"a system file", "/etc/passwd", ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto stylesheet = reading("Reader" + std::to_string(++n) + ".xslt", c.file);
    const std::string refusal = Refusal(stylesheet);
    if (c.shown.empty()) {
      EXPECT_NE(refusal.find("may read only the project and files in the reports folders"), std::string::npos)
          << refusal;
      EXPECT_FALSE(std::filesystem::exists(user.path() / "Reports" / stylesheet.filename().replace_extension(".html")));
    } else {
      ASSERT_EQ(refusal, "");
      const auto html = ReadAll(user.path() / "Reports" / stylesheet.filename().replace_extension(".html"));
      EXPECT_NE(html.find("<p>" + c.shown), std::string::npos) << html;
    }
  }
}

TEST_F(HTMLReport, ExternalEntitiesAreNotLoaded) {
  const auto secret = user.path() / "secret.txt";
  WriteAll(secret, "TOP-SECRET");
  const auto path = user.path() / "Entity.xslt";
  WriteAll(path, "<!DOCTYPE xsl:stylesheet [<!ENTITY e SYSTEM \"file://" + secret.string() + "\">]>\n" + xsl_head +
                     "  <xsl:template match=\"/\"><html><p>&e;</p></html></xsl:template>\n</xsl:stylesheet>\n");
  if (Refusal(path).empty()) {
    EXPECT_EQ(ReadAll(user.path() / "Reports" / "Entity.html").find("TOP-SECRET"), std::string::npos);
  }
}

TEST_F(HTMLReport, UnreadableStylesheetsAndReportsAreRefusedByName) {
  EXPECT_EQ(Refusal(user.path() / "missing.xslt")
                .rfind("The report could not be made from '" + (user.path() / "missing.xslt").string() + "': ", 0),
            0u);
  const auto not_xml = user.path() / "broken.xslt";
  WriteAll(not_xml, "<xsl:stylesheet");
  EXPECT_FALSE(Refusal(not_xml).empty());
  const auto not_xslt = user.path() / "plain.xslt";
  WriteAll(not_xslt, "<html/>");
  EXPECT_FALSE(Refusal(not_xslt).empty());

  const auto good = Stylesheet("Good.xslt", "  <xsl:template match=\"/\"><html/></xsl:template>\n");
  app->xml_report = "<Corvale><unclosed></Corvale>";
  const std::string refusal = Refusal(good);
  EXPECT_NE(refusal.find("XMLReport.xml"), std::string::npos) << refusal;
}

// Stylesheets that would run for ever or fill the memory end with the bound they reached, writing
// nothing. Each is stopped by its own bound: the others are set beyond its reach.
TEST_F(HTMLReport, RunawayStylesheetsEndWithTheBoundTheyReached) {
  Report::Limits roomy;
  roomy.template_depth = 3000;
  roomy.variables = 15000;
  roomy.instructions = 1000000;
  roomy.xpath_steps = 100000000;
  roomy.memory = std::size_t(64) << 20;
  struct Case {
    const char* what;
    std::string body;
    std::function<void(Report::Limits&)> tighten;
    std::string reason;
  };
  const Case cases[] = {
      {"a template calling itself twice, 40 deep",
       "  <xsl:template match=\"/\"><html><xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"40\"/>"
       "</xsl:call-template></html></xsl:template>\n"
       "  <xsl:template name=\"t\"><xsl:param name=\"n\"/><xsl:if test=\"$n &gt; 0\">x"
       "<xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"$n - 1\"/></xsl:call-template>"
       "<xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"$n - 1\"/></xsl:call-template>"
       "</xsl:if></xsl:template>\n",
       nullptr, "the stylesheet carried out more than 1000000 instructions, the most a report may take"},
      {"a string doubled 24 times",
       "  <xsl:template match=\"/\"><html><xsl:call-template name=\"d\">"
       "<xsl:with-param name=\"s\" "
       "select=\"'0123456789012345678901234567890123456789012345678901234567890123456789'\"/>"
       "<xsl:with-param name=\"n\" select=\"24\"/></xsl:call-template></html></xsl:template>\n"
       "  <xsl:template name=\"d\"><xsl:param name=\"s\"/><xsl:param name=\"n\"/><xsl:choose>"
       "<xsl:when test=\"$n = 0\"><xsl:value-of select=\"$s\"/></xsl:when><xsl:otherwise>"
       "<xsl:call-template name=\"d\"><xsl:with-param name=\"s\" select=\"concat($s, $s)\"/>"
       "<xsl:with-param name=\"n\" select=\"$n - 1\"/></xsl:call-template></xsl:otherwise></xsl:choose>"
       "</xsl:template>\n",
       nullptr, "the stylesheet took more than 64 MB of memory, the most a report may take"},
      {"a template calling itself without end",
       "  <xsl:template match=\"/\"><html><xsl:call-template name=\"t\"/></html></xsl:template>\n"
       "  <xsl:template name=\"t\"><xsl:call-template name=\"t\"/></xsl:template>\n",
       [](Report::Limits& limits) { limits.template_depth = 200; },
       "the stylesheet's templates called each other more than 200 deep, the most a report may take"},
      {"a variable more on each call",
       "  <xsl:template match=\"/\"><html><xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"500\"/>"
       "</xsl:call-template></html></xsl:template>\n"
       "  <xsl:template name=\"t\"><xsl:param name=\"n\"/><xsl:variable name=\"v\" select=\"$n\"/>"
       "<xsl:if test=\"$v &gt; 0\"><xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"$v - 1\"/>"
       "</xsl:call-template></xsl:if></xsl:template>\n",
       [](Report::Limits& limits) { limits.variables = 100; },
       "the stylesheet held more than 100 variables at once, the most a report may take"},
      {"one expression that visits every node for every node for every node",
       "  <xsl:template match=\"/\"><html><xsl:value-of select=\"count(//node()[count(//node()[count(//node()) "
       "&gt; 0]) &gt; 0])\"/></html></xsl:template>\n",
       [](Report::Limits& limits) { limits.xpath_steps = 100000; },
       "the stylesheet's XPath expressions took more than 100000 steps, the most a report may take"},
  };
  std::string items;
  for (int i = 0; i < 200; ++i) items += "<Item name=\"Pad " + std::to_string(i) + "\"/>";
  app->xml_report = "<Corvale>" + items + "</Corvale>";
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto stylesheet = Stylesheet("Runaway" + std::to_string(++n) + ".xslt", c.body);
    auto job = app->PrepareHTMLReport(stylesheet);
    Report::Limits limits = roomy;
    if (c.tighten) c.tighten(limits);
    job.SetLimits(limits);
    try {
      job.Make();
      ADD_FAILURE() << "made";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), "The report could not be made from '" + stylesheet.string() + "': " + c.reason);
    }
    EXPECT_FALSE(std::filesystem::exists(job.Output()));
  }
}

// Cancel reaches a transformation that is running on another thread, and one not yet begun; the
// earlier page of that name stays as it was.
TEST_F(HTMLReport, ACancelledReportEndsAndWritesNothing) {
  const auto stylesheet = Stylesheet(
      "Endless.xslt",
      "  <xsl:template match=\"/\"><html><xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"60\"/>"
      "</xsl:call-template></html></xsl:template>\n"
      "  <xsl:template name=\"t\"><xsl:param name=\"n\"/><xsl:if test=\"$n &gt; 0\">"
      "<xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"$n - 1\"/></xsl:call-template>"
      "<xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"$n - 1\"/></xsl:call-template>"
      "</xsl:if></xsl:template>\n");
  auto job = app->PrepareHTMLReport(stylesheet);
  Report::Limits limits;
  // Should the cancel not reach it, the run still ends, after a long while, and says why.
  limits.instructions = 1000000000;
  job.SetLimits(limits);
  std::filesystem::create_directories(job.Output().parent_path());
  WriteAll(job.Output(), "earlier page");
  const std::string expected = "The report could not be made from '" + stylesheet.string() + "': it was cancelled";

  std::string reason;
  std::thread maker([&] {
    try {
      job.Make();
    } catch (const ReportCancelled& e) {
      reason = e.what();
    } catch (const Error& e) {
      reason = std::string("not a cancel: ") + e.what();
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  job.Cancel();
  maker.join();
  EXPECT_EQ(reason, expected);
  EXPECT_EQ(ReadAll(job.Output()), "earlier page");

  // A copy cancelled before it runs does not begin.
  auto again = app->PrepareHTMLReport(stylesheet);
  const auto copy = again;
  copy.Cancel();
  EXPECT_THROW(again.Make(), ReportCancelled);
  EXPECT_EQ(ReadAll(job.Output()), "earlier page");
}

}  // namespace
}  // namespace Morrowfell
