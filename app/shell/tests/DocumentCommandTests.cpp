/*
 * Runs the project commands (New, Open, Save, Save As, Close, Exit, Import, Export) and the recent
 * list through the main window, then checks the document, caption, status text, files on disk and
 * messages. The fixture stands in for the person: choices feeds the file boxes in order and
 * answers feeds the save prompt, while requests, prompts, launches and messages record what the
 * shell asked for, started or reported. Tests that loop over several cases share this state
 * between passes, so they reset the counters they check and close the project before the next
 * window starts.
 */
#include "ShellFixture.h"

#include <drawing/TMfDrawingBoard.h>

namespace shell_test {

namespace {
// A file that cannot be opened reads as an empty string, so comparing with non-empty content also
// fails when the file is missing.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}
}  // namespace

TEST_F(ShellTest, NewCreatesAProjectOnTheConstructDesktop) {
  auto& ui = Start();
  ui.AppNewActionExecute();
  ASSERT_TRUE(app->GetDocument());
  // New lands on desktop 2, whereas opening an existing project lands on desktop 1.
  EXPECT_EQ(ui.CurrentDesktop(), 2u);
  EXPECT_EQ(ui.windowTitle(), "Corvale 1 <Beta Build>");
  EXPECT_EQ(ui.DocumentStatusText(), "New project (not saved)");
  EXPECT_EQ(ui.ModifiedPanel()->IndicatorType(0), UI::StatusIndicators::off);
}

TEST_F(ShellTest, NewWithAProjectOpenStartsAnotherInstanceAndLeavesTheProjectAlone) {
  auto& ui = Start();
  ui.AppNewActionExecute();
  // Holds the document itself, so the comparison below proves that the same object stays open and
  // not merely a similar new one.
  const auto first = app->GetDocument();
  ui.AppNewActionExecute();
  EXPECT_EQ(app->GetDocument(), first);
  ASSERT_EQ(launches.size(), 1u);
  // The recorded launch is empty: nothing about the open project is passed to the other instance.
  EXPECT_TRUE(launches[0].empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::information);
  EXPECT_EQ(messages[0].text, "A new instance of Corvale 1 has been started");
}

TEST_F(ShellTest, AFailedSecondInstanceIsOneErrorWithTheSystemsReason) {
  auto& ui = Start();
  ui.AppNewActionExecute();
  // Set after the first New, which launches nothing because no project is open yet. The second New
  // is the one that tries to launch and fails.
  launch_error = "execv: No such file or directory";
  ui.AppNewActionExecute();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  // The system's text is passed on word for word, and the information message about a started
  // instance does not appear beside it.
  EXPECT_EQ(messages[0].text, launch_error);
}

TEST_F(ShellTest, OpenReadsTheChosenProjectAndFollowsItInCaptionStatusAndRecentList) {
  const std::string path = MakeProject("site a.cvx");
  auto& ui = Start();
  // The next file box returns this path; with nothing queued the box counts as cancelled.
  choices = {path};
  ui.AppOpenActionExecute();
  ASSERT_TRUE(app->GetDocument());
  EXPECT_EQ(app->GetDocument()->Path(), path);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_FALSE(requests[0].save);
  EXPECT_EQ(requests[0].title, "Open Project");
  EXPECT_EQ(requests[0].filter, "Corvale project (*.cvx)|*.cvx|All files (*.*)|*.*");
  // The caption shows the full path, while the status text shows the file name alone.
  EXPECT_EQ(ui.windowTitle().toStdString(), path + " - Corvale 1 <Beta Build>");
  EXPECT_EQ(ui.DocumentStatusText(), "site a.cvx");
  EXPECT_EQ(ui.CurrentDesktop(), 1u);
  EXPECT_EQ(ui.RecentProjects(), QStringList{QString::fromStdString(path)});
  // Opening a project refreshes the drawing once, not once per pane or step.
  EXPECT_EQ(ui.DrawingBoard()->RefreshCount(), 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ShellTest, OpenCancelledChangesNothing) {
  auto& ui = Start();
  ui.AppOpenActionExecute();
  // The box did come up, so nothing changed because it was cancelled and not because the command
  // was refused.
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_FALSE(app->GetDocument());
  EXPECT_TRUE(ui.RecentProjects().isEmpty());
}

// A cancelled Open, at the file box or at the save prompt, leaves the open project as it was and
// starts nothing; the project is only asked about once a file has been chosen.
TEST_F(ShellTest, OpenCancelledAtEitherQuestionKeepsTheOpenProject) {
  const std::string path = MakeProject("other.cvx");
  struct Case {
    const char* name;
    bool choose_file;
    int prompts;
  };
  // Cancelling the file box must come before any question, hence 0 prompts; choosing a file first
  // brings up the save prompt, hence 1.
  for (const Case& c : {Case{"file box", false, 0}, Case{"save prompt", true, 1}}) {
    SCOPED_TRACE(c.name);
    auto& ui = Start();
    ui.AppNewActionExecute();
    const auto kept = app->GetDocument();
    kept->SetModified(true);
    // The counter carries over between passes, so it is reset to make the expected 0 and 1 hold
    // for each case alone.
    prompts = 0;
    answers = {BaseApplication::SaveAnswer::cancel};
    choices.clear();
    if (c.choose_file) choices = {path};
    ui.AppOpenActionExecute();
    EXPECT_EQ(app->GetDocument(), kept);
    EXPECT_TRUE(kept->IsModified());
    EXPECT_EQ(prompts, c.prompts);
    EXPECT_TRUE(launches.empty());
    EXPECT_TRUE(ui.RecentProjects().isEmpty());
    EXPECT_TRUE(messages.empty());
    // The layout's update depth has to return to 0 even when the command leaves early; otherwise
    // the window would stay in a pending update.
    EXPECT_EQ(ui.Layout().UpdateDepth(), 0);
    // With the modified flag cleared, the close below has nothing to ask about, so the pass ends
    // without using the prompt.
    app->GetDocument()->SetModified(false);
    ui.AppCloseActionExecute();
  }
}

// Yes saves the modified project and No drops its changes; either way the chosen file opens here.
TEST_F(ShellTest, OpenAfterTheSavePromptOpensTheChosenProjectHere) {
  const std::string path = MakeProject("other.cvx");
  for (const auto answer : {BaseApplication::SaveAnswer::yes, BaseApplication::SaveAnswer::no}) {
    SCOPED_TRACE(answer == BaseApplication::SaveAnswer::yes ? "yes" : "no");
    const auto first = folder / (answer == BaseApplication::SaveAnswer::yes ? "kept.cvx" : "dropped.cvx");
    auto& ui = Start();
    ui.AppNewActionExecute();
    // Gives the project a file, so a later Yes can save without a Save As box. The file is then
    // removed, so whether it exists at the end tells if the prompt saved: kept.cvx comes back
    // after yes, dropped.cvx stays gone after no.
    app->SaveDocumentAs(first.string());
    std::filesystem::remove(first);
    app->GetDocument()->SetModified(true);
    answers = {answer};
    // One choice is enough, because only the Open box is expected to ask for a file.
    choices = {path};
    ui.AppOpenActionExecute();
    ASSERT_TRUE(app->GetDocument());
    EXPECT_EQ(app->GetDocument()->Path(), path);
    EXPECT_TRUE(launches.empty());
    EXPECT_EQ(std::filesystem::exists(first), answer == BaseApplication::SaveAnswer::yes);
    ui.AppCloseActionExecute();
  }
}

// A never-saved project the person wants saved: the Save As box comes first, then the chosen
// project opens here.
TEST_F(ShellTest, OpenWithANeverSavedProjectToBeSavedAsksForItsFileFirst) {
  const std::string path = MakeProject("other.cvx");
  const auto saved = folder / "saved first.cvx";
  auto& ui = Start();
  ui.AppNewActionExecute();
  app->GetDocument()->SetModified(true);
  answers = {BaseApplication::SaveAnswer::yes};
  // Taken in order: the Open box gets other.cvx, then the Save As box gets "saved first.cvx". The
  // project to open is therefore chosen before the old one is saved.
  choices = {path, saved.string()};
  ui.AppOpenActionExecute();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(requests[1].save);
  EXPECT_TRUE(std::filesystem::exists(saved));
  ASSERT_TRUE(app->GetDocument());
  EXPECT_EQ(app->GetDocument()->Path(), path);
  EXPECT_TRUE(messages.empty());
  // Newest first: the opened project was listed after the one saved on the way, so it stands in
  // front.
  EXPECT_EQ(ui.RecentProjects(), (QStringList{QString::fromStdString(path), QString::fromStdString(saved.string())}));
}

TEST_F(ShellTest, OpenClosesAnUnmodifiedProjectOnceAFileIsChosen) {
  const std::string path = MakeProject("second.cvx");
  auto& ui = Start();
  ui.AppNewActionExecute();
  const auto first = app->GetDocument();
  // Nothing is queued yet, so this Open is cancelled and the first project must survive it. The
  // second Open has a path and replaces the project, with no prompt because New leaves it
  // unmodified.
  ui.AppOpenActionExecute();
  EXPECT_EQ(app->GetDocument(), first);
  choices = {path};
  ui.AppOpenActionExecute();
  ASSERT_TRUE(app->GetDocument());
  EXPECT_EQ(app->GetDocument()->Path(), path);
  EXPECT_TRUE(launches.empty());
  EXPECT_EQ(prompts, 0);
}

TEST_F(ShellTest, OpeningAFileThatIsNotAProjectIsOneErrorAndNothingElseChanges) {
  const auto bad = folder / "bad.cvx";
  // The temporary stream closes at the end of the statement, so the text is on disk before Open
  // reads it.
  std::ofstream(bad) << "<garbage";
  auto& ui = Start();
  choices = {bad.string()};
  ui.AppOpenActionExecute();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  // Looks for the path inside the text, since the rest of the message depends on what went wrong
  // while reading.
  EXPECT_NE(messages[0].text.find(bad.string()), std::string::npos);
  EXPECT_FALSE(app->GetDocument());
  EXPECT_TRUE(ui.RecentProjects().isEmpty());
  EXPECT_EQ(ui.Layout().UpdateDepth(), 0);
}

TEST_F(ShellTest, OpeningAFileThatVanishedLeavesANewProjectAndNoRecentEntry) {
  auto& ui = Start();
  choices = {(folder / "gone.cvx").string()};
  ui.AppOpenActionExecute();
  ASSERT_TRUE(app->GetDocument());
  // With no project open before, a missing file still leaves one behind: a new project with no
  // path. When a project is already open, that one stays instead.
  EXPECT_TRUE(app->GetDocument()->Path().empty());
  EXPECT_TRUE(ui.RecentProjects().isEmpty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The project file '" + (folder / "gone.cvx").string() + "' does not exist");
}

// A file that cannot be read, chosen in the Open box or in the recent list, is read before the
// modified project is asked about: the project stays open with its changes, and one error names
// the file.
TEST_F(ShellTest, AFileThatCannotBeReadLeavesTheModifiedProjectOpen) {
  // The truncated file holds the first 6 characters of a valid project. The random bytes are given
  // with their length of 6 because the third one is zero, and without it the string would stop
  // after two.
  const std::pair<const char*, std::string> files[] = {
      {"notes.cvx", "A note, not a project\n"},
      {"empty.cvx", ""},
      {"truncated.cvx", std::string(project_text).substr(0, 6)},
      {"random.cvx", std::string("\x89\xff\x00\x13\xfe\x01", 6)},
  };
  for (const bool from_recent_list : {false, true}) {
    for (const auto& [name, content] : files) {
      SCOPED_TRACE(testing::Message() << name << (from_recent_list ? " from the recent list" : " from Open"));
      const auto bad = folder / name;
      // Binary mode writes the bytes unchanged, with no newline translation.
      std::ofstream(bad, std::ios::binary) << content;
      auto& ui = Start();
      ui.AppNewActionExecute();
      const auto kept = app->GetDocument();
      kept->SetModified(true);
      prompts = 0;
      // A No is queued, so a prompt that came up by mistake would drop the changes; the checks on
      // the kept project and on prompts would then fail.
      answers = {BaseApplication::SaveAnswer::no};
      messages.clear();
      if (from_recent_list) {
        ui.AddRecentProject(bad.string());
        // The path was just added to an empty list, so it is entry 0.
        ui.ApplicationMenuExtraPaneItemClick(0);
      } else {
        choices = {bad.string()};
        ui.AppOpenActionExecute();
      }
      EXPECT_EQ(app->GetDocument(), kept);
      EXPECT_TRUE(kept->IsModified());
      EXPECT_EQ(prompts, 0);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].severity, Message::error);
      EXPECT_NE(messages[0].text.find(bad.string()), std::string::npos) << messages[0].text;
      // An unreadable file keeps its place when it was already listed and gains none when it came
      // from Open. This differs from a file that has vanished, which is dropped from the list.
      EXPECT_EQ(ui.RecentProjects(),
                from_recent_list ? QStringList{QString::fromStdString(bad.string())} : QStringList{});
      EXPECT_EQ(ui.Layout().UpdateDepth(), 0);
      // The window goes first, then the project is closed through the application; with the
      // modified flag cleared there is nothing to ask.
      window.reset();
      kept->SetModified(false);
      app->CloseDocument();
      // The recent list is kept in this file, so a leftover would add a second entry to the next
      // pass. In the Open passes it may not exist, which remove accepts.
      std::filesystem::remove(app->MRUFile());
    }
  }
}

// A file gone since it was chosen or listed: the open project stays, and one error says so.
TEST_F(ShellTest, AFileThatVanishedLeavesTheModifiedProjectOpenAndSaysSo) {
  const auto gone = folder / "gone.cvx";
  for (const bool from_recent_list : {false, true}) {
    SCOPED_TRACE(from_recent_list ? "recent list" : "Open");
    auto& ui = Start();
    ui.AppNewActionExecute();
    const auto kept = app->GetDocument();
    kept->SetModified(true);
    prompts = 0;
    messages.clear();
    if (from_recent_list) {
      // The file was never created, so listing it and clicking it behaves like a project deleted
      // after it was last used.
      ui.AddRecentProject(gone.string());
      ui.ApplicationMenuExtraPaneItemClick(0);
    } else {
      choices = {gone.string()};
      ui.AppOpenActionExecute();
    }
    EXPECT_EQ(app->GetDocument(), kept);
    EXPECT_TRUE(kept->IsModified());
    EXPECT_EQ(prompts, 0);
    // Empty on both routes: Open does not list a missing file, and the click removes the entry
    // that was listed.
    EXPECT_TRUE(ui.RecentProjects().isEmpty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].severity, Message::error);
    EXPECT_EQ(messages[0].text, "The project file '" + gone.string() + "' does not exist");
    window.reset();
    kept->SetModified(false);
    app->CloseDocument();
  }
}

