/*
 * Tests the editor that moves a project's origin and resets its site datum. A runner types into
 * the form's three rows, each a number with a unit, and Execute then applies them: the new origin
 * is subtracted from the position of every positioned item, and the third row becomes the datum.
 * The change is all or nothing, so a refused move, level or number must leave positions and datum
 * as they were. One test runs the form for real, without a runner.
 */
#include "WizardTestApp.h"

#include <dialogs/DatumEditor.h>

#include <corvale/Document.h>
#include <engineering/ReferencePoints.h>
#include <morrowfell/Units.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace wizard_test {
namespace {

using Length = SpaceItem::Length;

class DatumEditorTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    document = std::make_shared<Corvale::Document>();
    // A value other than zero, so the form can be seen to read it and a test can tell an untouched
    // datum from a cleared one.
    document->SetSiteDatum(Length(12.5));
  }
  void TearDown() override {
    DatumEditor::SetRunner({});
    WizardTest::TearDown();
  }

  // Adds an item that has a position. The order of these calls is the order in the document, which
  // the rollback test depends on.
  std::shared_ptr<ObservationPoint> Point(const std::string& name, double x, double y) {
    auto point = std::make_shared<ObservationPoint>(name, "");
    point->MoveTo(Length(x), Length(y));
    document->AddItem(point);
    return point;
  }

  // Builds a new editor on each call, so the form opens on the document's present datum. Returns 1
  // when the change was applied and 2 when it was cancelled or refused.
  int Execute(const std::function<void(TMfResetDatumBox&)>& step) {
    DatumEditor::SetRunner([&](TMfResetDatumBox& form) {
      step(form);
      return form.result();
    });
    DatumEditor editor(document, 0);
    return editor.Execute();
  }

  // An empty number still leaves the blank before the unit, as in " ft".
  static std::string Shown(const TMfResetDatumBox& form, int row) {
    return form.Number(row)->text().toStdString() + " " + form.Units(row)->currentText().toStdString();
  }

  std::shared_ptr<Corvale::Document> document;
};

TEST_F(DatumEditorTest, TheBoxOpensOnTheOriginAndTheCurrentDatum) {
  Execute([](TMfResetDatumBox& form) {
    EXPECT_EQ(Shown(form, TMfResetDatumBox::XRow), "0 m");
    EXPECT_EQ(Shown(form, TMfResetDatumBox::YRow), "0 m");
    EXPECT_EQ(Shown(form, TMfResetDatumBox::ZRow), "12.5 m");
    EXPECT_EQ(form.Tag(TMfResetDatumBox::XRow), 2);
    form.reject();
  });
}

// The length must survive a chain of units: 0.9144 m is 1 yd and then 36 in, and GetX still gives
// 0.9144 because it answers in metres. The tag follows the chosen unit, 2 for m and 0 for mm.
TEST_F(DatumEditorTest, ChangingAUnitShowsTheSameLengthInTheNewUnit) {
  Execute([](TMfResetDatumBox& form) {
    const int x = TMfResetDatumBox::XRow;
    form.Number(x)->setText("2");
    form.Units(x)->setCurrentText("mm");
    EXPECT_EQ(Shown(form, x), "2000 mm");
    EXPECT_EQ(form.Tag(x), 0);
    form.Units(x)->setCurrentText("m");
    EXPECT_EQ(Shown(form, x), "2 m");
    form.Number(x)->setText("0.9144");
    form.Units(x)->setCurrentText("yd");
    EXPECT_EQ(Shown(form, x), "1 yd");
    form.Units(x)->setCurrentText("in");
    EXPECT_EQ(Shown(form, x), "36 in");
    EXPECT_DOUBLE_EQ(form.GetX(), 0.9144);

    const int z = TMfResetDatumBox::ZRow;  // 12.5 m
    form.Units(z)->setCurrentText("cm");
    EXPECT_EQ(Shown(form, z), "1250 cm");

    const int y = TMfResetDatumBox::YRow;
    form.Number(y)->clear();
    form.Units(y)->setCurrentText("ft");
    EXPECT_EQ(Shown(form, y), " ft") << "an empty number stays empty";
    EXPECT_EQ(form.GetY(), 0.0) << "and counts as 0";
    form.reject();
  });
}

