/*
 * Tests the action wizard by playing its user: a callback fills in the grids, moves between pages
 * and ends the form, and the test then looks at the document. The fixture supplies the prototypes
 * the wizard copies, an empty document and a list of the error messages broadcast during the run.
 * Include cells hold bit masks in which bit 0 stands for row 1, and many expectations rest on
 * that. The callback is installed statically on the form class, so it is set before each run and
 * cleared after each test.
 */
#include <dialogs/ActionWizard.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>

#include <gtest/gtest.h>

#include <QListWidget>
#include <QStyledItemDelegate>

#include <boost/signals2/connection.hpp>

namespace {

using namespace Morrowfell;
using Form = TMfActionWizard;

// Gives the text a user would see. The units and the "-" come from the column's delegate and not
// from the item, so reading the item's text would miss them; a missing item is passed on as an
// empty value.
QString Shown(QTableWidget* grid, int row, int column) {
  auto* delegate = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForColumn(column));
  const auto* item = grid->item(row, column);
  const QVariant value = item ? item->data(Qt::DisplayRole) : QVariant();
  return delegate ? delegate->displayText(value, QLocale()) : value.toString();
}

// Reads the raw number behind the cell, without its unit. An emptied cell also reads as 0 here, so
// use Shown to tell the two apart.
double Cell(QTableWidget* grid, int row, int column) { return grid->item(row, column)->data(Qt::EditRole).toDouble(); }

// A combination prototype whose copies fail for chosen calls (counted from 1), as a document that
// cannot make an item would.
class FailingCombination : public CombinationOfActions {
 public:
  explicit FailingCombination(std::vector<int> failing)
      : CombinationOfActions("Combination of Actions", ""), failing_(failing) {}
  // The count advances before the check, so with {1} the first copy throws and the second
  // succeeds.
  CombinationOfActions* Clone() const override {
    ++calls_;
    for (int call : failing_) {
      if (call == calls_) throw Error("no room for this combination");
    }
    // The copy is a plain CombinationOfActions, so copying it again is neither counted nor made to
    // fail.
    return new CombinationOfActions(*this);
  }

 private:
  std::vector<int> failing_;
  // Clone is const, yet has to count its calls on the shared prototype.
  mutable int calls_ = 0;
};

// Every test gets a new document and factory, so a test may replace or erase a prototype before
// calling Run without affecting the others.
class ActionWizardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    factory["Force"] = std::make_shared<ForceAction>("Force", "");
    factory["Moment"] = std::make_shared<MomentAction>("Moment", "");
    factory["Combination of Actions"] = std::make_shared<CombinationOfActions>("Combination of Actions", "");
    document = std::make_shared<BaseDocument>();
    // Each message is recorded for the test and checked at once: it must be an error and carry a
    // true flag, the same pair that BroadcastWizardFailure sends.
    messages_ = SignalManager::Instance().ConnectToMessage([this](MessageSignalPtr message, bool flag) {
      texts.push_back(message->Text());
      EXPECT_EQ(message->Severity(), Message::error);
      EXPECT_TRUE(flag);
    });
  }
  // The runner outlives the fixture because it is static, so it is emptied before another test can
  // meet it.
  void TearDown() override { Form::SetRunner({}); }

  // Runs the whole wizard with user in the place of a person, and returns the wizard's own result:
  // 1 after Finish, 2 after a cancel or a run cut short. The callback has to end the form itself.
  // A failed ASSERT inside it leaves only the callback, so the checks after Run still execute.
  int Run(std::function<void(Form&)> user) {
    Form::SetRunner([user](Form& form) {
      EXPECT_EQ(form.ActivePage(), Form::ForcesPage);
      user(form);
      // Qt's code for a rejected dialog is 0, while the tests expect 2 from Run, so the wizard
      // translates this value.
      return form.result();
    });
    ActionWizard wizard;
    return wizard.Run(document, factory);
  }

  // Picks the items of one type in document order, so forces[1] is the force from the second grid
  // row as long as every row produced one.
  template <class T>
  std::vector<std::shared_ptr<T>> Made() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& item : document->Items()) {
      if (auto t = std::dynamic_pointer_cast<T>(item)) found.push_back(t);
    }
    return found;
  }

  // Needs at least one force or moment. Without one, Next stays refused on the Moments page and
  // the loop never ends.
  static void Finish(Form& form) {
    while (form.ActivePage() != Form::FinishPage) form.NextActionExecute();
    form.FinishButton->click();
  }

  BaseApplication::Factory factory;
  std::shared_ptr<BaseDocument> document;
  // Stays empty in a run without errors, which some tests check explicitly.
  std::vector<std::string> texts;

 private:
  // Disconnects when the fixture is destroyed; the handler captures this and must not be called
  // later.
  boost::signals2::scoped_connection messages_;
};

