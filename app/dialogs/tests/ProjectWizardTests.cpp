/*
 * Runs the project wizard with a scripted form and checks the document, the file and the signals
 * it leaves behind. A step passed to Run fills the pages and presses the buttons; the wizard then
 * reads the form's result and either creates and saves the project or leaves the application
 * without a document. Its yes or no questions go to a second hook, which records them and replies
 * from a prepared list. One test runs the real form in its event loop instead.
 */
#include "WizardTestApp.h"

#include <dialogs/ProjectWizard.h>

#include <corvale/Document.h>
#include <corvale/Stage.h>
#include <engineering/Situation.h>
#include <grounds/PlaneGround.h>
#include <project/ConstructionSite.h>
#include <scenarios/ConstructionStage.h>
#include <standards/DesignStandard.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <sstream>

namespace wizard_test {
namespace {

// The starting items the wizard adds by itself, used by a test that does not pass its own list.
const std::vector<std::string> ground{"Plane Ground"};
// Compared letter for letter with the notes of the created items, so these tests need a clock that
// stands still.
const char* const notes = "Created by the Project Wizard on 2010-Feb-25 14:03:07";

struct Question {
  std::string text;
  std::string caption;
};

// The fixture replaces both places where the wizard would wait for a person: the showing of the
// form and the question box. shown, questions and answers let a test see what was asked and decide
// the reply.
class ProjectWizardTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    ProjectWizard::SetQuestion([this](const std::string& text, const std::string& caption) {
      questions.push_back({text, caption});
      // With no answer left the reply is No, so an unplanned question cannot replace a file, and
      // it is still recorded.
      const bool yes = answers.empty() ? false : answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      return yes;
    });
  }
  void TearDown() override {
    // Both hooks are shared by all wizards and refer to this fixture or to locals of Run, so they
    // are taken out before the fixture is destroyed.
    ProjectWizard::SetRunner({});
    ProjectWizard::SetQuestion({});
    WizardTest::TearDown();
  }

  // Runs the wizard with the form driven by the step; the form's result is what the step leaves.
  int Run(const std::function<void(TMfProjectWizard&)>& step, const std::vector<std::string>& starting = ground) {
    // The result is not set beforehand here. A step is expected to end with Finish, Cancel,
    // accept() or reject(), which Run turns into 1 or 2.
    ProjectWizard::SetRunner([&](TMfProjectWizard& form) {
      ++shown;
      step(form);
      return form.result();
    });
    ProjectWizard wizard;
    return wizard.Run(app, starting, "cvx");
  }

