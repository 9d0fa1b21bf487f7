/*
 * Checks the commands that open wizards, reset the datum, switch print flags and open a report.
 * The dialogs are replaced by runner functions that return a result at once: 2 stands for
 * cancelled and 1 for finished. Tests trigger the window's action and then look at the desktop,
 * the document or the messages collected by the fixture.
 */
#include "ShellFixture.h"

#include <dialogs/CalculationWizard.h>
#include <dialogs/DatumEditor.h>
#include <dialogs/ProjectWizard.h>

#include <panes/TMfBrowser.h>
#include <panes/TMfReporter.h>

#include <corvale/Document.h>
#include <morrowfell/MorrowfellDLL.h>

namespace shell_test {

namespace {

class WizardCommandTest : public ShellTest {
 protected:
  // The runners are set through static calls and outlive a test, and one of them captures locals
  // by reference, so they are emptied before another test can reach them.
  void TearDown() override {
    ProjectWizard::SetRunner({});
    CalculationWizard::SetRunner({});
    DatumEditor::SetRunner({});
    ShellTest::TearDown();
  }

  // make_document must be set before NewDocument for the project to be a Corvale document. Update
  // then enables the project commands, and clearing messages lets a test count just what its own
  // command reports.
  TMfApplicationUI& StartWithProject() {
    app->make_document = [] { return std::make_shared<Corvale::Document>(); };
    auto& ui = Start();
    app->NewDocument();
    Update();
    messages.clear();
    return ui;
  }

  // Gives the state as of the last Update, so call that first after a change.
  bool Enabled(CommandId name) { return window->Action(name)->isEnabled(); }
};

}  // namespace

TEST_F(WizardCommandTest, TheProjectWizardIsOfferedOnlyWithoutAProjectAndTheOthersOnlyWithOne) {
  Start();
  Update();
  const CommandId with_project[] = {CommandId::BoreholeWizardAction, CommandId::ActionWizardAction,
                                    CommandId::CalculationWizardAction, CommandId::ResetDatumAction};
  EXPECT_TRUE(Enabled(CommandId::ProjectWizardAction));
  for (CommandId name : with_project) EXPECT_FALSE(Enabled(name)) << name;

  // Cancelled: the desktop stays.
  int shown = 0;
  // Counts its calls, which proves that the command reached the wizard and that the desktop did
  // not stay merely because nothing ran.
  ProjectWizard::SetRunner([&](TMfProjectWizard&) { return ++shown, 2; });
  const auto desktop = window->CurrentDesktop();
  window->Action(CommandId::ProjectWizardAction)->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->CurrentDesktop(), desktop);

  app->make_document = [] { return std::make_shared<Corvale::Document>(); };
  app->NewDocument();
  Update();
  EXPECT_FALSE(Enabled(CommandId::ProjectWizardAction));
  for (CommandId name : with_project) EXPECT_TRUE(Enabled(name)) << name;
}

TEST_F(WizardCommandTest, TheCalculationWizardAnnouncesTheStyleAndChangesNothingWhenCancelled) {
  auto& ui = StartWithProject();
  std::vector<int> styles;
  // Declared after styles, so it disconnects before the vector its handler writes to is destroyed.
  boost::signals2::scoped_connection style =
      SignalManager::Instance().ConnectToVisualAppearanceChanged([&](int s) { styles.push_back(s); });
  CalculationWizard::SetRunner([](TMfCalculationWizard&) { return 2; });
  const auto desktop = ui.CurrentDesktop();
  ui.Action(CommandId::CalculationWizardAction)->trigger();
  // Exactly one announcement, carrying the stored style, is expected even though the wizard is
  // cancelled.
  EXPECT_EQ(styles, std::vector<int>{static_cast<int>(app->visual_appearance)});
  EXPECT_EQ(ui.CurrentDesktop(), desktop);
  EXPECT_TRUE(messages.empty());
}

TEST_F(WizardCommandTest, ResetDatumReportsTheResetOnlyWhenTheEditorFinished) {
  auto& ui = StartWithProject();
  DatumEditor::SetRunner([](TMfResetDatumBox&) { return 2; });
  ui.Action(CommandId::ResetDatumAction)->trigger();
  EXPECT_TRUE(messages.empty());

  DatumEditor::SetRunner([](TMfResetDatumBox&) { return 1; });
  ui.Action(CommandId::ResetDatumAction)->trigger();
  // Stops here if there is no message, since the next lines index the first one.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, MorrowfellDLL::Instance().LoadString(1581));
  EXPECT_EQ(messages[0].severity, 0);
}

TEST_F(WizardCommandTest, ReportElementCommandsSwitchTheDocumentsPrintFlags) {
  auto& ui = StartWithProject();
  const auto document = app->GetDocument();
  // Pairs a command with the index of the print flag it switches.
  const std::pair<CommandId, std::size_t> elements[] = {{CommandId::PrintProjectInfoAction, 1},
                                                        {CommandId::PrintGeotechnicalConstituentsAction, 2},
                                                        {CommandId::PrintScenariosAction, 10},
                                                        {CommandId::PrintCalculationsAction, 11}};
  for (const auto& [name, flag] : elements) {
    ui.Action(name)->trigger();
    Update();
    EXPECT_FALSE(document->PrintFlag(flag)) << name;
    EXPECT_FALSE(ui.Action(name)->isChecked()) << name;
    // Looks at one other flag: flag 2 when flag 1 was switched, otherwise flag 1.
    EXPECT_TRUE(document->PrintFlag(flag == 1 ? 2 : 1)) << name << " switched another flag";
    // Turns the flags back on, because the next row expects its trigger to switch one off.
    document->SetAllPrintFlags();
  }
  ui.Action(CommandId::PrintNoneAction)->trigger();
  for (std::size_t i = 0; i < BaseDocument::no_of_print_flags; ++i) EXPECT_FALSE(document->PrintFlag(i));
  ui.Action(CommandId::PrintAllAction)->trigger();
  Update();
  for (std::size_t i = 0; i < BaseDocument::no_of_print_flags; ++i) EXPECT_TRUE(document->PrintFlag(i));
  EXPECT_TRUE(ui.Action(CommandId::PrintMaterialsAction)->isChecked());
}

TEST_F(WizardCommandTest, OpenReportShowsTheChosenPageInTheBrowserOnTheCustomDesktop) {
  auto& ui = StartWithProject();
  const auto page = folder / "my report.html";
  // The temporary stream closes at the end of the statement, so the page is complete on disk
  // before the command opens it.
  std::ofstream(page) << "<html><body>Bearing of Pad 1</body></html>";
  // Answers with the page in place of a file dialog, so the command runs without anyone choosing.
  ui.Browser()->SetReportChooser([&](QWidget*, const QString&, const QString&, const QString&) { return page; });
  ui.Action(CommandId::OpenReportAction)->trigger();
  EXPECT_EQ(ui.CurrentDesktop(), TMfApplicationUI::custom);
  EXPECT_NE(ui.Browser()->CurrentLocation().find("my report.html"), std::string::npos)
      << ui.Browser()->CurrentLocation();
}

}  // namespace shell_test
