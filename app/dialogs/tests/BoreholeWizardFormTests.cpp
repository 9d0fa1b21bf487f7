/*
 * Tests the borehole wizard's form by driving it from a callback in the place of a user. A test
 * fills a record with soil types and stage names, opens the form on it through Execute, and then
 * checks the returned code and what was written back to the record. Execute gives 1 after Finish,
 * when the layers and ticked stages are stored, and 2 after a cancel, when the record stays as it
 * was. The later tests also work the number cells through their editors, both by direct delegate
 * calls and by key presses.
 */
#include <dialogs/BoreholeWizardForm.h>

#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>

#include <gtest/gtest.h>

#include <boost/signals2/connection.hpp>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QStyledItemDelegate>

namespace {

using namespace Morrowfell;
using Form = TMfBoreholeWizard;

// Sets the value straight on the item and so bypasses the editor and its parsing; tests of typed
// text have to go through the delegate or the keyboard. The cell must already exist, so the layer
// count comes first.
void Edit(QTableWidget* grid, int row, int column, const QVariant& value) {
  grid->item(row, column)->setData(Qt::EditRole, value);
}

// Asks the column's delegate for the text, because the units and the "-" for an emptied cell are
// added there and are not part of the stored value.
QString Shown(QTableWidget* grid, int row, int column) {
  auto* delegate = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForColumn(column));
  const QVariant value = grid->item(row, column)->data(Qt::DisplayRole);
  return delegate ? delegate->displayText(value, QLocale()) : value.toString();
}

// A form opened on a record, as Execute opens it, driven by hand.
class BoreholeWizardForm : public ::testing::Test {
 protected:
  // The runner is static and captures the fixture. It calls whatever drive holds at that moment,
  // so a test can change the driver, or open another form, without installing a new runner.
  void SetUp() override {
    Form::SetRunner([this](Form& form) {
      EXPECT_EQ(form.ActivePage(), Form::BoreholePage);
      drive(form);
      return form.result();
    });
  }
  // The runner points at this fixture, so it must be gone before the fixture is.
  void TearDown() override { Form::SetRunner({}); }

  // Runs the form on the record; the driver acts as the user.
  int Run(Form::Data& data, std::function<void(Form&)> driver) {
    // Has to be stored before Execute, which calls the runner and through it this driver.
    drive = std::move(driver);
    return form.Execute(data);
  }

  static void SetCount(Form& form, int n) { form.NoOfLayersEdit->setValue(n); }
  // Moves in either direction, one step at a time, as the buttons do. With a layer count of 0 the
  // form refuses to leave the first page, so asking for a later page would loop for ever; call
  // SetCount first.
  static void GoTo(Form& form, int page) {
    while (form.ActivePage() < page) form.NextActionExecute();
    while (form.ActivePage() > page) form.BackActionExecute();
  }

  Form form;
  std::function<void(Form&)> drive;
};

TEST_F(BoreholeWizardForm, NextWaitsForALayerCountAndTheCountStopsAtFifty) {
  Form::Data data;
  Run(data, [](Form& form) {
    EXPECT_EQ(form.NoOfLayersEdit->value(), 0);
    EXPECT_FALSE(form.NextButton->isEnabled());
    EXPECT_FALSE(form.BackButton->isEnabled());
    EXPECT_FALSE(form.FinishButton->isEnabled());
    form.NextActionExecute();  // disabled: stays
    EXPECT_EQ(form.ActivePage(), Form::BoreholePage);
    SetCount(form, 1);
    EXPECT_TRUE(form.NextButton->isEnabled());
    // The box clamps the value instead of refusing it, so 51 is kept as 50.
    SetCount(form, 51);
    EXPECT_EQ(form.NoOfLayersEdit->value(), 50);
    SetCount(form, 0);
    EXPECT_FALSE(form.NextButton->isEnabled());
  });
}