  static void Tick(TMfProjectWizard& form, const std::string& standard) {
    // The match must be exact, since EN 1997-1 is also part of BS EN 1997-1 and of other names in
    // the list.
    const auto found = form.StandardsBox()->findItems(QString::fromStdString(standard), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << standard;
    found.front()->setCheckState(Qt::Checked);
  }

  static void Next(TMfProjectWizard& form) {
    // Clicking a disabled button does nothing in Qt, so without this check a test would go on
    // quietly on the wrong page.
    ASSERT_TRUE(form.NextButton()->isEnabled()) << "page " << form.ActivePage();
    form.NextButton()->click();
  }

  int shown = 0;
  std::vector<Question> questions;
  std::vector<bool> answers;
};

TEST_F(ProjectWizardTest, AProjectAlreadyOpenIsRefusedBeforeAnythingIsShown) {
  app->NewDocument();
  try {
    // The exception must come before the form is run, which is why shown stays at 0 below. It is
    // thrown to the caller and not reported as a message.
    Run([](TMfProjectWizard&) {});
    FAIL() << "no refusal";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "ProjectWizard::Run");
  }
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ProjectWizardTest, FinishMakesSavesAndAnnouncesTheProject) {
  std::vector<std::string> offered;
  std::string path_shown;
  std::vector<std::string> made;
  // The scoped connection is cut at the end of the test, before the list it fills is gone.
  boost::signals2::scoped_connection creations =
      SignalManager::Instance().ConnectToItemCreated([&made](ItemSignalPtr item) { made.push_back(item->Name()); });
  const int result = Run([&](TMfProjectWizard& form) {
    // The suggested folder is read first, because the next line replaces it with the test's own
    // folder to keep the project file there.
    path_shown = form.ProjectPathBox()->text().toStdString();
    form.ProjectPathBox()->setText(QString::fromStdString(folder.string()));
    for (int i = 0; i < form.StandardsBox()->count(); ++i) {
      offered.push_back(form.StandardsBox()->item(i)->text().toStdString());
      EXPECT_EQ(form.StandardsBox()->item(i)->checkState(), Qt::Unchecked);
    }
    form.ProjectNameBox()->setText("Site A");
    form.ProjectDescriptionBox()->setPlainText("Two bays\nof pads");
    form.ProjectIDBox()->setText("P-17");
    Next(form);
    EXPECT_EQ(form.ActivePage(), TMfProjectWizard::StandardsPage);
    // Ticked in the opposite order to the list, so that the order of creation checked below can
    // only come from the list.
    Tick(form, "EN 1997-1");
    Tick(form, "BS 8004");
    Next(form);
    EXPECT_EQ(form.ActivePage(), TMfProjectWizard::ScenariosPage);
    form.NumStagesBox()->setValue(2);
    // Row 1 is the second stage and column 1 its design situation. The first stage keeps the
    // preset Persistent.
    form.StagesGrid()->item(1, 1)->setText("Transient");
    Next(form);
    EXPECT_EQ(form.ActivePage(), TMfProjectWizard::FinishPage);
    EXPECT_FALSE(form.NextButton()->isEnabled());
    ASSERT_TRUE(form.FinishButton()->isEnabled());
    form.FinishButton()->click();
  });

  ASSERT_EQ(result, 1);
  EXPECT_EQ(path_shown, app->ProjectsPath().string());
  EXPECT_EQ(offered, (std::vector<std::string>{"BS 8004", "BS EN 1997-1", "Custom EN 1997-1", "Custom Working Stress",
                                               "EN 1997-1", "ENV 1997-1", "I.S. EN 1997-1"}));
  // No file of this name exists in the folder yet, so there is nothing to ask about.
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(messages.empty());

  // Made in this order: site, starting ground, the ticked standards in list order, the stages.
  EXPECT_EQ(made, (std::vector<std::string>{"Construction Site 1", "Plane Ground 1", "BS 8004 1", "EN 1997-1 1",
                                            "Construction Stage 1", "Construction Stage 2"}));
  const auto document = app->GetDocument();
  ASSERT_TRUE(document);
  // One site, one ground, two standards and two stages.
  ASSERT_EQ(document->Items().size(), 6u);
  const auto site = std::dynamic_pointer_cast<ConstructionSite>(document->FindItem("Construction Site 1"));
  ASSERT_TRUE(site);
  EXPECT_EQ(site->Description(), "Two bays\nof pads");
  EXPECT_EQ(site->ProjectID(), "P-17");
  const auto ground = std::dynamic_pointer_cast<PlaneGround>(document->FindItem("Plane Ground 1"));
  ASSERT_TRUE(ground);
  EXPECT_EQ(document->FindItem("BS 8004 1")->Type(), "BS 8004");
  EXPECT_EQ(document->FindItem("EN 1997-1 1")->Type(), "EN 1997-1");
  const auto first = std::dynamic_pointer_cast<Corvale::Stage>(document->FindItem("Construction Stage 1"));
  const auto second = std::dynamic_pointer_cast<Corvale::Stage>(document->FindItem("Construction Stage 2"));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->DesignSituation().str(), "Persistent");
  EXPECT_EQ(second->DesignSituation().str(), "Transient");
  // The starting item is in every stage; the site and the standards are in none.
  for (const auto& stage : {first, second}) {
    ASSERT_EQ(stage->Elements().size(), 1u);
    // A stage refers to its elements weakly. lock() gives the ground only because the document
    // still owns it.
    EXPECT_EQ(stage->Elements()[0].lock(), ground);
  }
  for (const auto& item : document->Items()) EXPECT_EQ(item->Notes(), notes) << item->Name();

  // The file name is the project name with the extension passed to Run, placed in the chosen
  // folder.
  const auto file = folder / "Site A.cvx";
  EXPECT_EQ(document->Path(), file);
  EXPECT_FALSE(document->IsModified());
  // Reads the saved file back as a separate document, so the names compared come from the disk and
  // not from memory.
  const auto reopened = app->CreateDocumentFrom(file);
  EXPECT_EQ(Names(*reopened), Names(*document));
  // Once by the core when the document is made, once more when the wizard has filled it.
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(created[1], document);
}