TEST_F(ActionWizardTest, TheMomentsPageLetsTheUserOnOnlyWithAForceOrAMoment) {
  Run([](Form& form) {
    EXPECT_FALSE(form.BackButton->isEnabled());
    EXPECT_TRUE(form.NextButton->isEnabled());  // on Forces even with none
    form.NextActionExecute();
    ASSERT_EQ(form.ActivePage(), Form::MomentsPage);
    EXPECT_FALSE(form.NextButton->isEnabled());
    // The step is called directly, not by a click, so this shows that the step itself refuses to
    // move and does not rely on the disabled button.
    form.NextActionExecute();
    EXPECT_EQ(form.ActivePage(), Form::MomentsPage);
    form.NumMomentsBox->setValue(1);
    EXPECT_TRUE(form.NextButton->isEnabled());
    // The moment is taken away again so that the force added next is the only reason for Next to
    // be enabled.
    form.NumMomentsBox->setValue(0);
    form.BackActionExecute();
    form.NumForcesBox->setValue(1);
    form.NextActionExecute();
    EXPECT_TRUE(form.NextButton->isEnabled());
    form.NextActionExecute();
    EXPECT_EQ(form.ActivePage(), Form::CombinationsPage);
    EXPECT_TRUE(form.NextButton->isEnabled());  // even with no combination
    EXPECT_FALSE(form.FinishButton->isEnabled());
    form.NextActionExecute();
    EXPECT_FALSE(form.NextButton->isEnabled());
    EXPECT_TRUE(form.FinishButton->isEnabled());
    form.CancelButton->click();
  });
}

TEST_F(ActionWizardTest, CountBoxesGrowAndTrimTheirGridsAndRefillTheIncludeLists) {
  Run([](Form& form) {
    EXPECT_EQ(form.NumForcesBox->maximum(), 10);
    EXPECT_EQ(form.NumForcesBox->minimum(), 0);
    form.NumForcesBox->setValue(3);
    ASSERT_EQ(form.ForcesGrid->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(form.ForcesGrid->item(i, Form::RowColumn)->text(), QString::number(i + 1));
      EXPECT_EQ(Cell(form.ForcesGrid, i, Form::XColumn), 0.0);
      EXPECT_EQ(Cell(form.ForcesGrid, i, Form::YColumn), 0.0);
      EXPECT_EQ(Cell(form.ForcesGrid, i, Form::ZColumn), 100.0);
      EXPECT_EQ(form.ForcesGrid->item(i, Form::VariabilityColumn)->text(), "Variable");
    }
    EXPECT_EQ(form.ForceItems(), (QStringList{"Force 1", "Force 2", "Force 3"}));
    // Row 1 and row 3 are both edited. Going from three to two and back must keep the first edit
    // and lose the second, since rows are dropped from the end.
    form.ForcesGrid->item(0, Form::XColumn)->setData(Qt::EditRole, 7.0);
    form.ForcesGrid->item(2, Form::ZColumn)->setData(Qt::EditRole, 1.0);
    form.NumForcesBox->setValue(2);
    EXPECT_EQ(form.ForcesGrid->rowCount(), 2);
    EXPECT_EQ(form.ForceItems(), (QStringList{"Force 1", "Force 2"}));
    form.NumForcesBox->setValue(3);
    EXPECT_EQ(Cell(form.ForcesGrid, 2, Form::ZColumn), 100.0);  // a fresh row 3
    EXPECT_EQ(Cell(form.ForcesGrid, 0, Form::XColumn), 7.0);    // row 1 kept

    form.NextActionExecute();
    form.NumMomentsBox->setValue(1);
    EXPECT_EQ(Cell(form.MomentsGrid, 0, Form::XColumn), 0.0);
    EXPECT_EQ(Cell(form.MomentsGrid, 0, Form::YColumn), 100.0);
    EXPECT_EQ(Cell(form.MomentsGrid, 0, Form::ZColumn), 0.0);
    EXPECT_EQ(form.MomentItems(), QStringList{"Moment 1"});

    form.NextActionExecute();
    form.NumCombinationsBox->setValue(2);
    ASSERT_EQ(form.CombinationsGrid->rowCount(), 2);
    EXPECT_EQ(form.CombinationsGrid->item(1, Form::CombinationColumn)->text(), "2");
    // A new row has no bits set, which is shown as blank and not as the "-" of an emptied number.
    EXPECT_EQ(Shown(form.CombinationsGrid, 1, Form::ForcesToIncludeColumn), "");
    form.CancelButton->click();
  });
}