TEST_F(BoreholeWizardForm, RowsKeepTheirEditsWhenTheCountChangesAndNewRowsTakeTheDefaults) {
  Form::Data data;
  data.soilTypes = {"Clay", "Gravel", "Sand"};
  const int result = Run(data, [](Form& form) {
    SetCount(form, 3);
    form.NextActionExecute();
    ASSERT_EQ(form.ActivePage(), Form::LayersPage);
    ASSERT_EQ(form.LayersGrid->rowCount(), 3);
    EXPECT_EQ(form.LayersGrid->item(2, Form::LayerColumn)->text(), "3");
    EXPECT_FALSE(form.LayersGrid->item(2, Form::LayerColumn)->flags() & Qt::ItemIsEditable);
    Edit(form.LayersGrid, 0, Form::ThicknessColumn, 1.5);
    // Edits are spread over rows 1 and 3 here and row 2 of the next grid, so the growth to five
    // rows must preserve values in both grids.
    Edit(form.LayersGrid, 2, Form::SoilTypeColumn, "Clay");
    form.NextActionExecute();
    Edit(form.DrainedPropertiesGrid, 1, Form::WeightDensityColumn, 18.5);
    form.BackActionExecute();
    form.BackActionExecute();
    // The count is changed on the first page after both grids have been filled, and the grids are
    // only checked once their pages are entered again.
    SetCount(form, 5);
    form.NextActionExecute();
    ASSERT_EQ(form.LayersGrid->rowCount(), 5);
    EXPECT_EQ(form.LayersGrid->item(0, Form::ThicknessColumn)->data(Qt::EditRole).toDouble(), 1.5);
    EXPECT_EQ(form.LayersGrid->item(2, Form::SoilTypeColumn)->text(), "Clay");
    form.NextActionExecute();
    EXPECT_EQ(form.DrainedPropertiesGrid->item(1, Form::WeightDensityColumn)->data(Qt::EditRole).toDouble(), 18.5);
    GoTo(form, Form::FinishPage);
    form.FinishButton->click();
  });
  ASSERT_EQ(result, 1);
  ASSERT_EQ(data.layers.size(), 5u);
  EXPECT_EQ(data.layers[0].thickness, 1.5);
  EXPECT_EQ(data.layers[1].weightDensity, 18.5);
  EXPECT_EQ(data.layers[2].soilType, "Clay");
  // Indexes 3 and 4 are the rows added by going from three layers to five, so every field holds
  // its default.
  for (std::size_t i : {3u, 4u}) {
    const auto& row = data.layers[i];
    EXPECT_EQ(row.thickness, 3.0);
    EXPECT_EQ(row.soilType, "Sand");
    EXPECT_EQ(row.weightDensity, 20.0);
    EXPECT_EQ(row.angleOfShearing, 25.0);
    EXPECT_EQ(row.cohesion, 0.0);
    EXPECT_EQ(row.undrainedStrength, 50.0);
    EXPECT_EQ(row.undrainedStrengthIncrease, 0.0);
    EXPECT_EQ(row.undrainedStrengthDepthIncrease, 1.0);
  }
}

TEST_F(BoreholeWizardForm, LoweringTheCountDropsRowsFromTheEnd) {
  Form::Data data;
  Run(data, [](Form& form) {
    SetCount(form, 5);
    form.NextActionExecute();
    // The edit is in row 2, the last one to survive the cut from five to two; finding 7 there
    // shows that the rows were dropped from the end.
    Edit(form.LayersGrid, 1, Form::ThicknessColumn, 7.0);
    form.BackActionExecute();
    SetCount(form, 2);
    form.NextActionExecute();
    EXPECT_EQ(form.LayersGrid->rowCount(), 2);
    // The form's own record must shrink together with the grid, or Finish would return layers that
    // are no longer shown.
    EXPECT_EQ(form.FormData().layers.size(), 2u);
    EXPECT_EQ(form.LayersGrid->item(1, Form::ThicknessColumn)->data(Qt::EditRole).toDouble(), 7.0);
  });
}