TEST_F(ProjectWizardTest, TheButtonsFollowTheNameThePageAndTheNumberOfStages) {
  Run([&](TMfProjectWizard& form) {
    EXPECT_EQ(form.ActivePage(), TMfProjectWizard::ProjectPage);
    EXPECT_FALSE(form.BackButton()->isEnabled());
    EXPECT_FALSE(form.NextButton()->isEnabled());
    EXPECT_FALSE(form.FinishButton()->isEnabled());
    // Without a project name none of the later pages can be reached, by the buttons or otherwise.
    for (int page = TMfProjectWizard::StandardsPage; page < TMfProjectWizard::NoOfPages; ++page) {
      EXPECT_FALSE(form.IsPageEnabled(page));
    }
    form.ProjectPathBox()->setText(QString::fromStdString(folder.string()));

    form.ProjectNameBox()->setText("a/b");
    EXPECT_FALSE(form.NextButton()->isEnabled()) << "a name holding a folder separator";
    form.ProjectNameBox()->setText("Site");
    EXPECT_TRUE(form.NextButton()->isEnabled());
    EXPECT_TRUE(form.IsPageEnabled(TMfProjectWizard::FinishPage));

    // Two steps lead from the project page to the scenarios page, where the number of stages also
    // decides whether Next is enabled.
    Next(form);
    Next(form);
    EXPECT_TRUE(form.BackButton()->isEnabled());
    form.NumStagesBox()->setValue(0);
    EXPECT_FALSE(form.NextButton()->isEnabled()) << "no stage";
    form.NumStagesBox()->setValue(3);
    EXPECT_TRUE(form.NextButton()->isEnabled());

    form.BackButton()->click();
    EXPECT_EQ(form.ActivePage(), TMfProjectWizard::StandardsPage);
    form.BackButton()->click();
    ASSERT_EQ(form.ActivePage(), TMfProjectWizard::ProjectPage);
    // The pages were open a moment ago. Taking the name away must close them again, not just
    // disable Next.
    form.ProjectNameBox()->clear();
    EXPECT_FALSE(form.NextButton()->isEnabled());
    EXPECT_FALSE(form.IsPageEnabled(TMfProjectWizard::StandardsPage));
    // Calls the action directly, since a click on the disabled button would not reach it. The
    // action must check the page itself.
    form.NextActionExecute();  // no later page can be shown
    EXPECT_EQ(form.ActivePage(), TMfProjectWizard::ProjectPage);
    form.CancelButton()->click();
  });
}