TEST_F(ActionWizardTest, VariabilityListAndCellTexts) {
  Run([](Form& form) {
    EXPECT_EQ(form.VariabilityItems(), (QStringList{"Permanent", "Variable", "Accidental", "Seismic"}));
    form.NumForcesBox->setValue(1);
    EXPECT_EQ(Shown(form.ForcesGrid, 0, Form::ZColumn), "100 kN");
    // An invalid QVariant is what an emptied cell holds; it differs from 0, which would be shown
    // with its unit.
    form.ForcesGrid->item(0, Form::XColumn)->setData(Qt::EditRole, QVariant());
    EXPECT_EQ(Shown(form.ForcesGrid, 0, Form::XColumn), "-");
    EXPECT_TRUE(form.ForcesGrid->item(0, Form::XColumn)->flags() & Qt::ItemIsEditable);
    form.NextActionExecute();
    form.NumMomentsBox->setValue(1);
    EXPECT_EQ(Shown(form.MomentsGrid, 0, Form::YColumn), "100 kNm");
    form.NextActionExecute();
    form.NumCombinationsBox->setValue(1);
    // Bit 0 alone, so the mask 1 reads as "Force 1".
    form.CombinationsGrid->item(0, Form::ForcesToIncludeColumn)->setData(Qt::EditRole, 1);
    EXPECT_EQ(Shown(form.CombinationsGrid, 0, Form::ForcesToIncludeColumn), "Force 1");
    form.CancelButton->click();
  });
}

TEST_F(ActionWizardTest, TheIncludeListTicksTheCellsForcesAndWritesTheTicksBack) {
  Run([](Form& form) {
    form.NumForcesBox->setValue(3);
    form.NextActionExecute();
    form.NextActionExecute();
    form.NumCombinationsBox->setValue(1);
    auto* grid = form.CombinationsGrid;
    // Force 5 was ticked while there were five forces.
    grid->item(0, Form::ForcesToIncludeColumn)->setData(Qt::EditRole, 1 | 4 | 16);
    auto* delegate = grid->itemDelegateForColumn(Form::ForcesToIncludeColumn);
    const QModelIndex index = grid->model()->index(0, Form::ForcesToIncludeColumn);
    // The delegate is called directly and not through the view, so the test owns the editor and
    // deletes it below.
    QWidget* editor = delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), index);
    auto* list = qobject_cast<QListWidget*>(editor);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    delegate->setEditorData(list, index);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(1)->setCheckState(Qt::Checked);
    delegate->setModelData(list, grid->model(), index);
    // Unticking force 1 clears bit 0 and ticking force 2 sets bit 1, so 21 becomes 22. The list
    // has no entry for force 5, and its bit is carried over untouched.
    EXPECT_EQ(grid->item(0, Form::ForcesToIncludeColumn)->data(Qt::EditRole).toInt(), 2 | 4 | 16);
    // The stale bit for force 5 is stored but not shown.
    EXPECT_EQ(Shown(grid, 0, Form::ForcesToIncludeColumn), "Force 2, Force 3");
    delete editor;
    form.CancelButton->click();
  });
}

