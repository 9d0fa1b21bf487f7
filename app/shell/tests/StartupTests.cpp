#include "ShellFixture.h"

#include <drawing/TMfDrawingBoard.h>
#include <shell/ErrorLog.h>

#include <tavui/TavUIDLL.h>

#include <QLoggingCategory>

namespace shell_test {

TEST_F(ShellTest, StartupAnnouncesTheApplicationThenRunsTheRegistrationStepsInOrder) {
  boost::signals2::scoped_connection started =
      SignalManager::Instance().ConnectToAppStarted([this](BaseApplicationSignalPtr started_app) {
        journal.push_back(started_app.get() == app.get() ? "AppStarted" : "AppStarted with another application");
      });
  auto& ui = Start();
  EXPECT_EQ(journal, (std::vector<std::string>{"AppStarted", "RegisterItems", "RegisterGraphics", "RegisterInspectors",
                                               "RegisterManuals", "RegisterXML", "RegisterExtras"}));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ui.windowTitle(), "Corvale 1 <Beta Build>");
  EXPECT_EQ(ui.Action(CommandId::BrowseHomeAction)->text(), "&Corvale Home Page");
  EXPECT_EQ(ui.Action(CommandId::AppAboutAction)->text(), "&About Corvale...");
  EXPECT_TRUE(ui.DrawingBoard()->HasDrawingParts());
}

namespace {
// Every message Qt would print while it is alive, with its category, instead of printing them.
class PrintedMessages {
 public:
  PrintedMessages() { previous_ = qInstallMessageHandler(&Keep); }
  ~PrintedMessages() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules({});
    lines().clear();
  }
  static std::vector<std::string>& lines() {
    static std::vector<std::string> kept;
    return kept;
  }

 private:
  static void Keep(QtMsgType, const QMessageLogContext& context, const QString& text) {
    lines().push_back(std::string(context.category ? context.category : "") + ": " + text.toStdString());
  }
  QtMessageHandler previous_;
};
}  // namespace

TEST_F(ShellTest, AStartPrintsNothingAndTracesItsEntryOnlyWhenTheTraceIsOn) {
  PrintedMessages printed;
  Start();
  EXPECT_EQ(PrintedMessages::lines(), std::vector<std::string>{});
  window.reset();

  QLoggingCategory::setFilterRules("corvale.trace.debug=true");
  Start();
  EXPECT_EQ(PrintedMessages::lines(), std::vector<std::string>{"corvale.trace: TMfApplicationUI::FormCreate"});
}

TEST_F(ShellTest, AFailingRegistrationStepSkipsTheRestAndIsOneCriticalMessage) {
  app->fail_at = "RegisterInspectors";
  auto& ui = Start();
  EXPECT_EQ(journal, (std::vector<std::string>{"RegisterItems", "RegisterGraphics", "RegisterInspectors"}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "RegisterInspectors failed");
  EXPECT_EQ(messages[0].severity, Message::critical);
  // The window still comes to life: caption, desktop and the critical light.
  EXPECT_EQ(ui.windowTitle(), "Corvale 1 <Beta Build>");
  EXPECT_EQ(ui.CurrentDesktop(), 1u);
  EXPECT_EQ(ui.MessagesPanel()->IndicatorType(3), UI::StatusIndicators::blue);
}

TEST_F(ShellTest, OptionsThatCannotBeReadOrAreRefusedAreToldOnceAndStartUpGoesOn) {
  const auto file = app->ConfigFile();
  const std::string registered[] = {"RegisterItems",   "RegisterGraphics", "RegisterInspectors",
                                    "RegisterManuals", "RegisterXML",      "RegisterExtras"};
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string message;
  };
  const Case cases[] = {
      {"a folder",
       [&] {
         std::filesystem::remove(file);
         std::filesystem::create_directories(file / "inside");
       },
       "The program options could not be read from '" + file.string() + "': Is a directory"},
      {"bad values",
       [&] {
         std::filesystem::remove_all(file);
         std::ofstream(file) << "[Options]\nshow_splash_screen=false\nstartup_view=9\nauto_backup=maybe\n";
       },
       "These program options in '" + file.string() +
           "' were refused and keep their factory values: startup_view=9, auto_backup=maybe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    journal.clear();
    messages.clear();
    auto& ui = Start();
    EXPECT_EQ(journal, std::vector<std::string>(std::begin(registered), std::end(registered)));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[0].severity, Message::warning);
    // The factory start-up view (Welcome) and a new project, as the refused values leave them.
    EXPECT_EQ(ui.CurrentDesktop(), 0u);
    EXPECT_TRUE(app->GetDocument());
    window.reset();
    CloseErrorLog();
    app->CloseDocument();
  }
}

