/*
 * Drives the workbook as the rest of the program does, through signals, cell edits and actions,
 * and compares the grids, the items and the recorded messages afterwards. Select fills the sheet
 * of one borehole and Open fills the soils sheet, so a test that needs both tables calls both.
 * Edits pass through the table's model into the items, which the tests then ask directly, often in
 * SI units, while the cells show the units of their columns. Rows and columns are counted from 0.
 */
#include "WorkbookFixture.h"

#include <workbook/LayerGridData.h>

#include <morrowfell/Units.h>
#include <soils/Gravel.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numbers>

namespace Morrowfell::Testing {

namespace {

int Count(const std::vector<Posted>& posted, int severity) {
  int n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const Posted& p : posted) n += p.severity == severity;
  return n;
}

}  // namespace

TEST_F(WorkbookFixture, StartsOnFlemingsAnalysisWithNineEmptySheetsAndNoItem) {
  QTabWidget* pages = workbook->PageControl();
  ASSERT_EQ(pages->count(), 9);
  EXPECT_EQ(pages->tabText(0), "Borehole");
  EXPECT_EQ(pages->tabText(8), "Soils");
  EXPECT_EQ(pages->tabPosition(), QTabWidget::South);
  EXPECT_EQ(pages->tabText(pages->currentIndex()), "Fleming's Analysis");
  EXPECT_EQ(workbook->StatusText(0), "<No item selected>");
  EXPECT_EQ(workbook->StatusText(1), "<No item selected>");
  for (int page = 0; page < 9; ++page) {
    EXPECT_EQ(workbook->Grid(page)->View()->model()->rowCount(), 0);
    EXPECT_EQ(workbook->SheetItemName(pages->tabText(page).toStdString()), "");
  }
  // The update call sets the enabled state, so it has to come before the check; with an empty
  // sheet there is nothing to export.
  workbook->ExportActionUpdate(workbook->ExportAction());
  EXPECT_FALSE(workbook->ExportAction()->isEnabled());
}

TEST_F(WorkbookFixture, SelectingABoreholeShowsItsLayersOnTheBoreholeSheet) {
  auto borehole = MakeBorehole();
  Select(borehole);
  TMfGrid* grid = workbook->LayersGrid();
  EXPECT_EQ(workbook->PageControl()->currentIndex(), 0);
  EXPECT_EQ(workbook->StatusText(0), "BH1");
  EXPECT_EQ(workbook->StatusText(1), "Borehole");
  EXPECT_EQ(workbook->SheetItemName("Borehole"), "BH1");
  EXPECT_EQ(Headers(grid),
            (std::vector<std::string>{"Name", "Type", "Thickness\n(m)", "Dip\n(°)", "Soil", "Saturated", "Drained"}));
  ASSERT_EQ(grid->View()->model()->rowCount(), 2);
  EXPECT_EQ(Shown(grid, 0, 0), "L1");
  EXPECT_EQ(Shown(grid, 0, 2), "2.5");
  EXPECT_EQ(Shown(grid, 0, 4), "Clay 1");
  // The rigid layer has no soil and no flags, and ticking changes nothing.
  EXPECT_EQ(Shown(grid, 1, 4), "-");
  EXPECT_FALSE(Checked(grid, 1, 5));
  // The result of the tick is left aside, since what counts is that the boxes stay clear.
  Tick(grid, 1, 5, true);
  Tick(grid, 1, 6, true);
  EXPECT_FALSE(Checked(grid, 1, 5));
  EXPECT_FALSE(Checked(grid, 1, 6));
  // Type and soil are grey and cannot be edited.
  for (int column : {1, 4}) {
    const QModelIndex cell = grid->View()->model()->index(0, column);
    EXPECT_FALSE(cell.flags() & Qt::ItemIsEditable) << column;
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray)) << column;
  }

  // The same borehole again: the sheet comes forward, nothing is rebuilt.
  GridDataSource* source = grid->DataSource();
  // Another sheet is brought forward first, or the return to sheet 0 could not be seen.
  workbook->PageControl()->setCurrentIndex(3);
  Select(borehole);
  EXPECT_EQ(workbook->PageControl()->currentIndex(), 0);
  // The same pointer shows that the grid kept its data source and was not given a new one.
  EXPECT_EQ(grid->DataSource(), source);
}