TEST_F(BoreholeWizardForm, OnlyCohesiveLayersAppearOnTheUndrainedPageUnderTheirLayerNumbers) {
  Form::Data data;
  const int result = Run(data, [](Form& form) {
    SetCount(form, 4);
    form.NextActionExecute();
    const char* types[] = {"Sand", "Clay", "Gravel", "Silt"};
    // Only layers 2 and 4 get cohesive soils, so a row number in the undrained grid differs from
    // its layer number.
    for (int i = 0; i < 4; ++i) Edit(form.LayersGrid, i, Form::SoilTypeColumn, types[i]);
    GoTo(form, Form::UndrainedPropertiesPage);
    ASSERT_EQ(form.UndrainedPropertiesGrid->rowCount(), 2);
    EXPECT_EQ(form.UndrainedPropertiesGrid->item(0, Form::UndrainedSoilColumn)->text(), "2");
    EXPECT_EQ(form.UndrainedPropertiesGrid->item(1, Form::UndrainedSoilColumn)->text(), "4");
    EXPECT_EQ(form.UndrainedPropertiesGrid->item(1, Form::UndrainedTypeColumn)->text(), "Silt");
    // Row 1 of this grid is layer 4, so the values must arrive in layers[3]. Writing them by grid
    // row would put them in layers[1], which is checked below to hold its default of 50.
    Edit(form.UndrainedPropertiesGrid, 1, Form::StrengthColumn, 75.0);
    Edit(form.UndrainedPropertiesGrid, 1, Form::IncreaseColumn, 10.0);
    Edit(form.UndrainedPropertiesGrid, 1, Form::DistanceColumn, 4.0);
    GoTo(form, Form::FinishPage);
    form.FinishButton->click();
  });
  ASSERT_EQ(result, 1);
  EXPECT_EQ(data.layers[3].undrainedStrength, 75.0);
  EXPECT_EQ(data.layers[3].undrainedStrengthIncrease, 10.0);
  EXPECT_EQ(data.layers[3].undrainedStrengthDepthIncrease, 4.0);
  EXPECT_EQ(data.layers[1].undrainedStrength, 50.0);
}

TEST_F(BoreholeWizardForm, WithoutCohesiveSoilsTheUndrainedPageHasNoRows) {
  Form::Data data;
  Run(data, [](Form& form) {
    SetCount(form, 2);
    // New layers start as Sand, which is not cohesive, so two untouched layers give an empty page.
    // Next must still be enabled, or such a borehole could not be finished.
    GoTo(form, Form::UndrainedPropertiesPage);
    EXPECT_EQ(form.UndrainedPropertiesGrid->rowCount(), 0);
    EXPECT_TRUE(form.NextButton->isEnabled());
  });
}

TEST_F(BoreholeWizardForm, CellsShowTheirUnitsAndAnEmptiedCellShowsADashReadsZeroAndStaysEditable) {
  Form::Data data;
  const int result = Run(data, [](Form& form) {
    SetCount(form, 1);
    form.NextActionExecute();
    EXPECT_EQ(Shown(form.LayersGrid, 0, Form::ThicknessColumn), "3 m");
    form.NextActionExecute();
    auto* grid = form.DrainedPropertiesGrid;
    EXPECT_EQ(Shown(grid, 0, Form::WeightDensityColumn), "20 kN/m³");
    EXPECT_EQ(Shown(grid, 0, Form::AngleOfShearingColumn), "25 °");
    Edit(grid, 0, Form::CohesionColumn, 12.25);
    EXPECT_EQ(Shown(grid, 0, Form::CohesionColumn), "12.25 kPa");
    // An invalid QVariant stands for an emptied cell. The neighbouring cohesion is read again
    // afterwards to show that it is not disturbed.
    Edit(grid, 0, Form::AngleOfShearingColumn, QVariant());
    EXPECT_EQ(Shown(grid, 0, Form::AngleOfShearingColumn), "-");
    EXPECT_TRUE(grid->item(0, Form::AngleOfShearingColumn)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(Shown(grid, 0, Form::CohesionColumn), "12.25 kPa");
    GoTo(form, Form::FinishPage);
    form.FinishButton->click();
  });
  ASSERT_EQ(result, 1);
  // The dash exists only on screen; in the record an empty cell becomes 0.
  EXPECT_EQ(data.layers[0].angleOfShearing, 0.0);
  EXPECT_EQ(data.layers[0].cohesion, 12.25);
}

TEST_F(BoreholeWizardForm, TheSoilTypeDropDownOffersTheCallersNamesAndWritesTheChoiceAtOnce) {
  Form::Data data;
  data.soilTypes = {"Clay", "Sand", "Silt"};
  const int result = Run(data, [](Form& form) {
    SetCount(form, 2);
    form.NextActionExecute();
    // The drop-down sits in the cell permanently as an index widget, so it is there without
    // starting an edit.
    auto* box = qobject_cast<QComboBox*>(
        form.LayersGrid->indexWidget(form.LayersGrid->model()->index(1, Form::SoilTypeColumn)));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), "Clay");
    EXPECT_EQ(box->currentText(), "Sand");
    box->setCurrentIndex(2);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself.
    emit box->activated(2);
    EXPECT_EQ(form.LayersGrid->item(1, Form::SoilTypeColumn)->text(), "Silt");
    GoTo(form, Form::FinishPage);
    form.FinishButton->click();
  });
  ASSERT_EQ(result, 1);
  // The other row has its own drop-down and must keep the default.
  EXPECT_EQ(data.layers[0].soilType, "Sand");
  EXPECT_EQ(data.layers[1].soilType, "Silt");
}