TEST_F(ActionWizardTest, FinishMakesForcesInNewtonsMomentsAndTheCombinationsThatIncludeThem) {
  const int result = Run([](Form& form) {
    form.NumForcesBox->setValue(3);
    form.ForcesGrid->item(0, Form::ZColumn)->setData(Qt::EditRole, 250.0);
    form.ForcesGrid->item(1, Form::XColumn)->setData(Qt::EditRole, -1.5);
    form.ForcesGrid->item(1, Form::ZColumn)->setData(Qt::EditRole, QVariant());  // emptied: 0
    form.ForcesGrid->item(2, Form::VariabilityColumn)->setData(Qt::EditRole, "Permanent");
    form.NextActionExecute();
    form.NumMomentsBox->setValue(1);
    form.MomentsGrid->item(0, Form::XColumn)->setData(Qt::EditRole, 12.0);
    form.NextActionExecute();
    form.NumCombinationsBox->setValue(3);
    // 5 is 1 + 4, so the first combination takes forces 1 and 3. The second row is left untouched
    // and the third takes force 2.
    form.CombinationsGrid->item(0, Form::ForcesToIncludeColumn)->setData(Qt::EditRole, 5);
    form.CombinationsGrid->item(0, Form::MomentsToIncludeColumn)->setData(Qt::EditRole, 1);
    form.CombinationsGrid->item(2, Form::ForcesToIncludeColumn)->setData(Qt::EditRole, 2);
    Finish(form);
  });
  ASSERT_EQ(result, 1);
  EXPECT_TRUE(texts.empty());
  const auto forces = Made<ForceAction>();
  const auto moments = Made<MomentAction>();
  const auto combinations = Made<CombinationOfActions>();
  ASSERT_EQ(forces.size(), 3u);
  ASSERT_EQ(moments.size(), 1u);
  ASSERT_EQ(combinations.size(), 3u);
  // Combinations are made first, then the forces, then the moments.
  EXPECT_EQ(document->Items()[0], combinations[0]);
  // Three combinations fill places 0 to 2 and three forces 3 to 5, which leaves 6 for the moment.
  EXPECT_EQ(document->Items()[3], forces[0]);
  EXPECT_EQ(document->Items()[6], moments[0]);

  EXPECT_DOUBLE_EQ(forces[0]->F_x().SIValue(), 0.0);
  EXPECT_DOUBLE_EQ(forces[0]->F_y().SIValue(), 0.0);
  // The grid is in kN and the item in N: 250 becomes 250000, and -1.5 below becomes -1500. Moments
  // scale alike, so 12 kNm gives 12000.
  EXPECT_DOUBLE_EQ(forces[0]->F_z().SIValue(), 250000.0);
  EXPECT_DOUBLE_EQ(forces[1]->F_x().SIValue(), -1500.0);
  EXPECT_DOUBLE_EQ(forces[1]->F_z().SIValue(), 0.0);
  EXPECT_EQ(forces[0]->GetVariability().Option(), Variability::Variable);
  EXPECT_EQ(forces[2]->GetVariability().Option(), Variability::Permanent);
  EXPECT_DOUBLE_EQ(moments[0]->M_x().SIValue(), 12000.0);
  // This cell was never edited, so it carries the default of 100 kNm.
  EXPECT_DOUBLE_EQ(moments[0]->M_y().SIValue(), 100000.0);

  // Within a combination the forces come before the moments, each in row order, and ActionList
  // equality depends on that order.
  const CombinationOfActions::ActionList first{forces[0], forces[2], moments[0]};
  EXPECT_EQ(combinations[0]->Actions(), first);
  EXPECT_TRUE(combinations[1]->Actions().empty());
  EXPECT_EQ(combinations[2]->Actions(), CombinationOfActions::ActionList{forces[1]});
}

TEST_F(ActionWizardTest, AFailedCombinationLeavesItsSlotEmptyAndLaterRowsKeepTheirOwn) {
  // The prototype is swapped before Run, which passes the factory to the wizard. Only the first
  // copy, for row 1, fails.
  factory["Combination of Actions"] = std::make_shared<FailingCombination>(std::vector<int>{1});
  const int result = Run([](Form& form) {
    form.NumForcesBox->setValue(2);
    form.NextActionExecute();
    form.NumMomentsBox->setValue(1);
    form.NextActionExecute();
    form.NumCombinationsBox->setValue(2);
    form.CombinationsGrid->item(0, Form::ForcesToIncludeColumn)->setData(Qt::EditRole, 1);
    form.CombinationsGrid->item(1, Form::ForcesToIncludeColumn)->setData(Qt::EditRole, 2);
    form.CombinationsGrid->item(1, Form::MomentsToIncludeColumn)->setData(Qt::EditRole, 1);
    Finish(form);
  });
  ASSERT_EQ(result, 1);
  EXPECT_EQ(texts, std::vector<std::string>{"no room for this combination"});
  const auto forces = Made<ForceAction>();
  const auto moments = Made<MomentAction>();
  const auto combinations = Made<CombinationOfActions>();
  ASSERT_EQ(combinations.size(), 1u);
  ASSERT_EQ(forces.size(), 2u);
  // The surviving combination must hold row 2's choices, force 2 and moment 1. If later rows moved
  // up into the failed slot, it would hold force 1 instead.
  const CombinationOfActions::ActionList second_row{forces[1], moments[0]};
  EXPECT_EQ(combinations[0]->Actions(), second_row);
}