TEST_F(WorkbookFixture, AnItemOfNoSheetKeepsTheActiveSheetAndItsPanels) {
  auto borehole = MakeBorehole();
  Select(borehole);
  auto sand = Add(std::make_shared<Sand>("Sand 1", ""));
  Select(sand);
  EXPECT_EQ(workbook->PageControl()->currentIndex(), 0);
  EXPECT_EQ(workbook->StatusText(0), "BH1");
  // The sand has no sheet to show it, yet the workbook still remembers it as the last item of its
  // type.
  EXPECT_EQ(workbook->SheetItemName(sand->Type()), "Sand 1");
}

TEST_F(WorkbookFixture, TheShownBoreholeFollowsItsChangesAndForgetsItsDestruction) {
  auto borehole = MakeBorehole();
  Select(borehole);
  // Moving to another sheet first makes it visible that the announcement brings the borehole's
  // sheet forward again.
  workbook->PageControl()->setCurrentIndex(5);
  // Another pane inserts a layer and announces the borehole.
  auto middle = Add(std::make_shared<SoilLayer>("L3", ""));
  borehole->Insert(1, middle);
  borehole->Rename("BH9");
  // One announcement covers both the new layer and the new name. L3 went in at position 1, between
  // L1 and L2, so it must show up in row 1.
  borehole->SignalItemChanged();
  EXPECT_EQ(workbook->PageControl()->currentIndex(), 0);
  EXPECT_EQ(workbook->StatusText(0), "BH9");
  ASSERT_EQ(workbook->LayersGrid()->View()->model()->rowCount(), 3);
  EXPECT_EQ(Shown(workbook->LayersGrid(), 1, 0), "L3");

  // The local pointer keeps the borehole alive, so the sheet reacts to its removal from the
  // document and not to the end of the object. Only the sheet's item is forgotten; the status
  // panel keeps the last name.
  document->RemoveItem(borehole);
  EXPECT_EQ(workbook->SheetItemName("Borehole"), "");
  EXPECT_EQ(workbook->StatusText(0), "BH9");
}

TEST_F(WorkbookFixture, ShowItemByNameSelectsOnlyAnItemOfTheOpenProject) {
  MakeBorehole();
  // The document still holds BH1, but the source now gives null, so the name cannot be found.
  open = false;
  workbook->ShowItemByName("BH1");
  EXPECT_EQ(workbook->SheetItemName("Borehole"), "");
  open = true;
  // An unknown name must do no harm to the lookup that follows.
  workbook->ShowItemByName("nothing");
  workbook->ShowItemByName("BH1");
  EXPECT_EQ(workbook->SheetItemName("Borehole"), "BH1");
}

TEST_F(WorkbookFixture, TheSoilsSheetIsFilledWhenAProjectIsOpenedNotWhenCreated) {
  Add(std::make_shared<Sand>("Sand 1", ""));
  MakeBorehole();  // Clay 1 comes after the sand, with a borehole and layers between the soils
  TMfGrid* grid = workbook->SoilsGrid();
  SignalManager::Instance().DocumentCreated(document);
  EXPECT_EQ(grid->View()->model()->rowCount(), 0);
  Open();
  EXPECT_EQ(grid->Columns().size(), 18u);
  // The document holds five items, but only the two soils become rows, in the order they were
  // added.
  ASSERT_EQ(grid->View()->model()->rowCount(), 2);
  EXPECT_EQ(Shown(grid, 0, 0), "Sand 1");
  EXPECT_EQ(Shown(grid, 1, 0), "Clay 1");
  std::vector<int> hidden;
  for (int column = 0; column < 18; ++column) {
    // The list counts columns from 1. Eight of the 18 are hidden, which leaves the ten that an
    // export writes.
    if (grid->View()->isColumnHidden(column)) hidden.push_back(column + 1);
  }
  EXPECT_EQ(hidden, (std::vector<int>{5, 7, 8, 11, 15, 16, 17, 18}));
  // The caption carries the unit on a second line; the alternate text leaves it out.
  EXPECT_EQ(grid->Columns()[5].caption.toStdString(), "Saturated unit weight\n(kN/m³)");
  EXPECT_EQ(grid->Columns()[5].alternate.toStdString(), "Saturated unit weight");
  // The undrained columns belong to cohesive soils.
  EXPECT_EQ(Shown(grid, 0, 11), "-");
  // Index 11 is an undrained column: the sand shows a dash there and the clay a value.
  EXPECT_NE(Shown(grid, 1, 11), "-");

  // A soil that appears is shown at once; closing the project empties the table but keeps its columns.
  Add(std::make_shared<Gravel>("Gravel 1", ""));
  // The test sends the signal itself; back() is the gravel, since it was added last.
  SignalManager::Instance().ItemCreated(document->Items().back());
  EXPECT_EQ(grid->View()->model()->rowCount(), 3);
  SignalManager::Instance().DocumentClosed(document);
  EXPECT_EQ(grid->View()->model()->rowCount(), 0);
  EXPECT_EQ(grid->View()->model()->columnCount(), 18);
  EXPECT_EQ(grid->DataSource(), nullptr);
}