// Another instance saved the project since this one opened it: Save asks before it writes.
TEST_F(ShellTest, SavingOverAProjectThatChangedOnDiskAsksAndCancelLeavesEverythingAsItWas) {
  auto& ui = Start();
  const std::string path = MakeProject("shared.cvx");
  // Opened through the application and not through the window's Open command, so the recent list
  // is still empty and only a successful Save can add the path.
  ASSERT_TRUE(app->OpenDocument(path));
  app->GetDocument()->SetModified(true);
  { std::ofstream(path, std::ios::app) << "saved by the other instance\n"; }
  int asked = 0;
  bool overwrite = false;
  // The callback refers to locals of this test, so it has to be taken out again before they go out
  // of scope. That is what the last line does.
  app->SetOverwritePrompt([&](const BaseDocument&, const std::filesystem::path& file) {
    ++asked;
    EXPECT_EQ(file, path);
    return overwrite;
  });
  ui.AppSaveActionExecute();
  EXPECT_EQ(asked, 1);
  // Refusing leaves the other instance's line in the file, the project still modified and the path
  // unlisted, with no error reported, since a refusal is not a failure.
  EXPECT_EQ(Read(path), std::string(project_text) + "saved by the other instance\n");
  EXPECT_TRUE(app->GetDocument()->IsModified());
  EXPECT_TRUE(ui.RecentProjects().isEmpty());
  EXPECT_TRUE(messages.empty());
  overwrite = true;
  ui.AppSaveActionExecute();
  EXPECT_EQ(asked, 2);
  // The second Save is allowed to overwrite, so the appended line is gone and the file holds just
  // this project's text.
  EXPECT_EQ(Read(path), project_text);
  EXPECT_EQ(ui.RecentProjects(), QStringList{QString::fromStdString(path)});
  app->SetOverwritePrompt(nullptr);
}