TEST_F(ProjectWizardTest, ChangingTheNumberOfStagesKeepsTheRowsThatStay) {
  // Joins the two cells of each row, the stage number and its situation, so a whole grid can be
  // compared at once.
  const auto rows = [](TMfProjectWizard& form) {
    std::vector<std::string> cells;
    for (int row = 0; row < form.StagesGrid()->rowCount(); ++row) {
      cells.push_back(form.StagesGrid()->item(row, 0)->text().toStdString() + " " +
                      form.StagesGrid()->item(row, 1)->text().toStdString());
    }
    return cells;
  };
  Run([&](TMfProjectWizard& form) {
    form.ProjectNameBox()->setText("Site");  // the stage count is out of reach without a name
    EXPECT_EQ(rows(form), (std::vector<std::string>{"1 Persistent"}));
    form.NumStagesBox()->setValue(2);
    form.StagesGrid()->item(0, 1)->setText("Seismic");
    form.StagesGrid()->item(1, 1)->setText("Accidental");
    form.NumStagesBox()->setValue(4);
    EXPECT_EQ(rows(form), (std::vector<std::string>{"1 Seismic", "2 Accidental", "3 Persistent", "4 Persistent"}));
    // The number column is fixed; it follows from the position of the row.
    EXPECT_FALSE(form.StagesGrid()->item(2, 0)->flags() & Qt::ItemIsEditable);
    form.NumStagesBox()->setValue(1);
    EXPECT_EQ(rows(form), (std::vector<std::string>{"1 Seismic"}));
    form.NumStagesBox()->setValue(2);
    // The second row was dropped with its Accidental and comes back with the preset. A row that
    // was removed is not remembered.
    EXPECT_EQ(rows(form), (std::vector<std::string>{"1 Seismic", "2 Persistent"}));
    // The large step is 5, within 0 to 10.
    QTest::keyClick(form.NumStagesBox(), Qt::Key_PageUp);
    // 2 + 5 = 7.
    EXPECT_EQ(form.StagesGrid()->rowCount(), 7);
    QTest::keyClick(form.NumStagesBox(), Qt::Key_PageUp);
    // 7 + 5 would be 12, so the box stops at its upper limit of 10.
    EXPECT_EQ(form.StagesGrid()->rowCount(), 10);
    QTest::keyClick(form.NumStagesBox(), Qt::Key_PageDown);
    // 10 - 5 = 5, and the first row has kept its text through all the changes.
    EXPECT_EQ(form.StagesGrid()->rowCount(), 5);
    EXPECT_EQ(form.StagesGrid()->item(0, 1)->text(), "Seismic");
    form.CancelButton()->click();
  });
}