TEST_F(BoreholeWizardForm, EnterMovesToTheNextCellAndOnToTheNextRow) {
  Form::Data data;
  Run(data, [](Form& form) {
    SetCount(form, 2);
    form.NextActionExecute();
    form.NextActionExecute();
    auto* grid = form.DrainedPropertiesGrid;
    // Starts one column before the last, so the first key stays in the row and the second has to
    // wrap.
    grid->setCurrentCell(0, Form::AngleOfShearingColumn);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), Form::CohesionColumn);
    // Return is the main key and Enter the one on the number pad; both have to move the cell.
    QTest::keyClick(grid, Qt::Key_Enter);
    EXPECT_EQ(grid->currentRow(), 1);
    // The wrap lands on the layer number column of the next row.
    EXPECT_EQ(grid->currentColumn(), Form::DrainedSoilColumn);
  });
}

TEST(BoreholeWizardNumberCells, TextThatIsNotANumberLeavesTheCellAsItWas) {
  Form form;
  Form::Data data;
  Form::SetRunner([](Form& f) {
    f.NoOfLayersEdit->setValue(1);
    f.NextActionExecute();
    auto* grid = f.LayersGrid;
    auto* delegate = grid->itemDelegateForColumn(Form::ThicknessColumn);
    const QModelIndex index = grid->model()->index(0, Form::ThicknessColumn);
    QWidget* editor = delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    EXPECT_NE(line, nullptr);
    // ASSERT macros return without a value and cannot be used in a callback that returns int, so
    // the check is an EXPECT followed by an explicit return.
    if (!line) return 0;
    delegate->setEditorData(line, index);
    EXPECT_EQ(line->text(), "3");
    // A lone minus is the start of a number but not one itself, so the write must be refused and
    // the 3 kept.
    line->setText("-");  // half-typed
    delegate->setModelData(line, grid->model(), index);
    EXPECT_EQ(grid->item(0, Form::ThicknessColumn)->data(Qt::EditRole).toDouble(), 3.0);
    line->setText("4.75");
    delegate->setModelData(line, grid->model(), index);
    EXPECT_EQ(grid->item(0, Form::ThicknessColumn)->data(Qt::EditRole).toDouble(), 4.75);
    line->setText("");
    delegate->setModelData(line, grid->model(), index);
    // Clearing the text is accepted, unlike "-": the cell becomes empty rather than 0 or the
    // earlier 4.75.
    EXPECT_FALSE(grid->item(0, Form::ThicknessColumn)->data(Qt::EditRole).isValid());
    delete editor;
    return 0;
  });
  form.Execute(data);
  // This test has no fixture to do it, so it empties the static runner itself.
  Form::SetRunner({});
}

