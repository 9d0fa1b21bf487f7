// The property grid: rows and their names, the model, reads and writes through the rows' functions,
// refusals, the selection signals, expanding, resizing and printing.

#include "GridTestSupport.h"

#include <inspector/GridItemDelegate.h>
#include <services/DesktopOpener.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace Morrowfell::Testing {
namespace {

class GridRows : public GridFixture {};

TEST_F(GridRows, EditorRowsAreNumberedInCreationOrderAndCategoriesTakeNoNumber) {
  CategoryRow* first = grid->CreateSubCategoryRow(nullptr, "First", 0);
  EditorRow* a = grid->CreateTextRow(first, "Same", 1, [](GridRow*) { return QVariant("a"); }, {});
  grid->CreateSubCategoryRow(nullptr, "Second", 0);
  EditorRow* b = grid->CreateTextRow(first, "Same", 1, [](GridRow*) { return QVariant("b"); }, {});
  EXPECT_EQ(first->Name(), "");
  EXPECT_EQ(a->Name(), "Row0");
  EXPECT_EQ(b->Name(), "Row1");
  // Two rows of one caption keep their own functions.
  EXPECT_EQ(grid->RowValue(a).toString(), "a");
  EXPECT_EQ(grid->RowValue(b).toString(), "b");

  grid->ClearInspectorRows();
  EXPECT_EQ(grid->Model()->rowCount(), 0);
  EditorRow* again = grid->CreateTextRow(nullptr, "Again", 1, {}, {});
  EXPECT_EQ(again->Name(), "Row0");
  // Without a getter the cell holds the integer 0.
  EXPECT_EQ(grid->RowValue(again), QVariant(0));
}

TEST_F(GridRows, CategoryWithAnAnchorStandsDirectlyAfterIt) {
  CategoryRow* general = grid->CreateSubCategoryRow(nullptr, "General", 24);
  grid->CreateSubCategoryRow(nullptr, "Second", 48);
  grid->CreateSubCategoryRow(nullptr, "Third", 29);
  grid->CreateCategoryRow(general, "Location", 27);
  grid->CreateCategoryRow(nullptr, "Last", 1);
  std::vector<std::string> captions;
  for (int i = 0; i < grid->Model()->Root()->ChildCount(); ++i) {
    captions.push_back(grid->Model()->Root()->Child(i)->Caption());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"General", "Location", "Second", "Third", "Last"}));
}

