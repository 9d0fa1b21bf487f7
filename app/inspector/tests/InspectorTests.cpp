// The inspector factory, the common and location rows, the row helpers' adapters, the quantity rows
// with their units rows, and every editor kind committed through the view.

#include "GridTestSupport.h"

#include <inspector/GridItemDelegate.h>

#include <engineering/EngineeringDLL.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace Morrowfell::Testing {
namespace {

// Drives a property grid through its model and its real cell editors, and checks both what the
// cells show and what reaches the inspected item. A typical test adds an item to the fixture's
// document, selects it so that its inspector fills the grid, writes cells found by caption, and
// then reads back the cell text, the item and the recorded messages and changes. Library captions
// are loaded by string id, so those checks do not depend on their wording. The editor tests also
// need the grid shown, filled and expanded first, which their own SetUp does.
std::string Core(int id) { return MorrowfellDLL::Instance().LoadString(id); }
std::string Eng(int id) { return EngineeringDLL::Instance().LoadString(id); }

// Reads the model's rows and not the view, so hidden children are listed too, but grandchildren
// such as units rows are not. Comparing the whole vector checks the order and also that no extra
// row is present.
std::vector<std::string> ChildCaptions(const GridRow* parent) {
  std::vector<std::string> captions;
  for (int i = 0; i < parent->ChildCount(); ++i) captions.push_back(parent->Child(i)->Caption());
  return captions;
}

// ---- factory ----

class Factory : public GridFixture {};

TEST_F(Factory, RegisteringTwiceKeepsTheFirstCreator) {
  // The factory is shared by the whole process, so a registration is still there for the tests
  // that follow. A test that registers something needs a key of its own.
  InspectorFactory& factory = InspectorFactory::Instance();
  EXPECT_TRUE(factory.Register("Factory::Twice", &CreateSampleInspector));
  EXPECT_FALSE(factory.Register("Factory::Twice", &CreateReferencePointInspector));
  auto item = AddSample("S1");
  auto inspector = factory.Call("Factory::Twice", *grid, item, *document);
  // The refused call's return value does not show which creator was kept; the concrete type of the
  // inspector that gets built does.
  EXPECT_TRUE(dynamic_cast<SampleInspector*>(inspector.get()));
}

TEST_F(Factory, KeysAreCaseSensitiveAndUnknownOnesAreRefusedByName) {
  auto item = AddSample("S1");
  try {
    InspectorFactory::Instance().Call("morrowfell::testing::sample", *grid, item, *document);
    FAIL() << "no error";
  } catch (const InspectorFactory::NotRegisteredError& error) {
    EXPECT_STREQ(error.what(), "Internal error: no inspector has been registered for 'morrowfell::testing::sample'");
  }
}

TEST_F(Factory, NullItemIsRefusedBeforeTheKeyIsLookedUp) {
  // A null item gives the same error for both keys. With the lookup first, the unknown key would
  // end in the not-registered message instead.
  for (const char* key : {"Morrowfell::Testing::Sample", "Unknown::Key"}) {
    try {
      InspectorFactory::Instance().Call(key, *grid, nullptr, *document);
      FAIL() << "no error";
    } catch (const InternalError& error) {
      EXPECT_STREQ(error.what(), "InspectorFactory::Call");
    }
  }
}

TEST_F(Factory, TheInspectorOwnsTheUnitChoicesOfItsQuantityRows) {
  auto first = AddSample("S1");
  auto second = AddSample("S2");
  Select(first);
  // One choice for each quantity row: Breadth, Strength, Strength in MPa, Read-only strength and
  // Angle. Number is a plain number and has none.
  ASSERT_EQ(grid->CurrentInspector()->UnitChoices().size(), 5u);
  // A weak pointer watches the string without owning it. A shared pointer here would keep the
  // choice alive and the check after the second Select could not succeed.
  std::weak_ptr<std::string> choice = grid->CurrentInspector()->UnitChoices()[0];
  EXPECT_EQ(*choice.lock(), "m");
  Select(second);
  EXPECT_TRUE(choice.expired());
}

// ---- common rows ----

class CommonRows : public GridFixture {};

TEST_F(CommonRows, GeneralCategoryShowsNameTypeCategoryKindAndNotes) {
  auto item = AddSample("S1");
  item->SetNotes("a note");
  Select(item);
  SampleInspector& inspector = Inspected();
  // The ids do not follow the row order: type (1672) and category (1671) stand before kind (1670).
  EXPECT_EQ(ChildCaptions(inspector.GeneralCategory()),
            (std::vector<std::string>{Core(1669), Core(1672), Core(1671), Core(1670), Core(1673)}));
  EXPECT_EQ(Shown(Core(1669)), "S1");
  EXPECT_EQ(Shown(Core(1672)), "Sample");
  EXPECT_EQ(Shown(Core(1671)), "Sample category");
  EXPECT_EQ(Shown(Core(1670)), "Sample kind");
  EXPECT_EQ(Shown(Core(1673)), "a note");
  EXPECT_EQ(Shown(Core(1507)), QString::fromStdString(Core(1500)));
  EXPECT_TRUE(static_cast<EditorRow*>(Find(Core(1672)))->ReadOnly());
  EXPECT_TRUE(static_cast<EditorRow*>(Find(Core(1507)))->ReadOnly());
  Write(Core(1673), "another note");
  EXPECT_EQ(item->Notes(), "another note");
  // The top-level order, and which categories start closed.
  EXPECT_EQ(ChildCaptions(grid->Model()->Root()),
            (std::vector<std::string>{Core(1668), Core(1697), Core(1698), Core(1696)}));
  EXPECT_TRUE(inspector.GeneralCategory()->Expanded());
  EXPECT_FALSE(inspector.ThirdCategory()->Expanded());
  EXPECT_FALSE(inspector.FourthCategory()->Expanded());
}

TEST_F(CommonRows, NoCategoryRowWhenCategoryEqualsKind) {
  // Category and kind are the same text here, so the 1671 row is left out and four of the usual
  // five rows remain, in their usual order.
  auto item = std::make_shared<Sample>("Same", "Same text", "Same text");
  document->AddItem(item);
  Select(item);
  EXPECT_EQ(ChildCaptions(Inspected().GeneralCategory()),
            (std::vector<std::string>{Core(1669), Core(1672), Core(1670), Core(1673)}));
}

TEST_F(CommonRows, RenamingRefusesTheNamesOfOtherItemsOnly) {
  auto item = AddSample("S1");
  AddSample("S2");
  AddSample("S1");  // another item of the same name is left out of the list too
  Select(item);
  // The call is given no item, so Select has to run first to settle which item is the inspected
  // one. Names are left out by text and not by identity: of S1, S2 and the second S1 only S2
  // remains.
  EXPECT_EQ(ItemInspector::OtherItemNames(), (std::vector<std::string>{"S2"}));
  Write(Core(1669), "S2");
  EXPECT_EQ(item->Name(), "S1");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The name 'S2' is already in use");
  EXPECT_EQ(messages[0].severity, Message::error);
  // A name made of blanks counts as no name. The messages pile up over the test, so this refusal
  // is the second entry.
  Write(Core(1669), "   ");
  EXPECT_EQ(item->Name(), "S1");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, "An item must have a name");
  // Writing the item's own name back is no clash. The message count stays at 2 through this write
  // and the real rename after it.
  Write(Core(1669), "S1");
  Write(Core(1669), "S3");
  EXPECT_EQ(item->Name(), "S3");
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(CommonRows, OrdnanceDatumShowsDepthAndLevelOnly) {
  auto datum = std::make_shared<OrdnanceDatum>("Datum", "");
  document->AddItem(datum);
  Select(datum);
  auto& inspector = dynamic_cast<ReferencePointInspector&>(*grid->CurrentInspector());
  EXPECT_EQ(ChildCaptions(grid->Model()->Root()),
            (std::vector<std::string>{Core(1668), Core(1683), Core(1697), Core(1698), Core(1696)}));
  EXPECT_EQ(ChildCaptions(inspector.LocationCategory()),
            (std::vector<std::string>{Eng(2575), Eng(2576), Eng(2573), Eng(2574)}));
  // X and Y are hidden, not left out: their captions are still among the category's children
  // above, so code that walks the children must look at Visible() as well.
  EXPECT_FALSE(inspector.XRow()->Visible());
  EXPECT_FALSE(inspector.YRow()->Visible());
  EXPECT_TRUE(Find(Eng(2573))->Visible());
  grid->show();
  // Visible() is only the row's own flag. This asks the tree whether it really hides the row,
  // which it addresses by position under the category's index.
  EXPECT_TRUE(grid->GridControl()->isRowHidden(inspector.XRow()->IndexInParent(),
                                               grid->Model()->IndexOf(inspector.LocationCategory())));
}

TEST_F(CommonRows, ObservationPointShowsItsWholePosition) {
  auto point = std::make_shared<ObservationPoint>("P1", "");
  point->SetX(3.0 * SIUnits::m);
  document->AddItem(point);
  Select(point);
  auto& inspector = dynamic_cast<ReferencePointInspector&>(*grid->CurrentInspector());
  EXPECT_TRUE(inspector.XRow()->Visible());
  EXPECT_TRUE(inspector.YRow()->Visible());
  EXPECT_EQ(Shown(Eng(2575)), "3 m");
  Write(Eng(2576), 4.5);
  EXPECT_DOUBLE_EQ(point->GetY().SIValue(), 4.5);
}

TEST_F(CommonRows, LevelRowFollowsTheSiteDatumOfTheMoment) {
  document->SetSiteDatum(100.0 * SIUnits::m);
  auto point = std::make_shared<ObservationPoint>("P1", "");
  point->SetDepth(2.5 * SIUnits::m);
  document->AddItem(point);
  Select(point);
  // The level is worked out as site datum minus depth, 100 - 2.5 = 97.5. A write goes the other
  // way: level 99 is stored as a depth of 100 - 99 = 1.
  EXPECT_EQ(Shown(Eng(2574)), "97.5 m");
  Write(Eng(2574), 99.0);
  EXPECT_DOUBLE_EQ(point->GetDepth().SIValue(), 1.0);
  // The datum is reset while the item stays inspected.
  point->SetDepth(2.5 * SIUnits::m);
  document->SetSiteDatum(90.0 * SIUnits::m);
  EXPECT_EQ(Shown(Eng(2574)), "87.5 m");
  // Read and write must both use the new datum: 90 - 2.5 = 87.5 is shown, and 88 is stored as 90 -
  // 88 = 2. A datum kept from the time the rows were built would show 97.5 and store 12.
  Write(Eng(2574), 88.0);
  EXPECT_DOUBLE_EQ(point->GetDepth().SIValue(), 2.0);
}

TEST_F(CommonRows, CommonInspectorShowsTheCommonRowsOfAnyItem) {
  InspectorFactory::Instance().Register("Testing::Common", &CreateCommonItemInspector);
  auto item = AddSample("S1");
  // The factory is called directly here, not through a selection, so the test itself clears the
  // grid before each inspector adds its rows.
  grid->ClearInspectorRows();
  auto inspector = InspectorFactory::Instance().Call("Testing::Common", *grid, item, *document);
  auto& common = dynamic_cast<CommonItemInspector&>(*inspector);
  EXPECT_EQ(common.GeneralCategory()->ChildCount(), 5);
  // An item without a position still gets the location category, only hidden, so
  // LocationCategory() can be used for either sort of item.
  EXPECT_FALSE(common.LocationCategory()->Visible());

  auto point = std::make_shared<ObservationPoint>("P1", "");
  document->AddItem(point);
  grid->ClearInspectorRows();
  // This assignment gives up the first inspector, so the reference named common must not be used
  // below it.
  inspector = InspectorFactory::Instance().Call("Testing::Common", *grid, point, *document);
  auto& located = dynamic_cast<CommonItemInspector&>(*inspector);
  EXPECT_TRUE(located.LocationCategory()->Visible());
  EXPECT_EQ(ChildCaptions(located.LocationCategory()),
            (std::vector<std::string>{Eng(2575), Eng(2576), Eng(2573), Eng(2574)}));
}

// ---- plain row adapters ----

class PlainRows : public GridFixture {};

TEST_F(PlainRows, ClearedCellsStoreTheEmptyValueOfTheirType) {
  auto item = AddSample("S1");
  // Raised first so that clearing the cell has something to change; the false below then comes
  // from the write.
  item->flag = true;
  Select(item);
  // An invalid QVariant stands for a cleared cell. Each row adapter turns it into its own type's
  // empty value: empty text, false or 0.
  Write("Memo", QVariant());
  EXPECT_EQ(item->memo, "");
  Write("Flag", QVariant());
  EXPECT_FALSE(item->flag);
  Write("Count", QVariant());
  EXPECT_EQ(item->count, 0u);
  // A cleared date leaves the date as it was.
  Write("Date", QVariant());
  EXPECT_EQ(item->date,
            (std::chrono::year_month_day{std::chrono::year(2008), std::chrono::month(1), std::chrono::day(15)}));
}

TEST_F(PlainRows, RowsUnderOneParentStandInCallOrder) {
  auto item = AddSample("S1");
  Select(item);
  // Only direct children are compared, so the units rows under Breadth, Strength and the others do
  // not appear in this list.
  const std::vector<std::string> captions = ChildCaptions(Inspected().SecondCategory());
  EXPECT_EQ(captions, (std::vector<std::string>{"Label", "Memo", "Choice", "Option", "Flag", "Date", "Link", "Count",
                                                "Number", "Breadth", "Strength", "Strength in MPa",
                                                "Read-only strength", "Angle", "Fixed", "No setter"}));
  EXPECT_EQ(Inspected().rows[0]->ImageIndex(), 1);
  EXPECT_EQ(Inspected().rows[1]->ImageIndex(), 3);
  EXPECT_EQ(Inspected().rows[2]->ImageIndex(), 9);
  EXPECT_EQ(Inspected().rows[3]->ImageIndex(), 6);
  EXPECT_EQ(Inspected().rows[4]->ImageIndex(), 5);
  EXPECT_EQ(Inspected().rows[5]->ImageIndex(), 10);
  EXPECT_EQ(Inspected().rows[6]->ImageIndex(), 12);
  EXPECT_EQ(Inspected().rows[7]->ImageIndex(), 7);
}

// ---- quantity rows ----

class QuantityRows : public GridFixture {};

TEST_F(QuantityRows, ChoosingAUnitRedisplaysTheValueWithoutWritingTheItem) {
  auto item = AddSample("S1");
  Select(item);
  // Selecting may already have been recorded; emptying the list makes the count below speak for
  // the unit choice alone.
  changed.clear();
  ChooseUnit("Breadth", "mm");
  EXPECT_EQ(Shown("Breadth"), "1234.56 mm");
  EXPECT_DOUBLE_EQ(item->breadth.SIValue(), 1.23456);
  // Announced as after every write, although the item is unchanged.
  EXPECT_EQ(changed.size(), 1u);
  // The edit role gives the bare number in the chosen unit, 1.23456 m * 1000 = 1234.56, so an
  // editor opens with the figure that the cell shows.
  EXPECT_DOUBLE_EQ(ValueIndex("Breadth").data(Qt::EditRole).toDouble(), 1234.56);
}

TEST_F(QuantityRows, AnEnteredNumberIsReadInTheChosenUnit) {
  auto item = AddSample("S1");
  Select(item);
  ChooseUnit("Breadth", "mm");
  // Entered numbers are converted to SI before they are stored: 2000 mm becomes 2.0 here, and 10
  // ft below becomes 10 * 0.3048 = 3.048.
  Write("Breadth", 2000.0);
  EXPECT_DOUBLE_EQ(item->breadth.SIValue(), 2.0);
  EXPECT_EQ(Shown("Breadth"), "2000 mm");
  ChooseUnit("Breadth", "ft");
  Write("Breadth", 10.0);
  EXPECT_DOUBLE_EQ(item->breadth.SIValue(), 3.048);
  // A cleared quantity stores zero whatever unit is chosen; feet are still chosen here.
  Write("Breadth", QVariant());
  EXPECT_EQ(item->breadth.SIValue(), 0.0);
}

TEST_F(QuantityRows, InitialUnitIsPerRowAndChoicesStayPerRow) {
  auto item = AddSample("S1");
  Select(item);
  // Two rows show the same stored 150000 Pa, each in its own starting unit: 150 kPa and 0.15 MPa.
  EXPECT_EQ(Shown("Strength"), "150 kPa");
  EXPECT_EQ(Shown("Strength in MPa"), "0.15 MPa");
  ChooseUnit("Strength", "Pa");
  EXPECT_EQ(Shown("Strength"), "150000 Pa");
  EXPECT_EQ(Shown("Strength in MPa"), "0.15 MPa");
  // The number is read in this row's MPa although the other row now stands at Pa, so 0.2 is stored
  // as 200000.
  Write("Strength in MPa", 0.2);
  EXPECT_DOUBLE_EQ(item->strength.SIValue(), 200000.0);
}

TEST_F(QuantityRows, RefusedValueIsReportedAndTheOldValueStays) {
  auto item = AddSample("S1");
  Select(item);
  changed.clear();
  Write("Strength", -5.0);
  EXPECT_DOUBLE_EQ(item->strength.SIValue(), 150000.0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The strength must not be negative");
  EXPECT_EQ(messages[0].severity, Message::error);
  // A refused write is not announced as a change, unlike a unit choice, which is announced
  // although the item stays the same.
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(Shown("Strength"), "150 kPa");
}

TEST_F(QuantityRows, ReadOnlyQuantityKeepsAnEditableUnitsRow) {
  auto item = AddSample("S1");
  Select(item);
  GridRow* row = Find("Read-only strength");
  PropertyGridModel& model = *grid->Model();
  // Column 1 is the value cell. Read-only applies to the quantity's own value and is not passed
  // down to its units row, so the reader can still pick another unit.
  EXPECT_FALSE(model.flags(model.IndexOf(row, 1)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model.flags(model.IndexOf(row->Child(0), 1)) & Qt::ItemIsEditable);
  changed.clear();
  ChooseUnit("Read-only strength", "MPa");
  EXPECT_EQ(Shown("Read-only strength"), "0.15 MPa");
  EXPECT_EQ(changed.size(), 1u);
}

TEST_F(QuantityRows, UnitsRowListsTheNamesInByteOrderAndStartsCollapsed) {
  auto item = AddSample("S1");
  Select(item);
  auto* angle_units = static_cast<EditorRow*>(Find("Angle")->Child(0));
  // In UTF-8 the degree sign starts with byte 0xC2, above every ASCII letter, so it sorts after
  // "radians". The starting choice is the second entry, so it is not simply the head of the list.
  EXPECT_EQ(angle_units->Items(), (QStringList{"radians", "°"}));
  EXPECT_EQ(grid->RowValue(angle_units).toString(), "°");
  EXPECT_EQ(angle_units->Caption(), Core(1698));
  EXPECT_EQ(angle_units->ImageIndex(), 17);
  EXPECT_FALSE(Find("Angle")->Expanded());
  EXPECT_EQ(static_cast<EditorRow*>(Find("Breadth")->Child(0))->Items().size(), 9);
}

TEST_F(QuantityRows, AngleRowConvertsByTheUnitName) {
  auto item = AddSample("S1");
  Select(item);
  EXPECT_EQ(Shown("Angle"), "30 °");
  ChooseUnit("Angle", "radians");
  // 30 degrees are pi / 6 = 0.5236 radians, rounded to two decimals for display.
  EXPECT_EQ(Shown("Angle"), "0.52 radians");
  // In radians the number is stored as typed: 90 stays 90 and is not wrapped into one turn. The
  // same 90 entered in degrees below is stored as pi / 2.
  Write("Angle", 90.0);
  EXPECT_DOUBLE_EQ(item->angle.Radians(), 90.0);
  ChooseUnit("Angle", "°");
  Write("Angle", 90.0);
  EXPECT_DOUBLE_EQ(item->angle.Radians(), M_PI / 2.0);
  Write("Angle", QVariant());
  EXPECT_EQ(item->angle.Radians(), 0.0);
}

TEST_F(QuantityRows, RowWithoutUnitsRowWorksInTheSIDefault) {
  Length stored = 2.5 * SIUnits::m;
  TMfVerticalGrid* frame = grid.get();
  // The row's callbacks hold references to the selector, the getter, the setter and the stored
  // value, so the row may be read or written only while this test body runs.
  const LengthSelector selector;
  std::function<Length()> getter = [&] { return stored; };
  std::function<void(const Length&)> setter = [&](const Length& l) { stored = l; };
  EditorRow* bare = frame->CreateQuantityRow<Length>(
      nullptr, "Bare", 14, [frame](GridRow* r) { return Inspector::RowUnitText(*frame, r); },
      [&, frame](GridRow* r) { return Inspector::GetRowValue<Length>(*frame, r, selector, getter); },
      [&, frame](GridRow* r, const QVariant& v) { Inspector::SetRowValue<Length>(*frame, r, v, selector, setter); });
  // With no units row there is no unit text to add and no choice to convert by, so the value is
  // shown and written as its plain SI number.
  EXPECT_EQ(frame->Model()->IndexOf(bare, 1).data().toString(), "2.5");
  frame->Model()->setData(frame->Model()->IndexOf(bare, 1), 3.0);
  EXPECT_DOUBLE_EQ(stored.SIValue(), 3.0);
}

// ---- editors ----

class Editors : public GridFixture {
 protected:
  void SetUp() override {
    // The base SetUp comes first because the lines below already use the grid and the document it
    // prepares.
    GridFixture::SetUp();
    item = AddSample("S1");
    grid->resize(600, 900);
    grid->show();
    Select(item);
    // Quantity rows start collapsed. Their units rows must be expanded before an editor can be
    // opened in them.
    grid->ExpandAllActionExecute();
    changed.clear();
  }

  // Gives null when the cell opens no editor, and also when the editor neither is nor contains a
  // W. Callers check the result before using it.
  template <class W>
  W* Open(const std::string& caption) {
    const QModelIndex index = ValueIndex(caption);
    // The editor opens as the row becomes current.
    grid->GridControl()->setCurrentIndex(index);
    // Making a row current opens its editor only when the current row changes. When the row is
    // current already, as on a second edit of the same cell, the editor has to be asked for.
    if (!grid->GridControl()->indexWidget(index)) grid->GridControl()->edit(index);
    QWidget* editor = grid->GridControl()->indexWidget(index);
    if (!editor) return nullptr;
    // Some editors are the wanted widget itself, others are a container around it, such as the
    // date editor with its extra button.
    if (auto* found = qobject_cast<W*>(editor)) return found;
    return editor->findChild<W*>();
  }

  void Commit(const std::string& caption) {
    QWidget* editor = grid->GridControl()->indexWidget(ValueIndex(caption));
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and its later checks may fail as well.
    ASSERT_TRUE(editor);
    auto* delegate = qobject_cast<GridItemDelegate*>(grid->GridControl()->itemDelegate());
    // Sends the signals the view listens to, so no key press or focus change is needed. The commit
    // goes first because closing lets the view drop the editor that holds the value.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor);
  }

  // Types the text into the cell's own editor, over what it holds, and ends the edit with Enter, as a
  // person does.
  void Type(const std::string& caption, const QString& text) {
    auto* line = Open<QLineEdit>(caption);
    ASSERT_TRUE(line) << caption;
    line->selectAll();
    // Deleting is a step of its own because keyClicks sends nothing for an empty text; without it
    // an emptied cell could not be tested.
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
    // The view commits and closes the editor once the key has been handled; a refill asked for by the
    // write follows after that.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  std::shared_ptr<Sample> item;
};

// Collects what Qt writes to its warning channel while it lives.
class QtWarnings {
 public:
  QtWarnings() {
    // The list is static because a Qt message handler is a plain function pointer and its lambda
    // can capture nothing. It outlives each object, so it is emptied here, and two collectors must
    // not live at the same time.
    received().clear();
    previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
      // Debug and info texts are dropped; nothing is passed on to the previous handler until the
      // destructor puts it back.
      if (type == QtWarningMsg || type == QtCriticalMsg) received().push_back(text.toStdString());
    });
  }
  ~QtWarnings() { qInstallMessageHandler(previous_); }
  static std::vector<std::string>& received() {
    static std::vector<std::string> texts;
    return texts;
  }

 private:
  QtMessageHandler previous_;
};

TEST_F(Editors, TextAndMemo) {
  auto* line = Open<QLineEdit>("Label");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->text(), "first");
  line->selectAll();
  QTest::keyClicks(line, "typed");
  Commit("Label");
  EXPECT_EQ(item->label, "typed");
  EXPECT_EQ(changed.size(), 1u);

  auto* memo = Open<QPlainTextEdit>("Memo");
  ASSERT_TRUE(memo);
  memo->setPlainText("one\ntwo\nthree");
  Commit("Memo");
  EXPECT_EQ(item->memo, "one\ntwo\nthree");
}

TEST_F(Editors, OpeningAndLeavingWritesNothing) {
  ASSERT_TRUE(Open<QLineEdit>("Label"));
  Commit("Label");
  // The commit signal is still sent, so an unchanged value has to be noticed on the way to the
  // item: neither the setter runs nor a change is announced.
  EXPECT_EQ(item->label_writes, 0);
  EXPECT_TRUE(changed.empty());
}

TEST_F(Editors, CalculatorAcceptsTheFullNumberAndAClearedCell) {
  auto* line = Open<QLineEdit>("Breadth");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->text(), "1.23456");
  line->selectAll();
  QTest::keyClicks(line, "4.75");
  Commit("Breadth");
  EXPECT_DOUBLE_EQ(item->breadth.SIValue(), 4.75);
  line = Open<QLineEdit>("Number");
  ASSERT_TRUE(line);
  line->selectAll();
  QTest::keyClick(line, Qt::Key_Delete);
  Commit("Number");
  EXPECT_EQ(item->number, 0.0);
}