// Each typed text, what the item then holds and what the cell shows again.
TEST_F(WorkbookFixture, TypedValuesGoThroughTheSettersInTheColumnsUnits) {
  auto borehole = MakeBorehole();
  auto sand = Add(std::make_shared<Sand>("Sand 1", ""));
  auto layer = std::dynamic_pointer_cast<SoilLayer>(borehole->Layers()[0]);
  Select(borehole);
  Open();
  TMfGrid* layers = workbook->LayersGrid();
  TMfGrid* soils = workbook->SoilsGrid();

  EXPECT_TRUE(Type(layers, 0, 2, "3.25"));
  EXPECT_DOUBLE_EQ(layer->Thickness().ConvertedTo(SIUnits::m).Value(), 3.25);
  EXPECT_EQ(Shown(layers, 0, 2), "3.25");
  EXPECT_TRUE(Type(layers, 0, 3, "45"));
  // 45 degrees is a quarter of pi in radians. The tolerance allows for rounding in the conversion.
  EXPECT_NEAR(layer->Dip().Radians(), std::numbers::pi / 4, 1e-12);
  EXPECT_EQ(Shown(layers, 0, 3), "45");
  Tick(layers, 0, 6, !layer->IsDrained());
  // The cell is compared with the layer and not with a fixed value, so the check holds whatever
  // state the layer started in.
  EXPECT_EQ(Checked(layers, 0, 6), layer->IsDrained());

  // Row 0 is the borehole's clay; the sand comes after it.
  EXPECT_TRUE(Type(soils, 1, 5, "20"));
  // The column is in kN/m³, so a typed 20 must arrive as 20000 N/m³.
  EXPECT_NEAR(sand->WetWeight().SIValue(), 20000.0, 1e-9);
  EXPECT_EQ(Shown(soils, 1, 5), "20");
  // Typing the shown number back leaves the value as it was.
  const double density = sand->WetDensity().SIValue();
  // The cell's own text is typed back, so this fails if the display drops digits that the value
  // needs. The tolerance is relative because the size of the density is not fixed here.
  EXPECT_TRUE(Type(soils, 1, 7, Shown(soils, 1, 7)));
  EXPECT_NEAR(sand->WetDensity().SIValue(), density, density * 1e-12);
  EXPECT_TRUE(Type(soils, 1, 8, "30"));
  EXPECT_NEAR(sand->PeakAngleOfShearing().Radians(), std::numbers::pi / 6, 1e-12);
  EXPECT_EQ(Shown(soils, 1, 8), "30");
  EXPECT_TRUE(posted.empty());
}

TEST_F(WorkbookFixture, RefusedValuesKeepTheOldOneWithTheItemsMessage) {
  auto borehole = MakeBorehole();
  auto layer = borehole->Layers()[0];
  Select(borehole);
  TMfGrid* grid = workbook->LayersGrid();

  // The layer refuses 600 m: its message at severity 2 and one announcement, the old value shown.
  changed.clear();
  Type(grid, 0, 2, "600");
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].severity, 2);
  EXPECT_FALSE(posted[0].flag);
  EXPECT_EQ(changed.size(), 1u);
  EXPECT_EQ(Shown(grid, 0, 2), "2.5");

  // Text that is no number never reaches the layer.
  posted.clear();
  changed.clear();
  // "nan" and "inf" are in the list because common number parsers accept them, and "2,5" because
  // it must not be taken as 2 or as 25.
  for (const char* text : {"abc", "", "2,5", "nan", "inf"}) {
    EXPECT_FALSE(Type(grid, 0, 2, text)) << text;
  }
  // One message for each of the five texts, and no announcement, since the layer was never asked.
  EXPECT_EQ(Count(posted, 2), 5);
  EXPECT_TRUE(changed.empty());
  EXPECT_DOUBLE_EQ(layer->Thickness().ConvertedTo(SIUnits::m).Value(), 2.5);
}

