/*
 * Checks the calculation wizard by driving its form from a runner: which kinds, standards and
 * stages it offers, when its buttons are enabled, and which calculations it leaves in the project.
 * Each test passes Run a step that works the form and then compares the document's items with the
 * messages and selections the base fixture records. Finishing gives 1; a cancel or a fault gives
 * 2. Some steps remove an item while the form is open, to show how much is made before the loss is
 * noticed.
 */
#include "WizardTestApp.h"

#include <dialogs/CalculationWizard.h>

#include <scenarios/ConstructionStage.h>
#include <scenarios/ScenarioCommand.h>
#include <standards/DesignStandard.h>

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace wizard_test {
namespace {

const char* const notes = "Created by the Calculation Wizard on 2010-Feb-25 14:03:07";

// A project with two stages and two design standards (and a ground that is neither), and a second
// kind of calculation beside the validation.
class CalculationWizardTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    const auto validation = BaseApplication::factory.at("Validation");
    // A clone under a second key makes a second kind to tick, yet its Type stays Validation. The
    // kinds are therefore listed by factory key and not by type.
    ASSERT_TRUE(BaseApplication::AddToFactory(std::shared_ptr<Item>(validation->Clone()), "Second Check"));
    document = app->NewDocument();
    ASSERT_TRUE(document);
    // Stages and standards are made interleaved, with a ground between them, so the tests show
    // that each list picks out its own items and keeps their document order.
    Make("Construction Stage", "S1");
    Make("EN 1997-1", "EN");
    Make("Plane Ground", "G");
    Make("Construction Stage", "S2");
    Make("BS 8004", "BS");
    // Drops whatever the setup signalled, so the tests count only the wizard's own selections.
    selected.clear();
  }
  void TearDown() override {
    CalculationWizard::SetRunner({});
    WizardTest::TearDown();
  }

  // The new name is what the form lists and what Tick, Choose and FindItem look for, so it should
  // be unique within the document.
  void Make(const std::string& prototype, const std::string& name) {
    document->Create(BaseApplication::factory.at(prototype))->Rename(name);
  }

  // The result is read after the step, so a step has to end the form itself, by Finish or reject,
  // for it to mean anything.
  int Run(const std::function<void(TMfCalculationWizard&)>& step) {
    CalculationWizard::SetRunner([&](TMfCalculationWizard& form) {
      ++shown;
      step(form);
      return form.result();
    });
    CalculationWizard wizard;
    return wizard.Run(document, BaseApplication::factory);
  }

  // A failed ASSERT leaves only this helper; the calling test goes on with nothing ticked.
  static void Tick(QListWidget* box, const std::string& name) {
    const auto found = box->findItems(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    found.front()->setCheckState(Qt::Checked);
  }

  // Returns at the first match, so reaching the end means that no button carries this text.
  static void Choose(TMfCalculationWizard& form, const std::string& standard) {
    for (auto* button : form.StandardButtons()) {
      if (button->text().toStdString() == standard) {
        button->setChecked(true);
        return;
      }
    }
    FAIL() << standard;
  }

  // To the Finish page and Finish.
  static void Finish(TMfCalculationWizard& form) {
    while (form.ActivePage() != TMfCalculationWizard::FinishPage) {
      // Also what ends the loop on failure: clicking a disabled button does nothing, so without
      // leaving here the page would never change.
      ASSERT_TRUE(form.NextButton()->isEnabled()) << "page " << form.ActivePage();
      form.NextButton()->click();
    }
    ASSERT_TRUE(form.FinishButton()->isEnabled());
    form.FinishButton()->click();
  }

  // Keeps document order, which is the order of creation, so tests can compare by position.
  std::vector<std::shared_ptr<ScenarioCommand>> Calculations() const {
    std::vector<std::shared_ptr<ScenarioCommand>> found;
    for (const auto& item : document->Items()) {
      if (auto command = std::dynamic_pointer_cast<ScenarioCommand>(item)) found.push_back(command);
    }
    return found;
  }

  std::shared_ptr<BaseDocument> document;
  int shown = 0;
};

// Also checks that nothing in the list is ticked yet, so it is meant for a form that is still
// untouched.
std::vector<std::string> Texts(const QListWidget* box) {
  std::vector<std::string> texts;
  for (int i = 0; i < box->count(); ++i) {
    texts.push_back(box->item(i)->text().toStdString());
    EXPECT_EQ(box->item(i)->checkState(), Qt::Unchecked);
  }
  return texts;
}

// Next on the first page depends on at least one ticked kind and must follow each change, both by
// the All and None buttons and by a single tick. The standards start with None, which is chosen
// beforehand.
TEST_F(CalculationWizardTest, ThePagesOfferTheCalculationKindsAndTheProjectsStandardsAndStages) {
  const int result = Run([](TMfCalculationWizard& form) {
    EXPECT_EQ(Texts(form.CalculationsBox()), (std::vector<std::string>{"Second Check", "Validation"}));
    std::vector<std::string> standards;
    for (auto* button : form.StandardButtons()) standards.push_back(button->text().toStdString());
    EXPECT_EQ(standards, (std::vector<std::string>{"None", "EN", "BS"}));
    EXPECT_TRUE(form.StandardButtons().front()->isChecked());
    EXPECT_EQ(Texts(form.ScenariosBox()), (std::vector<std::string>{"S1", "S2"}));

    EXPECT_FALSE(form.BackButton()->isEnabled());
    EXPECT_FALSE(form.NextButton()->isEnabled()) << "no kind ticked";
    EXPECT_FALSE(form.FinishButton()->isEnabled());
    form.AllCalculationsButton()->click();
    EXPECT_TRUE(form.NextButton()->isEnabled());
    form.NoCalculationsButton()->click();
    EXPECT_FALSE(form.NextButton()->isEnabled());
    Tick(form.CalculationsBox(), "Validation");
    EXPECT_TRUE(form.NextButton()->isEnabled());
    form.reject();
  });
  EXPECT_EQ(result, 2);
  EXPECT_TRUE(Calculations().empty());
  EXPECT_TRUE(messages.empty());
}

// Stages form the outer loop and kinds the inner one: two kinds in two stages give S1, S1, S2, S2.
// Each calculation is announced as selected, in the same order.
TEST_F(CalculationWizardTest, EveryTickedKindIsMadeInEveryTickedStageStageByStage) {
  const int result = Run([](TMfCalculationWizard& form) {
    form.AllCalculationsButton()->click();
    Choose(form, "BS");
    form.AllScenariosButton()->click();
    Finish(form);
  });
  ASSERT_EQ(result, 1);
  const auto made = Calculations();
  ASSERT_EQ(made.size(), 4u);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Second Check", "S1"}, {"Validation", "S1"}, {"Second Check", "S2"}, {"Validation", "S2"}};
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->Type(), "Validation") << "both kinds are validations";
    EXPECT_EQ(made[i]->StageName(), expected[i].second) << i;
    EXPECT_EQ(made[i]->StandardName(), "BS") << i;
    EXPECT_EQ(made[i]->Notes(), notes);
  }
  ASSERT_EQ(selected.size(), 4u);
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(selected[i], made[i]) << i;
  EXPECT_TRUE(messages.empty());
}

