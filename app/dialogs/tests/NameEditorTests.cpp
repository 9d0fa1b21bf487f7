/*
 * Runs the rename editor against a small document and checks the name it gives, the names it
 * refuses and how its box closes. The editor shows its box through a runner, which the fixture
 * replaces with a list of scripted steps, one for each showing, so a refusal and the second
 * showing can be played in one call. The last two tests leave the editor out and send window
 * events straight to the box.
 */
#include "WizardTestApp.h"

#include <dialogs/NameEditor.h>

#include <corvale/Document.h>
#include <engineering/ReferencePoints.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wizard_test {
namespace {

// The document holds A, B, A, C, and the item under test is the first A. The repeated name is
// deliberate: it lets a test see how the editor treats another item with the same name.
class NameEditorTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    document = std::make_shared<Corvale::Document>();
    for (const char* name : {"A", "B", "A", "C"}) {
      auto point = std::make_shared<ObservationPoint>("", "");
      point->Rename(name);
      document->AddItem(point);
    }
    item = document->Items().front();
  }
  void TearDown() override {
    // The runner refers to locals of Execute that are gone by now, so it must not outlive the
    // test.
    NameEditor::SetRunner({});
    WizardTest::TearDown();
  }

  // Runs the editor with one step per showing of the box; a showing past the last step cancels.
  int Execute(std::vector<std::function<void(TMfRenameBox&)>> steps) {
    std::size_t shown = 0;
    NameEditor::SetRunner([&](TMfRenameBox& form) {
      // Ends the loop of refusals if the editor shows the box more often than the test planned,
      // instead of reading past the steps. Such a showing is not counted in showings.
      if (shown == steps.size()) return int(QDialog::Rejected);
      // Set before the step runs, so a step that neither accepts nor rejects counts as a cancel,
      // whatever result the form held before.
      form.setResult(QDialog::Rejected);
      steps[shown++](form);
      return form.result();
    });
    NameEditor editor;
    const int result = editor.Execute(item, document);
    names_in_use = editor.NamesInUse();
    showings = shown;
    return result;
  }

  static std::function<void(TMfRenameBox&)> Type(const std::string& name) {
    return [name](TMfRenameBox& form) {
      form.NameEdit()->setText(QString::fromStdString(name));
      form.accept();
    };
  }

  std::shared_ptr<Corvale::Document> document;
  std::shared_ptr<Item> item;
  std::vector<std::string> names_in_use;
  std::size_t showings = 0;
};

TEST_F(NameEditorTest, TheBoxShowsTheNameAndTheOtherNamesInOrderLeavingOutEveryItemOfTheSameName) {
  const int result = Execute({[](TMfRenameBox& form) {
    EXPECT_EQ(form.NameLabel()->text().toStdString(), "&Rename 'A' as:");
    EXPECT_EQ(form.NewName(), "A");
    EXPECT_EQ(form.windowTitle().toStdString(), "Rename");
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    form.NameEdit()->setText("D");
    form.accept();
  }});
  EXPECT_EQ(result, 1);
  // The second A is missing as well as the renamed item itself. Only the first A becomes D in the
  // document.
  EXPECT_EQ(names_in_use, (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(Names(*document), (std::vector<std::string>{"D", "B", "A", "C"}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(NameEditorTest, ARefusedNameIsReportedAndTheBoxComesBackWithTheTypedText) {
  struct Case {
    std::string typed;
    std::string message;
  };
  // Blanks alone count as no name. The control character is spelled out as [U+0001] in the
  // message, since it could not be seen there.
  for (const Case& c : {Case{"", "An item must have a name"}, Case{"   ", "An item must have a name"},
                        Case{"B\x01", "The name 'B[U+0001]' holds the control character U+0001"},
                        Case{"B", "The name 'B' is already in use"}}) {
    SCOPED_TRACE(c.typed);
    messages.clear();
    const int result = Execute({Type(c.typed), [&](TMfRenameBox& form) {
                                  // The second showing keeps the refused text in the edit, while
                                  // the label still names the item A because nothing was renamed.
                                  EXPECT_EQ(form.NewName(), c.typed);
                                  EXPECT_EQ(form.NameLabel()->text().toStdString(), "&Rename 'A' as:");
                                  form.reject();
                                }});
    EXPECT_EQ(result, 2);
    EXPECT_EQ(showings, 2u);
    EXPECT_EQ(item->Name(), "A");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[0].severity, 2);
    EXPECT_FALSE(messages[0].flag);
  }
}

TEST_F(NameEditorTest, AfterARefusalACorrectedNameIsTakenAsTypedAndCancelChangesNothing) {
  // C belongs to the fourth item and is refused. With a blank on each side it is a different name,
  // and the blanks are kept, not trimmed.
  EXPECT_EQ(Execute({Type("C"), Type(" C ")}), 1);
  EXPECT_EQ(item->Name(), " C ");

  messages.clear();
  EXPECT_EQ(Execute({[](TMfRenameBox& form) {
              form.NameEdit()->setText("E");
              form.reject();
            }}),
            2);
  EXPECT_EQ(item->Name(), " C ");
  EXPECT_TRUE(messages.empty());
  // A missing item is an error of the caller, so it throws and does not come back as a cancel.
  EXPECT_THROW(NameEditor().Execute(nullptr, document), std::invalid_argument);
}

TEST_F(NameEditorTest, TheBoxClosesAsCancelledOnlyWhenItLosesAnActivationItHad) {
  TMfRenameBox form;
  form.show();
  QEvent deactivate(QEvent::WindowDeactivate);
  QEvent activate(QEvent::WindowActivate);
  // The box has not been active yet, so this first deactivation must leave it open.
  QCoreApplication::sendEvent(&form, &deactivate);
  EXPECT_TRUE(form.isVisible());
  QCoreApplication::sendEvent(&form, &activate);
  // Starts from Accepted so that the Rejected checked below can only come from the deactivation.
  form.setResult(QDialog::Accepted);
  QCoreApplication::sendEvent(&form, &deactivate);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

// The window system takes the activation from a box as it hides, while the box still counts as
// visible: OK must stay OK.
TEST_F(NameEditorTest, OKIsNotTurnedIntoCancelByTheDeactivationThatHidingBrings) {
  struct Box : TMfRenameBox {
    void setVisible(bool visible) override {
      // Sends the event before the base class hides the box, while isVisible() is still true. The
      // check on isVisible() keeps it to the hiding of a shown box.
      if (!visible && isVisible()) {
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(this, &deactivate);
      }
      TMfRenameBox::setVisible(visible);
    }
  } form;
  // Both rounds use the same form, so the second also shows that a box closed once can be shown,
  // activated and closed again.
  for (QPushButton* button : {form.OKButton(), form.CancelButton()}) {
    SCOPED_TRACE(button->text().toStdString());
    form.show();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &activate);
    button->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), button == form.OKButton() ? QDialog::Accepted : QDialog::Rejected);
  }
}

}  // namespace
}  // namespace wizard_test