TEST_F(ProjectWizardTest, CancelChangesNothing) {
  const int result = Run([](TMfProjectWizard& form) {
    form.ProjectNameBox()->setText("Site");
    form.reject();  // the close box
  });
  EXPECT_EQ(result, 2);
  // The document is made only after the form has been accepted, so a cancel leaves none behind,
  // not even an empty one.
  EXPECT_FALSE(app->GetDocument());
  EXPECT_TRUE(created.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(ProjectWizardTest, TheCloseBoxOfTheShownFormCancels) {
  ProjectWizard wizard;
  // No runner is set, so Run shows the form and waits. The timer must be started before that; it
  // fires once the event loop is running and closes the form. Without it the test would hang in
  // Run.
  QTimer::singleShot(0, &wizard.Form(), [&wizard] { wizard.Form().close(); });
  EXPECT_EQ(wizard.Run(app, ground, "cvx"), 2);
  EXPECT_FALSE(app->GetDocument());
}

TEST_F(ProjectWizardTest, WithoutDesignStandardsTheStandardsPageIsEmptyAndItsButtonsDisabled) {
  // The standards offered come from this factory, so it must be emptied before Run builds the
  // wizard.
  BaseApplication::factory.clear();
  Run([](TMfProjectWizard& form) {
    form.ProjectNameBox()->setText("Site");
    EXPECT_EQ(form.StandardsBox()->count(), 0);
    EXPECT_FALSE(form.AllStandardsButton()->isEnabled());
    EXPECT_FALSE(form.NoStandardsButton()->isEnabled());
    form.reject();
  });
}

TEST_F(ProjectWizardTest, AllAndNoneTickAndUntickEveryStandard) {
  Run([](TMfProjectWizard& form) {
    form.ProjectNameBox()->setText("Site");
    // The button is checked first, since a click on a disabled one would do nothing and the
    // failure would be blamed on the list.
    ASSERT_TRUE(form.AllStandardsButton()->isEnabled());
    form.AllStandardsButton()->click();
    for (int i = 0; i < form.StandardsBox()->count(); ++i) {
      EXPECT_EQ(form.StandardsBox()->item(i)->checkState(), Qt::Checked);
    }
    form.NoStandardsButton()->click();
    for (int i = 0; i < form.StandardsBox()->count(); ++i) {
      EXPECT_EQ(form.StandardsBox()->item(i)->checkState(), Qt::Unchecked);
    }
    form.reject();
  });
}

TEST_F(ProjectWizardTest, AnExistingProjectFileIsOnlyReplacedAfterAYesEveryTimeTheProjectPageIsLeft) {
  const auto file = folder / "Site.cvx";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the wizard looks for it.
  std::ofstream(file) << "old";
  // No keeps the page, the first Yes leaves it, and the second Yes is needed because going back
  // and pressing Next asks again.
  answers = {false, true, true};
  const int result = Run([&](TMfProjectWizard& form) {
    form.ProjectPathBox()->setText(QString::fromStdString(folder.string()));
    form.ProjectNameBox()->setText("Site");
    form.NextButton()->click();
    EXPECT_EQ(form.ActivePage(), TMfProjectWizard::ProjectPage) << "No keeps the project page";
    form.NextButton()->click();
    EXPECT_EQ(form.ActivePage(), TMfProjectWizard::StandardsPage);
    form.BackButton()->click();
    form.NextButton()->click();
    EXPECT_EQ(form.ActivePage(), TMfProjectWizard::StandardsPage);
    // The remaining steps to the finish page and Finish itself ask nothing more, which is why the
    // count below is exactly three.
    form.NextButton()->click();
    form.NextButton()->click();
    form.FinishButton()->click();
  });
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[0].text, "The file " + file.string() + " already exists. Do you want to replace it?");
  EXPECT_EQ(questions[0].caption, "Project Wizard");
  ASSERT_EQ(result, 1);
  // The old text must be gone, and the file must open as a project with the same items as the
  // document in memory.
  std::stringstream content;
  content << std::ifstream(file).rdbuf();
  EXPECT_NE(content.str(), "old");
  EXPECT_EQ(Names(*app->CreateDocumentFrom(file)), Names(*app->GetDocument()));
}

// The site refuses a longer identifier, which would stop the creation half-way.
TEST_F(ProjectWizardTest, TheProjectIDBoxTakesNoMoreThanTheSiteAccepts) {
  const std::string forty(40, 'x');
  const int result = Run([&](TMfProjectWizard& form) {
    form.ProjectPathBox()->setText(QString::fromStdString(folder.string()));
    form.ProjectNameBox()->setText("Site");
    // The text has 42 characters. The box cuts it to the first 40, so the y and the z are lost and
    // the site accepts the rest.
    form.ProjectIDBox()->setText(QString::fromStdString(forty + "yz"));
    // Accepts from the first page. The later pages keep their presets, which are enough to make a
    // project.
    form.accept();
  });
  ASSERT_EQ(result, 1);
  const auto site = std::dynamic_pointer_cast<ConstructionSite>(app->GetDocument()->FindItem("Construction Site 1"));
  ASSERT_TRUE(site);
  EXPECT_EQ(site->ProjectID(), forty);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ProjectWizardTest, AFailedCreationIsReportedOnceAndLeavesTheUnsavedPartialProject) {
  // The first starting item can be made and the second cannot, so the creation stops after the
  // site and the ground. The standards and stages, which come later, are never reached.
  const int result = Run(
      [&](TMfProjectWizard& form) {
        form.ProjectPathBox()->setText(QString::fromStdString(folder.string()));
        form.ProjectNameBox()->setText("Site");
        form.accept();
      },
      {"Plane Ground", "No Such Prototype"});
  // A failure gives the same result as a cancel, so the caller can tell the two apart only by the
  // message and the document that is left.
  EXPECT_EQ(result, 2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "No Such Prototype");
  EXPECT_EQ(messages[0].severity, 2);
  EXPECT_TRUE(messages[0].flag);
  const auto document = app->GetDocument();
  ASSERT_TRUE(document);
  ASSERT_EQ(document->Items().size(), 2u);
  EXPECT_TRUE(std::dynamic_pointer_cast<ConstructionSite>(document->Items()[0]));
  // Saving comes after all the items are made, so a creation that stops early writes no file.
  EXPECT_FALSE(std::filesystem::exists(folder / "Site.cvx"));
  // A project that is finished is announced twice; the second time is left out here because the
  // wizard did not get that far.
  EXPECT_EQ(created.size(), 1u) << "only the core's announcement of the new document";
}

}  // namespace
}  // namespace wizard_test