// No stage does not mean no calculation: two kinds give two calculations, not zero. Neither is
// announced, as the empty selection list shows.
TEST_F(CalculationWizardTest, WithNoStageTickedEachKindIsMadeOnceWithoutAStageAndNotAnnounced) {
  const int result = Run([](TMfCalculationWizard& form) {
    Tick(form.CalculationsBox(), "Validation");
    Tick(form.CalculationsBox(), "Second Check");
    Finish(form);
  });
  ASSERT_EQ(result, 1);
  const auto made = Calculations();
  ASSERT_EQ(made.size(), 2u);
  for (const auto& calculation : made) {
    EXPECT_TRUE(calculation->GetStage().expired());
    EXPECT_TRUE(calculation->GetStandard().expired()) << "None was chosen";
    EXPECT_EQ(calculation->Notes(), notes);
  }
  EXPECT_TRUE(selected.empty());
}

TEST_F(CalculationWizardTest, AProjectWithoutStandardsOrStagesOffersOnlyNoneAndNoScenario) {
  // A new document replaces the one from the setup, so neither its standards nor its stages are on
  // offer.
  document = app->NewDocument();
  Run([](TMfCalculationWizard& form) {
    ASSERT_EQ(form.StandardButtons().size(), 1u);
    EXPECT_EQ(form.StandardButtons()[0]->text(), "None");
    EXPECT_EQ(form.ScenariosBox()->count(), 0);
    form.reject();
  });
}

// S2 is ticked and then removed. Both kinds are already made for S1 when the search for S2 fails,
// and they are not taken back.
TEST_F(CalculationWizardTest, AStageGoneBeforeFinishStopsTheRunAfterTheEarlierStages) {
  const int result = Run([this](TMfCalculationWizard& form) {
    form.AllCalculationsButton()->click();
    Choose(form, "EN");
    form.AllScenariosButton()->click();
    document->RemoveItem(document->FindItem("S2"));
    Finish(form);
  });
  EXPECT_EQ(result, 2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "CalculationWizard::CreateCalculations");
  EXPECT_EQ(messages[0].severity, 2);
  EXPECT_TRUE(messages[0].flag);
  const auto made = Calculations();
  ASSERT_EQ(made.size(), 2u) << "the first stage's calculations stay";
  EXPECT_EQ(made[0]->StageName(), "S1");
  EXPECT_EQ(made[1]->StageName(), "S1");
}

// Unlike a lost stage, a lost standard is noticed before the first calculation is made, so nothing
// is left behind.
TEST_F(CalculationWizardTest, AStandardGoneBeforeFinishMakesNothing) {
  const int result = Run([this](TMfCalculationWizard& form) {
    Tick(form.CalculationsBox(), "Validation");
    Choose(form, "EN");
    document->RemoveItem(document->FindItem("EN"));
    Finish(form);
  });
  EXPECT_EQ(result, 2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "CalculationWizard::CreateCalculations");
  EXPECT_TRUE(Calculations().empty());
}

// A null document is a caller's mistake and is thrown, not reported as a message with result 2.
TEST_F(CalculationWizardTest, WithoutADocumentTheRunIsRefusedBeforeAnythingIsShown) {
  CalculationWizard wizard;
  EXPECT_THROW(wizard.Run(nullptr, BaseApplication::factory), std::invalid_argument);
}

}  // namespace
}  // namespace wizard_test