TEST_F(ShellTest, SaveOfANeverSavedProjectAsksForAFileAndAddsItToTheRecentList) {
  auto& ui = Start();
  ui.AppNewActionExecute();
  app->GetDocument()->SetModified(true);
  // Chosen without an extension. The box's default extension is added, so the file, path, caption
  // and status all read saved.cvx.
  const auto target = folder / "saved";
  choices = {target.string()};
  ui.AppSaveActionExecute();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].save);
  EXPECT_EQ(requests[0].title, "Save Project As");
  EXPECT_EQ(requests[0].filter, "Corvale 1.x project (*.cvx)|*.cvx");
  EXPECT_EQ(requests[0].default_extension, "cvx");
  const std::string saved = target.string() + ".cvx";
  EXPECT_EQ(Read(saved), project_text);
  EXPECT_EQ(app->GetDocument()->Path(), saved);
  EXPECT_FALSE(app->GetDocument()->IsModified());
  EXPECT_EQ(ui.RecentProjects(), QStringList{QString::fromStdString(saved)});
  EXPECT_EQ(ui.windowTitle().toStdString(), saved + " - Corvale 1 <Beta Build>");
  EXPECT_EQ(ui.DocumentStatusText(), "saved.cvx");
}

TEST_F(ShellTest, SaveWritesAProjectThatHasAFile) {
  const std::string path = MakeProject("kept.cvx");
  auto& ui = Start();
  choices = {path};
  ui.AppOpenActionExecute();
  // Removing the file means that the text read back later can only come from this Save.
  std::filesystem::remove(path);
  app->GetDocument()->SetModified(true);
  // Switched on by hand, so finding it off at the end shows that Save itself cleared it.
  ui.SetModifiedIndicator(true);
  ui.AppSaveActionExecute();
  EXPECT_EQ(Read(path), project_text);
  EXPECT_TRUE(requests.size() == 1u);  // only the open box
  EXPECT_EQ(ui.ModifiedPanel()->IndicatorType(0), UI::StatusIndicators::off);
}