TEST_F(GridRows, ReadOnlyRowsAreGreyAndNotEditable) {
  EditorRow* editable = grid->CreateTextRow(nullptr, "Editable", 1, {}, [](GridRow*, const QVariant&) {});
  EditorRow* fixed = grid->CreateTextRow(nullptr, "Fixed", 1, {}, {});
  EditorRow* link = grid->CreateLinkRow(nullptr, "Link", 12, [](GridRow*) { return QVariant("https://x"); });
  PropertyGridModel& model = *grid->Model();
  EXPECT_TRUE(model.flags(model.IndexOf(editable, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.data(model.IndexOf(editable, 0), Qt::ForegroundRole).isValid());
  for (EditorRow* row : {fixed, link}) {
    EXPECT_TRUE(row->ReadOnly());
    EXPECT_FALSE(model.flags(model.IndexOf(row, 1)) & Qt::ItemIsEditable);
  }
  EXPECT_EQ(model.data(model.IndexOf(fixed, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
  EXPECT_EQ(model.data(model.IndexOf(fixed, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
  EXPECT_EQ(model.data(model.IndexOf(link, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
  // The link's own text is green.
  EXPECT_EQ(model.data(model.IndexOf(link, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0x80, 0));
}

TEST_F(GridRows, OneClickHandsALinkToTheDesktopAsOneParsedUrl) {
  // A path is never re-read as an address: blanks, "#" and ";" stay part of the file's name.
  const std::string path = "/tmp/my project #2; final.cvx";
  EditorRow* file =
      grid->CreateLinkRow(nullptr, "File", 12, [&](GridRow*) { return QVariant(QString::fromStdString(path)); });
  EditorRow* site =
      grid->CreateLinkRow(nullptr, "Site", 12, [](GridRow*) { return QVariant("https://example.com/a?b=c"); });
  std::vector<QUrl> opened;
  SetDesktopOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  auto* view = grid->findChild<QTreeView*>();
  ASSERT_NE(view, nullptr);
  emit view->clicked(grid->Model()->IndexOf(file, 1));
  emit view->clicked(grid->Model()->IndexOf(file, 0));  // the caption is not the link
  emit view->clicked(grid->Model()->IndexOf(site, 1));
  SetDesktopOpener({});
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(opened[0].isLocalFile());
  EXPECT_EQ(opened[0].toLocalFile().toStdString(), path);
  EXPECT_EQ(opened[1], QUrl("https://example.com/a?b=c"));
}

TEST_F(GridRows, ChoiceRowsOfferTheirNamesInTheGivenOrder) {
  EditorRow* combo = grid->CreateComboRow(nullptr, "Combo", 9, {"z", "a", "z"}, {}, {});
  EditorRow* radio = grid->CreateRadioGroupRow(nullptr, "Radio", 6, {"One", "Two", "Three"}, {}, {});
  EXPECT_EQ(combo->Items(), (QStringList{"z", "a", "z"}));
  EXPECT_EQ(radio->Items(), (QStringList{"One", "Two", "Three"}));
}

TEST_F(GridRows, QuantityRowShowsTwoDecimalsAndItsUnitText) {
  EditorRow* with_unit = grid->CreateQuantityRow<Length>(
      nullptr, "With unit", 14, [](GridRow*) { return QVariant(" m"); }, [](GridRow*) { return QVariant(1.23456); },
      {});
  EditorRow* without =
      grid->CreateQuantityRow<Length>(nullptr, "Without", 14, {}, [](GridRow*) { return QVariant(1.23456); }, {});
  EXPECT_EQ(grid->Model()->IndexOf(with_unit, 1).data().toString(), "1.23 m");
  EXPECT_EQ(grid->Model()->IndexOf(without, 1).data().toString(), "1.23");
  // The editor gets the unrounded number.
  EXPECT_EQ(grid->Model()->IndexOf(with_unit, 1).data(Qt::EditRole).toDouble(), 1.23456);
}

TEST_F(GridRows, CheckBoxIsTickedByABooleanOnly) {
  EditorRow* boolean = grid->CreateCheckRow(nullptr, "Bool", 5, [](GridRow*) { return QVariant(true); }, {});
  EditorRow* integer = grid->CreateCheckRow(nullptr, "Int", 5, [](GridRow*) { return QVariant(1); }, {});
  EXPECT_EQ(grid->Model()->IndexOf(boolean, 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(grid->Model()->IndexOf(integer, 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

class GridSelection : public GridFixture {};

TEST_F(GridSelection, ModelPassesTheItemModelTesterThroughRebuildsAndWrites) {
  auto item = AddSample("S1");
  auto other = AddSample("S2");
  QAbstractItemModelTester tester(grid->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  Select(item);
  ASSERT_GT(grid->Model()->rowCount(), 0);
  Write("Label", "second");
  ChooseUnit("Breadth", "mm");
  grid->ExpandAll();
  grid->CollapseAll();
  Select(other);
  SignalManager::Instance().ItemDestroyed(other);
  EXPECT_EQ(grid->Model()->rowCount(), 0);
}

TEST_F(GridSelection, SelectingFillsTheGridThroughTheRegisteredInspector) {
  auto item = AddSample("S1");
  Select(item);
  ASSERT_TRUE(grid->CurrentInspector());
  EXPECT_EQ(grid->InspectedItem(), item);
  EXPECT_EQ(Shown("Label"), "first");
  EXPECT_EQ(Shown("Memo"), "line 1\nline 2");
  EXPECT_EQ(Shown("Choice"), "B");
  EXPECT_EQ(Shown("Date"), "2008-01-15");
  EXPECT_EQ(Shown("Count"), "3");
  EXPECT_EQ(Shown("Number"), "2.5");
  EXPECT_EQ(Shown("Breadth"), "1.23 m");
  EXPECT_EQ(Shown("Strength"), "150 kPa");
  EXPECT_EQ(Shown("Strength in MPa"), "0.15 MPa");
  EXPECT_EQ(Shown("Angle"), "30 °");
  // The first editor row after the rebuild is Row0.
  EXPECT_EQ(Find(MorrowfellDLL::Instance().LoadString(1669))->Name(), "Row0");
}

TEST_F(GridSelection, ValuesAreReadFromTheGetterEveryTime) {
  auto item = AddSample("S1");
  Select(item);
  item->label = "changed behind the grid";
  EXPECT_EQ(Shown("Label"), "changed behind the grid");
}

TEST_F(GridSelection, SelectionWorksOnTheDocumentsOwnItemOfThatName) {
  auto own = AddSample("S1");
  auto stranger = std::make_shared<Sample>("S1");
  Select(stranger);
  EXPECT_EQ(grid->InspectedItem(), own);
  // A name the document does not hold is ignored; the rows stay.
  Select(std::make_shared<Sample>("not in the project"));
  EXPECT_EQ(grid->InspectedItem(), own);
  EXPECT_GT(grid->Model()->rowCount(), 0);
}

TEST_F(GridSelection, NothingHappensWithoutAnOpenProject) {
  auto item = AddSample("S1");
  open = false;
  Select(item);
  EXPECT_FALSE(grid->InspectedItem());
  EXPECT_EQ(grid->Model()->rowCount(), 0);
  grid->PrintActionUpdate();
  EXPECT_FALSE(grid->PrintAction()->isEnabled());
  EXPECT_FALSE(grid->PrintPreviewAction()->isEnabled());
  open = true;
  grid->PrintActionUpdate();
  EXPECT_TRUE(grid->PrintAction()->isEnabled());
}

TEST_F(GridSelection, SuccessfulWriteIsAnnouncedOnceAndRefusalIsReported) {
  auto item = AddSample("S1");
  Select(item);
  changed.clear();
  EXPECT_TRUE(Write("Label", "second"));
  EXPECT_EQ(item->label, "second");
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], item);
  EXPECT_TRUE(messages.empty());

  changed.clear();
  Write("Label", "");
  EXPECT_EQ(item->label, "second");
  EXPECT_TRUE(changed.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "A label is needed");
  EXPECT_EQ(messages[0].severity, Message::error);
  EXPECT_EQ(Shown("Label"), "second");
}

TEST_F(GridSelection, WritingAReadOnlyRowDoesNothing) {
  auto item = AddSample("S1");
  Select(item);
  changed.clear();
  Write("Fixed", "other");
  EXPECT_TRUE(changed.empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Shown("Fixed"), "fixed");
  // An editable row whose caller gave no setter takes input, stores nothing and announces the item.
  Write("No setter", "other");
  EXPECT_EQ(Shown("No setter"), "kept");
  EXPECT_EQ(changed.size(), 1u);
}

TEST_F(GridSelection, GetterThatThrowsShowsTheUnavailableTextInItsCellOnly) {
  auto item = AddSample("S1");
  Select(item);
  item->getter_fails = true;
  EXPECT_EQ(Shown("Breadth"), "n/a m");
  EXPECT_EQ(Shown("Label"), "first");
  EXPECT_TRUE(messages.empty());
}

TEST_F(GridSelection, ClassWithoutInspectorLeavesAnEmptyGridAndOneCriticalMessage) {
  auto plain = AddSample("S1");
  Select(plain);
  messages.clear();
  struct Unregistered : Sample {
    Unregistered() : Sample("U1") {}
  };
  auto unregistered = std::make_shared<Unregistered>();
  document->AddItem(unregistered);
  Select(unregistered);
  EXPECT_EQ(grid->Model()->rowCount(), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::critical);
  EXPECT_EQ(messages[0].text.rfind("Internal error: no inspector has been registered for 'Morrowfell::", 0), 0u)
      << messages[0].text;
  EXPECT_NE(messages[0].text.find("Unregistered'"), std::string::npos) << messages[0].text;
  // The previous inspector stays held until a rebuild succeeds.
  EXPECT_TRUE(dynamic_cast<SampleInspector*>(grid->CurrentInspector().get()));
}

TEST_F(GridSelection, ReselectingTheInspectedItemKeepsItsRowsAndUnits) {
  auto first = AddSample("S1");
  auto second = AddSample("S2");
  Select(first);
  ChooseUnit("Breadth", "mm");
  EXPECT_EQ(Shown("Breadth"), "1234.56 mm");
  const Inspector* inspector = grid->CurrentInspector().get();
  Select(first);
  EXPECT_EQ(grid->CurrentInspector().get(), inspector);
  EXPECT_EQ(Shown("Breadth"), "1234.56 mm");
  // Another item and back: the rows start on their initial units again.
  Select(second);
  Select(first);
  EXPECT_EQ(Shown("Breadth"), "1.23 m");
}

TEST_F(GridSelection, ChangesOfOtherItemsDoNotRefreshAndGoneItemsClear) {
  auto first = AddSample("S1");
  auto second = AddSample("S2");
  Select(first);
  int refreshes = 0;
  QObject::connect(grid->Model(), &QAbstractItemModel::dataChanged, [&] { ++refreshes; });
  SignalManager::Instance().ItemChanged(second);
  EXPECT_EQ(refreshes, 0);
  SignalManager::Instance().ItemChanged(first);
  EXPECT_GT(refreshes, 0);

  SignalManager::Instance().ItemDeselected(second);
  EXPECT_EQ(grid->InspectedItem(), first);
  EXPECT_GT(grid->Model()->rowCount(), 0);
  SignalManager::Instance().ItemDeselected(first);
  EXPECT_FALSE(grid->InspectedItem());
  EXPECT_EQ(grid->Model()->rowCount(), 0);
}

TEST_F(GridSelection, ClosingTheProjectEmptiesTheGrid) {
  auto item = AddSample("S1");
  Select(item);
  document->Items().clear();  // the item belongs to no document any more
  open = false;
  SignalManager::Instance().DocumentClosed(document);
  EXPECT_FALSE(grid->InspectedItem());
  EXPECT_EQ(grid->Model()->rowCount(), 0);
}

TEST_F(GridSelection, RebuildAskedForInsideASetterRunsAfterTheWrite) {
  auto item = AddSample("S1");
  Select(item);
  const Inspector* before = grid->CurrentInspector().get();
  TMfVerticalGrid* frame = grid.get();
  EditorRow* row = frame->CreateTextRow(Inspected().SecondCategory(), "Rebuilds", 1, {},
                                        [frame](GridRow*, const QVariant&) { frame->RebuildInspector(); });
  changed.clear();
  frame->Model()->setData(frame->Model()->IndexOf(row, 1), "x");
  // The write completed and was announced with the old rows still in place.
  EXPECT_EQ(changed.size(), 1u);
  EXPECT_EQ(frame->CurrentInspector().get(), before);
  EXPECT_TRUE(Find("Rebuilds"));
  QCoreApplication::processEvents();
  EXPECT_NE(frame->CurrentInspector().get(), before);
  EXPECT_FALSE(Find("Rebuilds"));
}

TEST_F(GridSelection, ItemDestroyedInsideASetterClearsTheRowsAfterTheWrite) {
  auto item = AddSample("S1");
  Select(item);
  TMfVerticalGrid* frame = grid.get();
  EditorRow* row =
      frame->CreateTextRow(Inspected().SecondCategory(), "Destroys", 1, {},
                           [item](GridRow*, const QVariant&) { SignalManager::Instance().ItemDestroyed(item); });
  frame->Model()->setData(frame->Model()->IndexOf(row, 1), "x");
  EXPECT_FALSE(frame->InspectedItem());
  // The rows stay until the write has returned, but no longer reach the item.
  EXPECT_GT(frame->Model()->rowCount(), 0);
  EXPECT_EQ(Shown("Label"), "0");
  QCoreApplication::processEvents();
  EXPECT_EQ(frame->Model()->rowCount(), 0);
  EXPECT_EQ(frame->CreateTextRow(nullptr, "Next", 1, {}, {})->Name(), "Row0");
}

TEST_F(GridSelection, FrameExpandAllOpensOnlyRowsWithSeveralChildren) {
  auto item = AddSample("S1");
  grid->show();
  Select(item);
  GridRow* breadth = Find("Breadth");
  GridRow* third = Inspected().ThirdCategory();
  GridRow* fourth = Inspected().FourthCategory();
  EXPECT_FALSE(grid->GridControl()->isExpanded(grid->Model()->IndexOf(breadth)));
  EXPECT_FALSE(grid->GridControl()->isExpanded(grid->Model()->IndexOf(fourth)));
  grid->GridControl()->collapseAll();
  grid->ExpandAllActionExecute();
  EXPECT_TRUE(grid->GridControl()->isExpanded(grid->Model()->IndexOf(Inspected().SecondCategory())));
  EXPECT_FALSE(grid->GridControl()->isExpanded(grid->Model()->IndexOf(breadth)));
  // The link row is the fourth category's only child.
  EXPECT_FALSE(grid->GridControl()->isExpanded(grid->Model()->IndexOf(fourth)));
  EXPECT_FALSE(grid->GridControl()->isExpanded(grid->Model()->IndexOf(third)));
  grid->ExpandAll();
  EXPECT_TRUE(grid->GridControl()->isExpanded(grid->Model()->IndexOf(breadth)));
  EXPECT_TRUE(grid->GridControl()->isExpanded(grid->Model()->IndexOf(fourth)));
  grid->CollapseAllActionExecute();
  EXPECT_FALSE(grid->GridControl()->isExpanded(grid->Model()->IndexOf(Inspected().SecondCategory())));
}

TEST_F(GridSelection, RowHeaderTakesHalfTheWidth) {
  grid->show();
  grid->resize(301, 400);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->RowHeaderWidth(), 150);
}

TEST_F(GridSelection, PopupMenuHoldsTheCommandsInOrder) {
  QStringList entries;
  for (QAction* action : grid->PopupMenu()->actions()) entries << (action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(entries,
            (QStringList{"&Expand All", "&Collapse All", "-", "Print Pre&view", "&Print...", "-", "&Refresh"}));
}

TEST_F(GridSelection, PrintsEveryShownRowToPdf) {
  auto item = AddSample("S1");
  Select(item);
  const auto lines = grid->PrintLines();
  auto line_of = [&](const QString& caption) {
    for (const auto& line : lines) {
      if (line.caption == caption) return line;
    }
    return TMfVerticalGrid::PrintLine{-1, {}, {}, false, false};
  };
  EXPECT_EQ(line_of("Breadth").value, "1.23 m");
  EXPECT_EQ(line_of("Breadth").depth, 1);
  EXPECT_EQ(line_of("Fixed").grey, true);
  EXPECT_TRUE(line_of(QString::fromStdString(MorrowfellDLL::Instance().LoadString(1668))).category);
  // Collapsed rows are printed too: a units row sits under its quantity row.
  EXPECT_EQ(line_of(QString::fromStdString(MorrowfellDLL::Instance().LoadString(1698))).depth, 2);

  QTemporaryDir folder;
  const QString path = folder.filePath("grid.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  // The grid prints on the program's shared page: A4 with its margins, titles from the project.
  grid->PrintTo(printer);
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 40, 20, 30));
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
  EXPECT_GT(pdf.size(), 1000);
}

}  // namespace
}  // namespace Morrowfell::Testing