// Typed into the cell's own editor and ended with Enter, as a person does.
TEST(BoreholeWizardNumberCells, TypedNumbersArePlainNumbersAndAnythingElseIsRefusedByName) {
  struct Case {
    QString typed;
    QVariant stored;  // the cell's value afterwards; 3 (as it was) for a refused text
    bool refused;
  };
  // A comma is refused in both "1,5" and "1,500", so it is taken neither as a decimal point nor as
  // a thousands separator. Surrounding blanks and exponents are accepted: "1e1" is stored as 10.
  const Case cases[] = {
      {"4.75", 4.75, false}, {" 0.5 ", 0.5, false},
      {"1e1", 10.0, false},  {"", QVariant(), false},  // emptied: "-", read as 0
      {"1,5", 3.0, true},    {"1,500", 3.0, true},
      {"abc", 3.0, true},    {"-", 3.0, true},
  };
  std::vector<std::string> messages;
  // The handler refers to the local list above; the scoped connection ends before that list is
  // destroyed.
  boost::signals2::scoped_connection connection = SignalManager::Instance().ConnectToMessage(
      [&](MessageSignalPtr message, bool) { messages.push_back(message->Text()); });
  Form form;
  Form::Data data;
  Form::SetRunner([&](Form& f) -> int {
    f.show();
    f.NoOfLayersEdit->setValue(1);
    f.NextActionExecute();
    auto* grid = f.LayersGrid;
    const QModelIndex index = grid->model()->index(0, Form::ThicknessColumn);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed.toStdString());
      // Each case starts again from 3, so a refused text can be recognised by the 3 still being
      // there, and messages from the case before are dropped.
      Edit(grid, 0, Form::ThicknessColumn, 3.0);
      messages.clear();
      grid->setCurrentIndex(index);
      grid->edit(index);
      auto* line = qobject_cast<QLineEdit*>(grid->indexWidget(index));
      if (!line) {
        // ADD_FAILURE does not return, so the loop is left by hand before the null editor is used.
        ADD_FAILURE() << "no editor";
        break;
      }
      // The old text is deleted by key, so the case with an empty text really empties the cell
      // even though nothing is typed after it.
      line->selectAll();
      QTest::keyClick(line, Qt::Key_Delete);
      QTest::keyClicks(line, c.typed);
      QTest::keyClick(line, Qt::Key_Return);
      // Qt's styled delegate handles Enter through a queued call, so pending events must run
      // before the cell and its editor are checked.
      QCoreApplication::processEvents();
      EXPECT_FALSE(grid->indexWidget(index));
      EXPECT_EQ(grid->item(0, Form::ThicknessColumn)->data(Qt::EditRole), c.stored);
      if (c.refused) {
        // Exactly one message per refused text; a second would mean that the same edit was
        // committed or reported twice.
        EXPECT_EQ(messages.size(), 1u);
        if (!messages.empty()) {
          // Only the start is compared, for example "'1,5' is not a number", so the message may go
          // on after it.
          EXPECT_EQ(messages[0].find("'" + c.typed.toStdString() + "' is not a number"), 0u) << messages[0];
        }
      } else {
        EXPECT_TRUE(messages.empty());
      }
    }
    return 0;
  });
  form.Execute(data);
  Form::SetRunner({});
}

TEST_F(BoreholeWizardForm, AllThenNoneLeavesNoStageTickedAndFinishGivesOnlyTheTickedOnes) {
  Form::Data data;
  // The list works both ways: on entry it names the stages to offer, and after Finish it holds
  // only the ticked ones.
  data.stageNames = {"Stage 1", "Stage 2", "Stage 3"};
  int result = Run(data, [](Form& form) {
    ASSERT_EQ(form.ScenariosBox->count(), 3);
    EXPECT_EQ(form.ScenariosBox->item(1)->checkState(), Qt::Unchecked);
    SetCount(form, 1);
    GoTo(form, Form::ScenariosPage);
    form.AllScenariosButton->click();
    form.NoScenariosButton->click();
    GoTo(form, Form::FinishPage);
    form.FinishButton->click();
  });
  ASSERT_EQ(result, 1);
  EXPECT_TRUE(data.stageNames.empty());

  // The first run left the list empty, so it is filled again. Run would open the fixture's own
  // form, so drive is set by hand and Execute is called on the new one.
  Form second;
  data.stageNames = {"Stage 1", "Stage 2", "Stage 3"};
  drive = [](Form& form) {
    SetCount(form, 1);
    GoTo(form, Form::ScenariosPage);
    form.AllScenariosButton->click();
    // All ticks three stages and the second is then unticked, so stages 1 and 3 remain, in their
    // original order.
    form.ScenariosBox->item(1)->setCheckState(Qt::Unchecked);
    GoTo(form, Form::FinishPage);
    form.FinishButton->click();
  };
  result = second.Execute(data);
  ASSERT_EQ(result, 1);
  EXPECT_EQ(data.stageNames, (std::vector<std::string>{"Stage 1", "Stage 3"}));
}