TEST_F(ShellTest, CloseAndExitAskToSaveThroughSaveAsWhenTheProjectHasNoFile) {
  auto& ui = Start();
  ui.show();
  ui.AppNewActionExecute();
  app->GetDocument()->SetModified(true);
  answers = {BaseApplication::SaveAnswer::yes};
  const auto target = folder / "closing.cvx";
  choices = {target.string()};
  // One Exit runs the whole chain: the prompt is answered yes, Save As supplies a file, the
  // project is written and closed, and the window then closes.
  ui.AppExitActionExecute();
  EXPECT_FALSE(app->GetDocument());
  EXPECT_EQ(Read(target), project_text);
  EXPECT_FALSE(ui.isVisible());
  EXPECT_EQ(ui.DocumentStatusText(), "No project open");
}

TEST_F(ShellTest, ExitIsRefusedWhenTheUserKeepsTheProject) {
  auto& ui = Start();
  ui.show();
  ui.AppNewActionExecute();
  app->GetDocument()->SetModified(true);
  answers = {BaseApplication::SaveAnswer::cancel};
  ui.AppExitActionExecute();
  // Cancel at the prompt stops the exit before anything is closed, so both the project and the
  // window remain.
  EXPECT_TRUE(app->GetDocument());
  EXPECT_TRUE(ui.isVisible());
}