TEST_F(ActionWizardTest, ARefusedVariabilityKeepsTheForceOutOfItsCombinations) {
  const int result = Run([](Form& form) {
    form.NumForcesBox->setValue(2);
    // An empty text is none of the offered variabilities, so setting it on the first force is
    // refused when the items are made.
    form.ForcesGrid->item(0, Form::VariabilityColumn)->setData(Qt::EditRole, "");
    form.NextActionExecute();
    form.NextActionExecute();
    form.NumCombinationsBox->setValue(1);
    form.CombinationsGrid->item(0, Form::ForcesToIncludeColumn)->setData(Qt::EditRole, 3);
    Finish(form);
  });
  ASSERT_EQ(result, 1);
  ASSERT_EQ(texts.size(), 1u);
  const auto forces = Made<ForceAction>();
  // The refused force is still in the document; it is only kept out of the combination, though
  // mask 3 asks for both.
  ASSERT_EQ(forces.size(), 2u);
  EXPECT_EQ(Made<CombinationOfActions>()[0]->Actions(), CombinationOfActions::ActionList{forces[1]});
}

TEST_F(ActionWizardTest, BitsOfForcesRemovedLaterAreNeverUsed) {
  const int result = Run([](Form& form) {
    form.NumForcesBox->setValue(3);
    form.NextActionExecute();
    form.NextActionExecute();
    form.NumCombinationsBox->setValue(1);
    // 4 | 1 picks forces 3 and 1. Going back two pages and lowering the count to one leaves bit 2
    // set for a row that is gone.
    form.CombinationsGrid->item(0, Form::ForcesToIncludeColumn)->setData(Qt::EditRole, 4 | 1);
    form.BackActionExecute();
    form.BackActionExecute();
    form.NumForcesBox->setValue(1);
    Finish(form);
  });
  ASSERT_EQ(result, 1);
  const auto forces = Made<ForceAction>();
  ASSERT_EQ(forces.size(), 1u);
  // The leftover bit is ignored, so it neither adds an action nor reads past the single force.
  EXPECT_EQ(Made<CombinationOfActions>()[0]->Actions(), CombinationOfActions::ActionList{forces[0]});
}

TEST_F(ActionWizardTest, CancelOnAnyPageCreatesNothing) {
  for (int page = Form::ForcesPage; page <= Form::FinishPage; ++page) {
    const int result = Run([page](Form& form) {
      // With two forces set, Next is allowed on the Moments page, so the loop can reach every
      // later page.
      form.NumForcesBox->setValue(2);
      while (form.ActivePage() != page) form.NextActionExecute();
      form.CancelButton->click();
    });
    EXPECT_EQ(result, 2) << page;
  }
  EXPECT_TRUE(document->Items().empty());
  EXPECT_TRUE(texts.empty());
}

TEST_F(ActionWizardTest, TheCloseBoxOfTheShownFormCancels) {
  const int result = Run([](Form& form) {
    // QDialog turns a close into a reject only while it is visible, so the form has to be shown
    // first.
    form.show();
    form.NumForcesBox->setValue(1);
    while (form.ActivePage() != Form::FinishPage) form.NextActionExecute();
    form.close();
  });
  EXPECT_EQ(result, 2);
  EXPECT_TRUE(document->Items().empty());
}

TEST_F(ActionWizardTest, AMissingPrototypeEndsTheRunWithOneMessageAndKeepsWhatWasMade) {
  factory.erase("Moment");
  const int result = Run([](Form& form) {
    form.NumForcesBox->setValue(1);
    form.NextActionExecute();
    // Two moments are asked for, yet one message is expected: the run stops at the first failed
    // lookup and does not repeat it per row.
    form.NumMomentsBox->setValue(2);
    Finish(form);
  });
  // Finish was pressed, but a run that ends early reports 2, the same as a cancel. The force made
  // before the failure stays in the document.
  EXPECT_EQ(result, 2);
  EXPECT_EQ(texts, std::vector<std::string>{"Moment"});
  EXPECT_EQ(Made<ForceAction>().size(), 1u);
  EXPECT_TRUE(Made<MomentAction>().empty());
}

TEST_F(ActionWizardTest, NotesCarryTheWizardsText) {
  Run([](Form& form) {
    form.NumForcesBox->setValue(1);
    Finish(form);
  });
  ASSERT_EQ(document->Items().size(), 1u);
  const std::string notes = document->Items()[0]->Notes();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // date varies from run to run, so only the wording before it and the absence of the tag are
  // checked.
  EXPECT_EQ(notes.rfind("Created by the Action Wizard on ", 0), 0u) << notes;
  EXPECT_EQ(notes.find("<Date/>"), std::string::npos);
}

}  // namespace