TEST_F(Editors, TypedNumbersArePlainNumbersAndAnythingElseIsRefusedByName) {
  struct Case {
    QString typed;
    std::optional<double> stored;  // none: refused, the breadth stays 2 m
  };
  // Blanks around a number are dropped, but a comma or an inner blank is refused, not guessed to
  // be a decimal or thousands mark. inf, nan and 0x10 are refused although C's strtod would read
  // them, and 1e999 is too large for a double.
  const Case cases[] = {
      {"4.75", 4.75}, {" 0.5 ", 0.5}, {"-1.25", -1.25}, {"+3", 3.0},   {".5", 0.5},   {"1e1", 10.0},
      {"", 0.0},  // an emptied cell writes zero
      {"1,5", {}},    {"1,500", {}},  {"1.500,5", {}},  {"1 500", {}}, {"1.5.2", {}}, {"abc", {}},
      {"-", {}},      {"1e", {}},     {"inf", {}},      {"nan", {}},   {"0x10", {}},  {"1e999", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    item->breadth = 2.0 * SIUnits::m;
    // The breadth was set directly on the item, so the grid must read it again before the editor
    // opens. No accepted case stores 2, so a 2 afterwards means that nothing was written.
    grid->RefreshValues();
    messages.clear();
    Type("Breadth", c.typed);
    if (c.stored) {
      EXPECT_DOUBLE_EQ(item->breadth.SIValue(), *c.stored);
      EXPECT_TRUE(messages.empty());
    } else {
      EXPECT_DOUBLE_EQ(item->breadth.SIValue(), 2.0);
      // Exactly one message: Enter followed by the closing of the editor must not report the same
      // text twice.
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].severity, Message::error);
      // Position 0 means that the message begins with the trimmed text in quotes; what follows is
      // left open.
      EXPECT_EQ(messages[0].text.find("'" + c.typed.trimmed().toStdString() + "' is not a number"), 0u)
          << messages[0].text;
      EXPECT_EQ(Shown("Breadth"), "2 m");
    }
  }
}