TEST_F(ShellTest, ImportOpensTheChosenFileWithTheImportBox) {
  // Holds the ordinary project text under another extension, so the import can open it like any
  // project, and it is listed like one.
  const std::string path = MakeProject("import.kbx");
  auto& ui = Start();
  choices = {path};
  ui.ImportExecute();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].title, "Select a project to import...");
  EXPECT_EQ(requests[0].filter, "All files (*.*)|*.*");
  EXPECT_EQ(requests[0].default_extension, "kbx");
  ASSERT_TRUE(app->GetDocument());
  EXPECT_EQ(ui.RecentProjects(), QStringList{QString::fromStdString(path)});
}

TEST_F(ShellTest, ExportWritesACopyAndLeavesTheOpenProjectAsItWas) {
  const std::string path = MakeProject("own.cvx");
  auto& ui = Start();
  choices = {path};
  ui.AppOpenActionExecute();
  app->GetDocument()->SetModified(true);
  // Taken after the project was marked modified, so the comparison at the end covers the caption
  // exactly as Export found it.
  const QString caption = ui.windowTitle();
  const auto target = folder / "copy.xml";
  choices = {target.string()};
  ui.ExportExecute();
  // The first request was the Open box, so the export box is the second.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].title, "Export the current project as...");
  EXPECT_EQ(requests[1].filter, "XML file (*.xml)|*.xml");
  EXPECT_EQ(requests[1].default_extension, "xml");
  EXPECT_EQ(Read(target), project_text);
  EXPECT_EQ(app->GetDocument()->Path(), path);
  EXPECT_TRUE(app->GetDocument()->IsModified());
  EXPECT_EQ(ui.windowTitle(), caption);
  EXPECT_EQ(ui.RecentProjects(), QStringList{QString::fromStdString(path)});
  EXPECT_TRUE(messages.empty());
}