// The origin is subtracted: A goes from 12 to 12 - 10 = 2 and from 3 to 3 + 5 = 8, B from -4 to
// -14 and from 0.5 to 5.5. The level of 100 ft is 30.48 m. The design standard has no position and
// must be passed over without a message.
TEST_F(DatumEditorTest, OkShiftsEveryPositionedItemByTheNewOriginAndSetsTheLevel) {
  const auto a = Point("A", 12, 3);
  const auto b = Point("B", -4, 0.5);
  document->AddItem(BaseApplication::factory.at("EN 1997-1"));
  const int result = Execute([](TMfResetDatumBox& form) {
    form.Number(TMfResetDatumBox::XRow)->setText("10");
    // The unit is chosen before the number is typed, because changing it afterwards would convert
    // the number: -500 here means centimetres, or -5 m.
    form.Units(TMfResetDatumBox::YRow)->setCurrentText("cm");
    form.Number(TMfResetDatumBox::YRow)->setText("-500");
    form.Units(TMfResetDatumBox::ZRow)->setCurrentText("ft");
    form.Number(TMfResetDatumBox::ZRow)->setText("100");
    form.OKButton()->click();
  });
  EXPECT_EQ(result, 1);
  EXPECT_DOUBLE_EQ(a->GetX().As(SIUnits::m), 2.0);
  EXPECT_DOUBLE_EQ(a->GetY().As(SIUnits::m), 8.0);
  EXPECT_DOUBLE_EQ(b->GetX().As(SIUnits::m), -14.0);
  EXPECT_DOUBLE_EQ(b->GetY().As(SIUnits::m), 5.5);
  EXPECT_DOUBLE_EQ(document->SiteDatum().As(SIUnits::m), 30.48);
  EXPECT_TRUE(messages.empty());
}

// The Z row is left as it opened, at 12.5 m, while the items still move.
TEST_F(DatumEditorTest, AnUnchangedLevelLeavesTheDatum) {
  const auto a = Point("A", 12, 3);
  const int result = Execute([](TMfResetDatumBox& form) {
    form.Number(TMfResetDatumBox::XRow)->setText("10");
    form.Number(TMfResetDatumBox::YRow)->setText("-5");
    form.accept();
  });
  EXPECT_EQ(result, 1);
  EXPECT_DOUBLE_EQ(a->GetX().As(SIUnits::m), 2.0);
  EXPECT_DOUBLE_EQ(a->GetY().As(SIUnits::m), 8.0);
  EXPECT_DOUBLE_EQ(document->SiteDatum().As(SIUnits::m), 12.5);
}

TEST_F(DatumEditorTest, TheCloseBoxOfTheShownFormCancels) {
  const auto a = Point("A", 12, 3);
  DatumEditor editor(document, 0);
  // With no runner set, Execute shows the form and waits. The zero timer fires once events are
  // being handled, so it has to be started before Execute.
  QTimer::singleShot(0, &editor.Form(), [&editor] {
    editor.Form().Number(TMfResetDatumBox::XRow)->setText("10");
    editor.Form().close();
  });
  EXPECT_EQ(editor.Execute(), 2);
  EXPECT_DOUBLE_EQ(a->GetX().As(SIUnits::m), 12.0);
}

// Two rows are changed before the cancel, so both a position and the datum could show a leak.
TEST_F(DatumEditorTest, CancelMovesNothing) {
  const auto a = Point("A", 12, 3);
  const int result = Execute([](TMfResetDatumBox& form) {
    form.Number(TMfResetDatumBox::XRow)->setText("10");
    form.Number(TMfResetDatumBox::ZRow)->setText("3");
    form.CancelButton()->click();
  });
  EXPECT_EQ(result, 2);
  EXPECT_DOUBLE_EQ(a->GetX().As(SIUnits::m), 12.0);
  EXPECT_DOUBLE_EQ(document->SiteDatum().As(SIUnits::m), 12.5);
}