TEST_F(Editors, TheNumberEditorShowsARefusedTextWhileItIsTyped) {
  auto* line = Open<QLineEdit>("Breadth");
  ASSERT_TRUE(line);
  const QColor normal = line->palette().color(QPalette::Text);
  line->selectAll();
  QTest::keyClicks(line, "1,5");
  // Nothing typed is dropped or changed behind the person's back.
  EXPECT_EQ(line->text(), "1,5");
  EXPECT_NE(line->palette().color(QPalette::Text), normal);
  EXPECT_NE(line->toolTip().indexOf("is not a number"), -1);
  // Two backspaces turn "1,5" into "1", a number again, and both the colour and the tooltip go
  // back without a commit.
  QTest::keyClick(line, Qt::Key_Backspace);
  QTest::keyClick(line, Qt::Key_Backspace);
  EXPECT_EQ(line->palette().color(QPalette::Text), normal);
  EXPECT_TRUE(line->toolTip().isEmpty());
}

TEST_F(Editors, EditsCloseOnlyTheirOwnEditorsAndLand) {
  TMfVerticalGrid* frame = grid.get();
  Sample* s = item.get();
  // A row whose write makes the grid build its rows again, as some items ask.
  frame->CreateTextRow(
      Inspected().SecondCategory(), "Refills", 1, [s](GridRow*) { return QString::fromStdString(s->label); },
      [frame, s](GridRow*, const QVariant& v) {
        s->SetLabel(v.toString().toStdString());
        // Asked for from inside the row's own write. The refill comes only after the editor has
        // closed, and it brings back the inspector's rows but not this hand-made one.
        frame->RebuildInspector();
      });
  // Qt only prints a warning when a view is told to commit or close an editor it does not own, so
  // collecting warnings is how a doubled close becomes a failure.
  QtWarnings warnings;
  // Enter, and the focus leaves the editor before the program is idle again (a pane shown, a dock
  // laid out afresh): the edit lands once and the editor is closed once.
  grid->activateWindow();
  // Focus moves only within an active window; without the wait the editor might never gain the
  // focus it is meant to lose below.
  ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
  auto* breadth = Open<QLineEdit>("Breadth");
  ASSERT_TRUE(breadth);
  breadth->setFocus();
  breadth->selectAll();
  QTest::keyClicks(breadth, "4.25");
  QTest::keyClick(breadth, Qt::Key_Return);
  grid->GridControl()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(item->breadth.SIValue(), 4.25);
  EXPECT_FALSE(grid->GridControl()->indexWidget(ValueIndex("Breadth")));
  Type("Breadth", "4.5");
  Type("Breadth", "1,5");  // refused
  Type("Number", "");      // emptied
  Type("Label", "plain");
  Type("Refills", "again");
  // The grid has been filled afresh; its rows take edits as before.
  ASSERT_FALSE(Find("Refills"));
  Type("Label", "after");
  // Leaving a typed cell for another row commits it too.
  auto* line = Open<QLineEdit>("Breadth");
  ASSERT_TRUE(line);
  line->selectAll();
  QTest::keyClicks(line, "6");
  // Opening another row's editor makes that row current, which has to commit the 6 typed in
  // Breadth although no Enter was pressed.
  Open<QLineEdit>("Label");
  QCoreApplication::processEvents();
  // A unit picked from the drop-down of the quantity's units row.
  const std::string units_caption = Find("Breadth")->Child(0)->Caption();
  auto* units = Open<QComboBox>(units_caption);
  ASSERT_TRUE(units);
  const int mm = units->findText("mm");
  // Finding mm also shows that the lookup by caption reached the units row of a length.
  ASSERT_GE(mm, 0);
  units->setCurrentIndex(mm);
  // Qt emits activated only when a person picks an entry, not for setCurrentIndex, so the test
  // emits it to set off the commit.
  emit units->activated(mm);
  QCoreApplication::processEvents();
  EXPECT_EQ(Shown("Breadth"), "6000 mm");
  // The text after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(warnings.received().empty()) << warnings.received().front();
  EXPECT_DOUBLE_EQ(item->breadth.SIValue(), 6.0);
  EXPECT_EQ(item->number, 0.0);
  EXPECT_EQ(item->label, "after");
}