TEST_F(BoreholeWizardForm, CancelOnAnyPageGivesTwoAndLeavesTheRecordAsItWas) {
  for (int page = Form::BoreholePage; page <= Form::FinishPage; ++page) {
    Form fresh;
    Form::Data data;
    data.soilTypes = {"Sand"};
    data.stageNames = {"Stage 1"};
    drive = [page](Form& form) {
      // Two layers let the form move past the first page, and they also give the cancel something
      // to discard.
      SetCount(form, 2);
      GoTo(form, page);
      // Ticking the stage changes the form's state on every page, even where the button is not on
      // view, so an unchanged record shows that the form works on its own copy.
      form.AllScenariosButton->click();
      form.CancelButton->click();
    };
    EXPECT_EQ(fresh.Execute(data), 2) << page;
    EXPECT_TRUE(data.layers.empty()) << page;
    EXPECT_EQ(data.stageNames, std::vector<std::string>{"Stage 1"}) << page;
  }
}

TEST_F(BoreholeWizardForm, TheCloseBoxOfTheShownFormCancels) {
  Form::Data data;
  data.stageNames = {"Stage 1"};
  const int result = Run(data, [](Form& form) {
    // QDialog treats a close as a reject only while it is visible, so without show this would not
    // test the close box.
    form.show();
    SetCount(form, 1);
    GoTo(form, Form::FinishPage);
    form.close();
  });
  EXPECT_EQ(result, 2);
  EXPECT_TRUE(data.layers.empty());
}

TEST_F(BoreholeWizardForm, FinishIsOnlyOnTheLastPageAndNextIsOffThere) {
  Form::Data data;
  Run(data, [](Form& form) {
    SetCount(form, 1);
    for (int page = Form::BoreholePage; page < Form::FinishPage; ++page) {
      EXPECT_FALSE(form.FinishButton->isEnabled()) << page;
      // A click on a disabled button does nothing in Qt, so the form must not end here.
      form.FinishButton->click();
      // Rejected is also the result a dialog has before it ends, so this means "not accepted yet",
      // not that the form was cancelled.
      EXPECT_EQ(form.result(), QDialog::Rejected) << page;
      form.NextActionExecute();
    }
    EXPECT_EQ(form.ActivePage(), Form::FinishPage);
    EXPECT_TRUE(form.FinishButton->isEnabled());
    EXPECT_FALSE(form.NextButton->isEnabled());
    form.NextActionExecute();
    EXPECT_EQ(form.ActivePage(), Form::FinishPage);
  });
}

TEST(BoreholeWizardSoilTypes, CohesiveNamesMatchExactlyWithCase) {
  // The match is on the whole name: case counts, a trailing blank is not trimmed, and
  // "CohesiveMadeGround" fails although it contains the word. An empty name is not cohesive.
  const std::pair<const char*, bool> cases[] = {{"Clay", true},
                                                {"Silt", true},
                                                {"OrganicSoil", true},
                                                {"RiverSoil", true},
                                                {"CustomCohesiveSoil", true},
                                                {"CustomMadeGround", true},
                                                {"clay", false},
                                                {"Clay ", false},
                                                {"Sand", false},
                                                {"CohesiveMadeGround", false},
                                                {"", false}};
  for (const auto& [name, cohesive] : cases) EXPECT_EQ(Form::IsCohesive(name), cohesive) << name;
}

}  // namespace