TEST_F(ShellTest, ExportIntoAMissingFolderIsOneErrorNamingThePath) {
  auto& ui = Start();
  ui.AppNewActionExecute();
  // The parent folder is never created, so the write fails; Export reports this and does not
  // create the folder.
  const auto target = folder / "no such folder" / "copy.xml";
  choices = {target.string()};
  ui.ExportExecute();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  EXPECT_NE(messages[0].text.find(target.string()), std::string::npos);
  EXPECT_TRUE(app->GetDocument()->Path().empty());
  EXPECT_TRUE(ui.RecentProjects().isEmpty());
}

TEST_F(ShellTest, ExportWithNoProjectDoesNothing) {
  auto& ui = Start();
  ui.ExportExecute();
  // The command returns before it shows a file box, so there is not even a request to cancel.
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(ShellTest, AFailingCommandFromTheRibbonIsReportedOnTheMessageBoard) {
  auto& ui = Start();
  // Saving into a folder that does not exist fails inside the save-as command.
  ui.AppNewActionExecute();
  choices = {(folder / "missing" / "x.cvx").string()};
  ui.Action(CommandId::AppSaveAsDefaultFileAction)->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  // The failure reaches the message board alone and does not also turn up among the guard's
  // reports.
  EXPECT_TRUE(guard_reports.empty());
  EXPECT_TRUE(app->GetDocument());
}

TEST_F(ShellTest, RecentListKeepsEachPathOnceNewestFirstAndWritesTheFile) {
  auto& ui = Start();
  ui.AddRecentProject("/p/a.cvx");
  ui.AddRecentProject("/p/b.cvx");
  // Adding a path again moves it to the front instead of listing it twice: a, b, a gives a, b.
  ui.AddRecentProject("/p/a.cvx");
  EXPECT_EQ(ui.RecentProjects(), (QStringList{"/p/a.cvx", "/p/b.cvx"}));
  EXPECT_EQ(Read(app->MRUFile()), "/p/a.cvx\n/p/b.cvx\n");
  ui.RemoveRecentProject("/p/a.cvx");
  // Removing an entry rewrites the file at once, without waiting for the window to close.
  EXPECT_EQ(Read(app->MRUFile()), "/p/b.cvx\n");
}

// The file holds a path a line: a project whose name holds a line break is saved but not listed,
// neither as it is nor as two paths that name nothing.
TEST_F(ShellTest, APathWithALineBreakIsLeftOutOfTheRecentList) {
  auto& ui = Start();
  ui.AddRecentProject("/p/a.cvx");
  ui.AppNewActionExecute();
  for (const char* name : {"two\nlines.cvx", "carriage\rreturn.cvx"}) {
    SCOPED_TRACE(name);
    const auto target = folder / name;
    choices = {target.string()};
    ui.AppSaveAsDefaultFileActionExecute();
    // The project itself is saved under the odd name; only the list leaves it out, and the older
    // entry stays in both the window and the file.
    EXPECT_EQ(Read(target), project_text);
    EXPECT_EQ(ui.RecentProjects(), QStringList{"/p/a.cvx"});
    EXPECT_EQ(Read(app->MRUFile()), "/p/a.cvx\n");
  }
}

TEST_F(ShellTest, ARecentListThatCannotBeSavedKeepsItsFileWholeAndSaysWhy) {
  auto& ui = Start();
  ui.AddRecentProject("/p/a.cvx");
  // Takes away write access after one entry is stored, so the next save of the list has content to
  // lose.
  std::filesystem::permissions(app->MRUFile(), std::filesystem::perms::owner_read);
  try {
    ui.AddRecentProject("/p/b.cvx");
    // Reached only if the call returns without throwing. The list is changed directly and not
    // through a command, so the error comes straight back to the caller.
    ADD_FAILURE() << "saved over a read-only recent list";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), "Could not save '" + app->MRUFile().string() + "'. The file is read-only");
  }
  EXPECT_EQ(Read(app->MRUFile()), "/p/a.cvx\n");
  // Gives write access back, so that whatever handles the file after this test does not meet a
  // read-only one.
  std::filesystem::permissions(app->MRUFile(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(ShellTest, ClickingARecentProjectThatDisappearedDropsItAndLeavesANewProject) {
  auto& ui = Start();
  const std::string good = MakeProject("good.cvx");
  ui.AddRecentProject((folder / "gone.cvx").string());
  ui.AddRecentProject(good);
  // Newest first puts good.cvx at 0 and gone.cvx at 1. After the missing entry is dropped,
  // good.cvx is the only one left and is still at 0.
  ui.ApplicationMenuExtraPaneItemClick(1);
  ASSERT_TRUE(app->GetDocument());
  EXPECT_TRUE(app->GetDocument()->Path().empty());
  EXPECT_EQ(ui.RecentProjects(), QStringList{QString::fromStdString(good)});
  ui.ApplicationMenuExtraPaneItemClick(0);
  ASSERT_TRUE(app->GetDocument());
  // The blank project left by the first click is unmodified, so it gives way to the chosen one
  // without a question.
  EXPECT_EQ(app->GetDocument()->Path(), good);
}

}  // namespace shell_test