// Positions are limited to ±1000 m and the site datum to -1000 m .. 10 000 m.
TEST_F(DatumEditorTest, ARefusedResetPutsBackTheItemsAlreadyMovedAndKeepsTheDatum) {
  struct Case {
    const char* what;
    const char* x;
    const char* z;
  };
  // With x = 5, A moves to -5 but B would reach -1004, so A has to be put back. With x = 1, B
  // lands on exactly -1000, which is still allowed, so both moves succeed and only the level of
  // -2000 fails. The last case fails on reading the number.
  const Case cases[] = {
      {"the second item cannot move", "5", "20"},
      {"the level is refused after every move", "1", "-2000"},
      {"a number that cannot be read", "1", "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh document, so one that is not restored properly cannot affect the
    // next.
    document = std::make_shared<Corvale::Document>();
    document->SetSiteDatum(Length(12.5));
    const auto a = Point("A", 0, 1);
    const auto b = Point("B", -999, 1);
    messages.clear();
    const int result = Execute([&](TMfResetDatumBox& form) {
      form.Number(TMfResetDatumBox::XRow)->setText(c.x);
      form.Number(TMfResetDatumBox::ZRow)->setText(c.z);
      form.accept();
    });
    EXPECT_EQ(result, 2);
    EXPECT_DOUBLE_EQ(a->GetX().As(SIUnits::m), 0.0);
    EXPECT_DOUBLE_EQ(b->GetX().As(SIUnits::m), -999.0);
    EXPECT_DOUBLE_EQ(a->GetY().As(SIUnits::m), 1.0);
    EXPECT_DOUBLE_EQ(document->SiteDatum().As(SIUnits::m), 12.5);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].severity, 2);
  }
  // The list is cleared on each pass, so this looks at the last case only: the message must name
  // the row that could not be read.
  EXPECT_NE(messages[0].text.find("Z (Level)"), std::string::npos) << messages[0].text;
}

TEST_F(DatumEditorTest, TypedNumbersArePlainNumbersAndAnythingElseIsRefusedByName) {
  struct Case {
    QString typed;
    double x;  // where the point at x = 12 m ends; 12 when refused or cancelled
    bool refused;
  };
  // The expected place is 12 less the typed number, so 2.5 with blanks around it gives 9.5 and 1e1
  // counts as 10. An empty field counts as 0 and is accepted. A comma is refused both as a
  // thousands separator and as a decimal sign.
  const Case cases[] = {
      {"10", 2.0, false},    {" 2.5 ", 9.5, false}, {"1e1", 2.0, false}, {"", 12.0, false},
      {"1,000", 12.0, true}, {"1,5", 12.0, true},   {"abc", 12.0, true}, {"-", 12.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    document = std::make_shared<Corvale::Document>();
    const auto a = Point("A", 12, 3);
    messages.clear();
    const int result = Execute([&](TMfResetDatumBox& form) {
      QLineEdit* number = form.Number(TMfResetDatumBox::XRow);
      // Clears the number the form opened with and then types key by key, as a user would, where
      // setText would bypass any filter on input.
      number->selectAll();
      QTest::keyClick(number, Qt::Key_Delete);
      QTest::keyClicks(number, c.typed);
      // The field must take every character as typed, so that a bad number is refused on OK and
      // not silently altered.
      EXPECT_EQ(number->text(), c.typed);
      form.OKButton()->click();
    });
    EXPECT_DOUBLE_EQ(a->GetX().As(SIUnits::m), c.x);
    if (c.refused) {
      EXPECT_EQ(result, 2);
      ASSERT_EQ(messages.size(), 1u);
      // Position 0 means that the message begins with this text, naming the row and quoting the
      // input.
      EXPECT_EQ(messages[0].text.find("X (Position): '" + c.typed.toStdString() + "' is not a number"), 0u)
          << messages[0].text;
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_TRUE(messages.empty());
    }
  }
}

// The runner only notes that it was called. Execute must throw before it gets that far.
TEST_F(DatumEditorTest, WithoutADocumentNothingIsShown) {
  bool shown = false;
  DatumEditor::SetRunner([&](TMfResetDatumBox&) {
    shown = true;
    return 1;
  });
  DatumEditor editor(nullptr, 0);
  EXPECT_THROW(editor.Execute(), std::invalid_argument);
  EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace wizard_test