TEST_F(Editors, ChoiceOffersTheFixedListAndCommitsWhenPicked) {
  auto* combo = Open<QComboBox>("Choice");
  ASSERT_TRUE(combo);
  EXPECT_FALSE(combo->isEditable());
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentText(), "B");
  combo->setCurrentIndex(2);
  // There is no Commit call: the pick alone must write the item, and exactly once.
  emit combo->activated(2);
  EXPECT_EQ(item->choice, "C");
  EXPECT_EQ(changed.size(), 1u);
}

TEST_F(Editors, OptionsStandSideBySideAndCommitWhenClicked) {
  auto* radio = Open<QRadioButton>("Option");
  ASSERT_TRUE(radio);
  const QList<QRadioButton*> buttons = radio->parentWidget()->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 3);
  EXPECT_TRUE(buttons[1]->isChecked());
  // The first and the third button share the same y, so the options stand in one line.
  EXPECT_EQ(buttons[0]->y(), buttons[2]->y());
  // Clicking writes at once, without Enter or a commit from the test.
  buttons[2]->click();
  EXPECT_EQ(item->option, "Three");
}

TEST_F(Editors, CheckBoxTogglesThroughItsCheckState) {
  PropertyGridModel& model = *grid->Model();
  EXPECT_TRUE(model.flags(ValueIndex("Flag")) & Qt::ItemIsUserCheckable);
  // A check box has no editor widget; the view toggles it by writing the check state role, so the
  // test writes that role to the model directly.
  model.setData(ValueIndex("Flag"), Qt::Checked, Qt::CheckStateRole);
  EXPECT_TRUE(item->flag);
  EXPECT_EQ(ValueIndex("Flag").data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(changed.size(), 1u);
}

TEST_F(Editors, DatePickedIsHandedToTheItem) {
  auto* date = Open<QDateEdit>("Date");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->date(), QDate(2008, 1, 15));
  EXPECT_TRUE(date->parentWidget()->findChild<QToolButton*>("TodayButton"));
  // 2008 is a leap year, so 29 February is a valid date and must arrive unchanged.
  date->setDate(QDate(2008, 2, 29));
  Commit("Date");
  EXPECT_EQ(item->date,
            (std::chrono::year_month_day{std::chrono::year(2008), std::chrono::month(2), std::chrono::day(29)}));
}

TEST_F(Editors, SpinHoldsWholeNumbersAndStepsByOne) {
  auto* spin = Open<QSpinBox>("Count");
  ASSERT_TRUE(spin);
  EXPECT_EQ(spin->value(), 3);
  EXPECT_EQ(spin->singleStep(), 1);
  // Stepping changes only the editor, from 3 to 4; the item follows when the edit is committed.
  spin->stepUp();
  Commit("Count");
  EXPECT_EQ(item->count, 4u);
}

TEST_F(Editors, ReadOnlyAndLinkRowsOpenNoEditor) {
  // Every editor is a QWidget, so a null result means that no editor opened at all, not merely one
  // of another type.
  EXPECT_FALSE(Open<QWidget>("Fixed"));
  EXPECT_FALSE(Open<QWidget>("Link"));
  EXPECT_TRUE(changed.empty());
}

}  // namespace
}  // namespace Morrowfell::Testing