TEST_F(ShellTest, CommandLineOpensExistingFilesAndSkipsOptions) {
  app->startup_view = 0;  // Welcome, overridden by an opened project
  app->create_document_on_startup = true;
  app->SaveUserOptions();
  MakeProject("-dashed.cvx");
  const std::string good = MakeProject("good.cvx");
  std::filesystem::current_path(folder);
  ASSERT_TRUE(std::filesystem::exists("-dashed.cvx"));
  auto& ui = Start({"-dashed.cvx", QString::fromStdString(good)});
  ASSERT_TRUE(app->GetDocument());
  EXPECT_EQ(app->GetDocument()->Path(), good);
  EXPECT_EQ(ui.CurrentDesktop(), 1u);
  EXPECT_EQ(app->startup_view, 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(guard_reports.empty());
}

// Whatever keeps a command-line file from opening is told in a box at start-up, since the start-up
// desktop need not show the message board, and on the board; a file opened before it stays open.
TEST_F(ShellTest, ACommandLineFileThatCannotBeOpenedIsToldInABoxAndLeavesTheProjectBeforeIt) {
  const std::string good = MakeProject("good.cvx");
  const auto bad = folder / "bad.cvx";
  std::ofstream(bad) << "not a project";
  std::filesystem::create_directories(folder / "a folder.cvx");
  struct Case {
    std::filesystem::path path;
    std::string text;  // empty: the reader's own text, which names the file
  };
  const Case cases[] = {
      {folder / "missing.cvx", "The project file '" + (folder / "missing.cvx").string() + "' does not exist"},
      {folder / "a folder.cvx", "'" + (folder / "a folder.cvx").string() + "' is a folder, not a project file"},
      {bad, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    messages.clear();
    guard_reports.clear();
    Start({QString::fromStdString(good), QString::fromStdString(c.path.string())});
    ASSERT_TRUE(app->GetDocument());
    EXPECT_EQ(app->GetDocument()->Path(), good);
    ASSERT_EQ(guard_reports.size(), 1u);
    EXPECT_NE(guard_reports[0].find(c.path.string()), std::string::npos) << guard_reports[0];
    if (!c.text.empty()) {
      EXPECT_EQ(guard_reports[0], c.text);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].severity, Message::error);
    EXPECT_EQ(messages[0].text, guard_reports[0]);
    window.reset();
    app->CloseDocument();
  }
}

TEST_F(ShellTest, DoubleDashEndsTheOptionsSoADashedFileNameOpens) {
  MakeProject("-dashed.cvx");
  std::filesystem::current_path(folder);
  Start({"--", "-dashed.cvx"});
  ASSERT_TRUE(app->GetDocument());
  EXPECT_EQ(std::filesystem::path(app->GetDocument()->Path()).filename(), "-dashed.cvx");
}

TEST_F(ShellTest, UnreadableCommandLineFileIsReportedAndTheWindowStillOpens) {
  const auto bad = folder / "bad.cvx";
  std::ofstream(bad) << "not a project";
  auto& ui = Start({bad.c_str()});
  EXPECT_FALSE(app->GetDocument());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  EXPECT_NE(messages[0].text.find("bad.cvx"), std::string::npos);
  EXPECT_EQ(guard_reports, std::vector<std::string>{messages[0].text});
  EXPECT_EQ(ui.CurrentDesktop(), 1u);
}

TEST_F(ShellTest, NewProjectAtStartFollowsTheOption) {
  struct Case {
    bool option;
    bool expect_document;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.option);
    app->create_document_on_startup = c.option;
    app->SaveUserOptions();
    Start();
    EXPECT_EQ(app->GetDocument() != nullptr, c.expect_document);
    window.reset();
    app->CloseDocument();
  }
}

TEST_F(ShellTest, RecentProjectsAreLoadedInTheFileOrder) {
  {
    std::ofstream mru(app->MRUFile());
    mru << "/p/first.cvx\n/p/second.cvx\n\n/p/third.cvx\n";
  }
  auto& ui = Start();
  EXPECT_EQ(ui.RecentProjects(), (QStringList{"/p/first.cvx", "/p/second.cvx", "/p/third.cvx"}));
  EXPECT_EQ(ui.Ribbon()->Menu()->ExtraPaneHeader(), "Recent projects");
}

TEST_F(ShellTest, FormShowActivatesTheHomeTab) {
  auto& ui = Start();
  ui.Ribbon()->SetActiveTab(ui.Ribbon()->Tab("ViewTab"));
  ui.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(ui.Ribbon()->ActiveTab(), ui.Ribbon()->Tab("HomeTab"));
}

TEST_F(ShellTest, ClosingWithANeverSavedModifiedProjectAsksForAFileUntilTheUserDecides) {
  auto& ui = Start();
  app->NewDocument();
  app->GetDocument()->SetModified(true);
  // Yes (save) without a file: the Save As box, cancelled; asked again; then No.
  answers = {BaseApplication::SaveAnswer::yes, BaseApplication::SaveAnswer::no};
  EXPECT_TRUE(ui.FormCloseQuery());
  EXPECT_EQ(prompts, 2);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].save);
  EXPECT_FALSE(app->GetDocument());
}

TEST_F(ShellTest, CloseRequestRefusedKeepsTheWindowOpen) {
  auto& ui = Start();
  app->NewDocument();
  app->GetDocument()->SetModified(true);
  answers = {BaseApplication::SaveAnswer::cancel};
  ui.show();
  EXPECT_FALSE(ui.close());
  EXPECT_TRUE(app->GetDocument());
  EXPECT_TRUE(ui.isVisible());
}

TEST_F(ShellTest, ClosingTheWindowSavesTheRecentListAndRestoresTheNormalDesktop) {
  auto& ui = Start();
  ui.AddRecentProject("/p/one.cvx");
  ui.ArrangeDesktop(4);
  std::filesystem::remove(app->MRUFile());
  ui.show();
  EXPECT_TRUE(ui.close());
  EXPECT_EQ(ui.CurrentDesktop(), 1u);
  std::ifstream mru(app->MRUFile());
  std::string line;
  std::getline(mru, line);
  EXPECT_EQ(line, "/p/one.cvx");
}

}  // namespace shell_test