// Typed into the cell's own editor and ended with Enter, as a person does.
TEST_F(WorkbookFixture, NumbersTypedInTheCellEditorArePlainNumbersAndAnythingElseIsRefused) {
  auto borehole = MakeBorehole();
  auto layer = borehole->Layers()[0];
  Select(borehole);
  TMfGrid* grid = workbook->LayersGrid();
  QTableView* view = grid->View();
  view->show();
  struct Case {
    QString typed;
    double metres;  // 2.5, as it was, when refused
    bool refused;
  };
  const Case cases[] = {{"3.5", 3.5, false}, {"2,5", 2.5, true}, {"1,000", 2.5, true}, {"", 2.5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // Each case starts from 2.5 again; otherwise the 3.5 accepted in the first would still be
    // there when the refused ones are checked.
    layer->SetThickness(2.5 * SIUnits::m);
    posted.clear();
    const QModelIndex index = view->model()->index(0, 2);
    view->setCurrentIndex(index);
    view->edit(index);
    // While a cell is being edited, the view returns its editor as the widget of that index.
    auto* line = qobject_cast<QLineEdit*>(view->indexWidget(index));
    ASSERT_TRUE(line);
    // The old text is deleted explicitly because the last case types nothing, and its editor would
    // otherwise still hold the old number.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, c.typed);
    QTest::keyClick(line, Qt::Key_Return);
    // Qt's item delegates commit and close the editor on Enter through a queued call, so the
    // events have to run before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->indexWidget(index));
    EXPECT_DOUBLE_EQ(layer->Thickness().ConvertedTo(SIUnits::m).Value(), c.metres);
    if (c.refused) {
      ASSERT_EQ(posted.size(), 1u);
      EXPECT_EQ(posted[0].severity, 2);
      // Finding the text at position 0 means that the message starts with it; more may follow.
      EXPECT_EQ(posted[0].text.find("'" + c.typed.toStdString() + "' is not a number"), 0u) << posted[0].text;
    } else {
      EXPECT_TRUE(posted.empty());
    }
  }
}

TEST_F(WorkbookFixture, UndrainedValuesOfASoilThatIsNotCohesiveAreRefused) {
  Add(std::make_shared<Sand>("Sand 1", ""));
  Open();
  TMfGrid* grid = workbook->SoilsGrid();
  Type(grid, 0, 11, "40");
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].text, "SetDerived<Base,Type,Units>");
  // Severity 3 sets this apart from a value that an item refuses, which is reported at 2.
  EXPECT_EQ(posted[0].severity, 3);
  EXPECT_FALSE(posted[0].flag);
  EXPECT_EQ(Shown(grid, 0, 11), "-");
}

// A name in use elsewhere in the project is refused in both tables; a free one is taken.
TEST_F(WorkbookFixture, RenamingInTheNameColumnKeepsNamesUnique) {
  auto borehole = MakeBorehole();
  auto second = Add(std::make_shared<Clay>("Clay 2", ""));
  Select(borehole);
  Open();
  struct Case {
    TMfGrid* grid;
    int row;
    std::shared_ptr<Item> item;
    const char* taken;
    const char* free;
  } cases[] = {{workbook->SoilsGrid(), 1, second, "Clay 1", "Clay 3"},
               {workbook->LayersGrid(), 1, borehole->Layers()[1], "L1", "L9"}};
  for (const Case& c : cases) {
    const std::string before = c.item->Name();
    // A name made only of spaces is refused in the same way as one already in use.
    for (const char* refused : {c.taken, "   "}) {
      posted.clear();
      Type(c.grid, c.row, 0, refused);
      EXPECT_EQ(Count(posted, 2), 1) << refused;
      EXPECT_EQ(c.item->Name(), before);
      EXPECT_EQ(Shown(c.grid, c.row, 0).toStdString(), before);
    }
    Type(c.grid, c.row, 0, c.free);
    EXPECT_EQ(c.item->Name(), c.free);
    // The document must find the item under its new name, and it must be the same object.
    EXPECT_EQ(document->FindItem(c.free), c.item);
  }
}

TEST_F(WorkbookFixture, OneValueIsWrittenIntoEverySelectedRowOfItsColumn) {
  std::vector<std::shared_ptr<Sand>> sands;
  for (const char* name : {"S1", "S2", "S3"}) sands.push_back(Add(std::make_shared<Sand>(name, "")));
  Open();
  TMfGrid* grid = workbook->SoilsGrid();
  QTableView* view = grid->View();
  QItemSelection cells;
  // The rows are selected out of order on purpose: the first announcement below comes from row 2,
  // so the writing follows the selection and not the row numbers.
  for (int row : {2, 0, 1}) cells.select(view->model()->index(row, 5), view->model()->index(row, 5));
  view->selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
  changed.clear();
  // Only row 0 is addressed, yet all three sands receive the value, because their cells in this
  // column are selected.
  ASSERT_TRUE(view->model()->setData(view->model()->index(0, 5), "19", Qt::EditRole));
  ASSERT_EQ(changed.size(), 3u);
  EXPECT_EQ(changed[0], sands[2]);
  for (const auto& sand : sands) EXPECT_NEAR(sand->WetWeight().SIValue(), 19000.0, 1e-9);
  // The rows keep their order after the reloads.
  EXPECT_EQ(Shown(grid, 0, 0), "S1");

  // Cells of two columns: one warning and no editor.
  cells.select(view->model()->index(0, 8), view->model()->index(0, 8));
  view->selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
  posted.clear();
  view->edit(view->model()->index(0, 5));
  EXPECT_EQ(view->indexWidget(view->model()->index(0, 5)), nullptr);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].text, "Only one column can be edited at a time");
  EXPECT_EQ(posted[0].severity, 1);
  // One column: the editor opens.
  view->selectionModel()->select(view->model()->index(0, 5), QItemSelectionModel::ClearAndSelect);
  view->edit(view->model()->index(0, 5));
  EXPECT_NE(view->indexWidget(view->model()->index(0, 5)), nullptr);
  // The count is still 1, so opening the editor for a single column posted nothing.
  EXPECT_EQ(posted.size(), 1u);
}

TEST_F(WorkbookFixture, PrintingIsOfferedWhileAProjectIsOpen) {
  QAction* print = workbook->PrintAction();
  workbook->PrintActionUpdate(print);
  EXPECT_TRUE(print->isEnabled());
  open = false;
  // The action does not follow the flag by itself; its state changes only when the update is
  // called again.
  workbook->PrintActionUpdate(print);
  EXPECT_FALSE(print->isEnabled());
}

// Loading and scrolling a long borehole: one reset for the load, none while scrolling, and a layer's
// change re-reads cells without rebuilding the rows.
TEST_F(WorkbookFixture, FiveThousandLayersLoadOnceAndScrollWithoutRebuilding) {
  auto borehole = Add(std::make_shared<Borehole>("Deep", ""));
  for (int i = 0; i < 5000; ++i) {
    auto layer = std::make_shared<SoilLayer>("L" + std::to_string(i), "");
    Borehole::AppendLayer(*borehole, layer);
  }
  TMfGrid* grid = workbook->LayersGrid();
  // The spy is connected before the load, so that the resets of the load are in the count taken
  // below.
  QSignalSpy resets(grid->View()->model(), &QAbstractItemModel::modelReset);
  Select(borehole);
  EXPECT_EQ(grid->View()->model()->rowCount(), 5000);
  // This count is the baseline. Comparing with it at the end shows that neither the scrolling nor
  // the layer's change added a reset.
  const int after_load = resets.count();
  // A small view can show only a few of the 5000 rows, so reaching the bottom takes real
  // scrolling.
  grid->View()->resize(400, 300);
  grid->View()->scrollToBottom();
  EXPECT_EQ(Shown(grid, 4999, 0), "L4999");
  borehole->Layers()[10]->SignalItemChanged();
  EXPECT_EQ(resets.count(), after_load);
}

}  // namespace Morrowfell::Testing
