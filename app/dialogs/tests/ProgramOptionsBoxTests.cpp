/*
 * Drives the program options box through a scripted runner and checks what reaches the options
 * file. A step fills the form and closes it; on OK the values are stored and a change signal is
 * sent, which the fixture counts. To see what was really stored, a test resets the options in
 * memory and loads them from the file again. Further tests cover unit conversion, refused values
 * with their error label, and the choice of pages in the tree.
 */
#include "WizardTestApp.h"

#include <dialogs/ProgramOptionsBox.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeWidget>

namespace wizard_test {
namespace {

using Box = TMfProgramOptionsBox;

// Each test starts from factory options both in memory and in the file, so the expected starting
// values, such as a depth of 50 m, do not depend on the test that ran before.
class ProgramOptionsBoxTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    app->ResetUserOptions();
    app->SaveUserOptions();
    // Counts the announcements. The handler holds this, so the connection is kept in connections
    // and must be cut before the fixture goes away.
    connections.emplace_back(
        SignalManager::Instance().ConnectToProgramOptionsChanged([this](BaseApplicationSignalPtr) { ++announced; }));
  }
  void TearDown() override {
    ProgramOptionsBox::SetRunner({});
    app->ResetUserOptions();
    WizardTest::TearDown();
  }

  // Runs the box once; the step fills the form and closes it.
  int Execute(const std::function<void(Box&)>& step) {
    ProgramOptionsBox::SetRunner([&](Box& form) {
      // Without this, a step whose accept() is refused would return whatever result the form had
      // before. With it, a refused OK ends as a cancel, and Execute gives 2.
      form.setResult(QDialog::Rejected);
      step(form);
      return form.result();
    });
    ProgramOptionsBox box(*app, 0);
    return box.Execute();
  }

  // The options as the options file holds them.
  void Reread() {
    // The reset comes first so that a value missing from the file shows up as the factory value
    // and not as the one still in memory.
    app->ResetUserOptions();
    app->LoadUserOptions();
  }

  static std::string Shown(const Box& form, Box::Extent extent) {
    return form.ExtentEdit(extent)->text().toStdString() + " " + form.ExtentUnits(extent)->currentText().toStdString();
  }

  // The position is the button's id in its group. In an exclusive group, checking one button
  // unchecks the one before it.
  static void Choose(QButtonGroup* group, int position) { group->button(position)->setChecked(true); }

  int announced = 0;
};

TEST_F(ProgramOptionsBoxTest, TheDepthFollowsItsUnitTheOthersAreReadInTheirsAndResetShowsMetres) {
  EXPECT_EQ(Execute([](Box& form) {
              EXPECT_EQ(Shown(form, Box::MaxDepth), "50 m");
              form.ExtentUnits(Box::MaxDepth)->setCurrentText("cm");
              EXPECT_EQ(Shown(form, Box::MaxDepth), "5000 cm");
              // A foot is 0.3048 m, so 50 / 0.3048 gives 164.042 to six digits.
              form.ExtentUnits(Box::MaxDepth)->setCurrentText("ft");
              EXPECT_EQ(Shown(form, Box::MaxDepth), "164.042 ft");
              form.ExtentUnits(Box::MaxDepth)->setCurrentText("cm");
              EXPECT_EQ(Shown(form, Box::MaxDepth), "5000 cm");
              form.ExtentUnits(Box::MaxHeight)->setCurrentText("cm");  // 10 cm, not 1000 cm
              EXPECT_EQ(Shown(form, Box::MaxHeight), "10 cm");
              // The height keeps its number when the unit changes, so 250 is read as centimetres
              // and stored as 2.5 m.
              form.ExtentEdit(Box::MaxHeight)->setText("250");
              // The number is typed before the unit is chosen and still means feet: 100 x 0.3048 =
              // 30.48 m. A conversion on the change of unit would have altered the 100.
              form.ExtentEdit(Box::MaxWidth)->setText("100");
              form.ExtentUnits(Box::MaxWidth)->setCurrentText("ft");
              form.accept();
            }),
            1);
  Reread();
  auto [depth, height, width] = app->DrawingBoardExtents();
  EXPECT_DOUBLE_EQ(depth.Value(), 50.0);
  EXPECT_DOUBLE_EQ(height.Value(), 2.5);
  EXPECT_DOUBLE_EQ(width.Value(), 30.48);

  // After a change of unit, Reset shows the factory lengths in metres and OK stores them so.
  EXPECT_EQ(Execute([](Box& form) {
              // The box opens in metres, although the height was typed as 250 cm last time.
              EXPECT_EQ(Shown(form, Box::MaxHeight), "2.5 m");
              form.ExtentUnits(Box::MaxDepth)->setCurrentText("cm");
              form.ExtentUnits(Box::MaxHeight)->setCurrentText("cm");
              form.ResetButton()->click();
              EXPECT_EQ(Shown(form, Box::MaxDepth), "50 m");
              EXPECT_EQ(Shown(form, Box::MaxHeight), "10 m");
              EXPECT_EQ(form.MaxDepthUnitsTag(), 0);
              // The depth must convert from metres again: 50 x 100 = 5000. If the box still took
              // the unit before the reset to be centimetres, the number would stay at 50.
              form.ExtentUnits(Box::MaxDepth)->setCurrentText("cm");
              EXPECT_EQ(Shown(form, Box::MaxDepth), "5000 cm");
              form.accept();
            }),
            1);
  Reread();
  // Assigns to the three names bound above. The depth was accepted as 5000 cm and must come back
  // as 50 m.
  std::tie(depth, height, width) = app->DrawingBoardExtents();
  EXPECT_DOUBLE_EQ(depth.Value(), 50.0);
  EXPECT_DOUBLE_EQ(height.Value(), 10.0);
}

TEST_F(ProgramOptionsBoxTest, OkStoresEveryPageInTheOptionsFileAndAnnouncesIt) {
  // The values chosen here are meant to differ from the factory ones. A page that failed to store
  // its value would then show after Reread, which begins with a reset.
  EXPECT_EQ(Execute([](Box& form) {
              form.AutoHidePanelsCheckBox()->setChecked(false);
              form.ShowSplashScreenCheckBox()->setChecked(false);
              form.WriteProgramLogCheckBox()->setChecked(false);
              form.StartupViewBox()->setCurrentText("Results");
              form.VisualAppearanceBox()->setCurrentText("Black skin");
              Choose(form.OpenMessageBoardThresholdBox(), 4);
              form.InternalBrowserCheckBox()->setChecked(false);
              form.CreateDocumentOnStartupCheckBox()->setChecked(false);
              form.AutomaticBackupCheckBox()->setChecked(false);
              form.BackupExtensionBox()->setText(".old");
              Choose(form.ReportFormatBox(), 2);
              Choose(form.ReportOrientationBox(), 1);
              Choose(form.XSLTEngineBox(), 0);
              form.accept();
            }),
            1);
  EXPECT_EQ(announced, 1);
  Reread();
  EXPECT_FALSE(app->auto_hide_panels);
  EXPECT_FALSE(app->show_splash_screen);
  EXPECT_FALSE(app->write_program_log);
  // The view is stored as a number, and the caption Results stands for 5.
  EXPECT_EQ(app->startup_view, 5);
  EXPECT_EQ(app->visual_appearance, UserOptions::black_skin);
  EXPECT_EQ(app->open_message_board_threshold, 4u);
  EXPECT_FALSE(app->internal_browser);
  EXPECT_FALSE(app->create_document_on_startup);
  EXPECT_FALSE(UserOptions::auto_backup);
  EXPECT_EQ(UserOptions::backup_ext, ".old");
  EXPECT_EQ(app->report_format, 2);
  // The orientation is stored as a flag: button 1 is true and button 0 is false.
  EXPECT_TRUE(app->report_orientation);
  EXPECT_EQ(app->xslt_engine, 0);

  // The stored options are what the box shows next time; Cancel then stores and announces nothing.
  EXPECT_EQ(Execute([](Box& form) {
              EXPECT_EQ(form.StartupViewBox()->currentText(), "Results");
              EXPECT_EQ(form.OpenMessageBoardThresholdBox()->checkedId(), 4);
              EXPECT_EQ(form.ReportOrientationBox()->checkedId(), 1);
              EXPECT_EQ(form.BackupExtensionBox()->text(), ".old");
              EXPECT_FALSE(form.AutomaticBackupCheckBox()->isChecked());
              // Makes a real change before the cancel. Without it the checks after Reread would
              // hold even if Cancel stored the form.
              Choose(form.ReportOrientationBox(), 0);
              form.reject();
            }),
            2);
  EXPECT_EQ(announced, 1);
  Reread();
  EXPECT_TRUE(app->report_orientation);
}

TEST_F(ProgramOptionsBoxTest, ValuesThatCannotBeStoredAreRefusedInTheBox) {
  struct Case {
    std::function<void(Box&)> spoil;
    std::string reason;
  };
  // Covers a value that is too small, one that is too small only because of its unit, one that is
  // too large, an empty one and a backup extension that is refused. The height of 99 cm is 0.99 m,
  // just under the 100 cm accepted at the end of this test.
  const Case cases[] = {
      {[](Box& form) { form.ExtentEdit(Box::MaxDepth)->setText("0.5"); }, "Maximum depth must lie between"},
      {[](Box& form) {
         form.ExtentEdit(Box::MaxHeight)->setText("99");
         form.ExtentUnits(Box::MaxHeight)->setCurrentText("cm");
       },
       "Maximum height must lie between"},
      {[](Box& form) { form.ExtentEdit(Box::MaxWidth)->setText("20000"); }, "Maximum width must lie between"},
      {[](Box& form) { form.ExtentEdit(Box::MaxWidth)->setText(""); }, "Maximum width: '' is not a number"},
      {[](Box& form) { form.BackupExtensionBox()->setText(".b"); }, "Backup extension"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(Execute([&](Box& form) {
                // A valid change goes along with the bad value. It must not be stored either, so
                // one refused field holds back the whole form.
                form.ShowSplashScreenCheckBox()->setChecked(false);
                c.spoil(form);
                form.accept();
                EXPECT_EQ(form.result(), QDialog::Rejected);
                // isHidden() gives the label's own state. isVisible() would also be false whenever
                // the form around it is not on the screen.
                EXPECT_FALSE(form.ErrorLabel()->isHidden());
                EXPECT_NE(form.ErrorLabel()->text().toStdString().find(c.reason), std::string::npos)
                    << form.ErrorLabel()->text().toStdString();
              }),
              2);
    Reread();
    EXPECT_TRUE(app->show_splash_screen);
  }
  EXPECT_EQ(announced, 0);
  // The smallest and largest extents are stored.
  EXPECT_EQ(Execute([](Box& form) {
              form.ExtentEdit(Box::MaxDepth)->setText("100");
              form.ExtentUnits(Box::MaxHeight)->setCurrentText("cm");
              form.ExtentEdit(Box::MaxHeight)->setText("100");
              form.ExtentEdit(Box::MaxWidth)->setText("10000");
              form.accept();
            }),
            1);
}

// The refusal stays only while it is true: mending the value clears it before OK is pressed again, and
// mending one of two names the other.
TEST_F(ProgramOptionsBoxTest, TheRefusalGoesOnceTheValueIsMended) {
  // spoil makes the form refuse OK and mend puts the same field right, without pressing OK again.
  struct Case {
    const char* name;
    std::function<void(Box&)> spoil, mend;
  };
  // The height is mended by its unit alone: 20000 m is too large, but the number stays when the
  // unit changes, and 20000 cm is only 200 m.
  const Case cases[] = {
      {"depth typed", [](Box& form) { form.ExtentEdit(Box::MaxDepth)->setText("0.5"); },
       [](Box& form) { form.ExtentEdit(Box::MaxDepth)->setText("5"); }},
      {"height by its unit", [](Box& form) { form.ExtentEdit(Box::MaxHeight)->setText("20000"); },
       [](Box& form) { form.ExtentUnits(Box::MaxHeight)->setCurrentText("cm"); }},
      {"width emptied", [](Box& form) { form.ExtentEdit(Box::MaxWidth)->setText(""); },
       [](Box& form) { form.ExtentEdit(Box::MaxWidth)->setText("30"); }},
      {"backup extension", [](Box& form) { form.BackupExtensionBox()->setText(".b"); },
       [](Box& form) { form.BackupExtensionBox()->setText(".bak"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Execute([&](Box& form) {
      c.spoil(form);
      form.accept();
      // An ASSERT inside a lambda leaves only the lambda. The form then closes as cancelled and
      // the loop goes on with the next case.
      ASSERT_FALSE(form.ErrorLabel()->isHidden());
      c.mend(form);
      EXPECT_TRUE(form.ErrorLabel()->isHidden()) << form.ErrorLabel()->text().toStdString();
    });
  }
  Execute([](Box& form) {
    form.ExtentEdit(Box::MaxDepth)->setText("0");
    form.ExtentEdit(Box::MaxWidth)->setText("x");
    // With two bad values the label names the depth first. Once that is mended the check moves on
    // to the width, so the label changes its text and stays.
    form.accept();
    EXPECT_TRUE(form.ErrorLabel()->text().startsWith("Maximum depth")) << form.ErrorLabel()->text().toStdString();
    form.ExtentEdit(Box::MaxDepth)->setText("50");
    EXPECT_FALSE(form.ErrorLabel()->isHidden());
    EXPECT_TRUE(form.ErrorLabel()->text().startsWith("Maximum width")) << form.ErrorLabel()->text().toStdString();
    form.ExtentEdit(Box::MaxWidth)->setText("30");
    EXPECT_TRUE(form.ErrorLabel()->isHidden());
    // The same showing can now be accepted, so an earlier refusal leaves nothing behind that
    // blocks OK.
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
  });
}

TEST_F(ProgramOptionsBoxTest, TheTreeChoosesThePageOfItsCaption) {
  Execute([](Box& form) {
    QTreeWidget* tree = form.NavigationTree();
    EXPECT_EQ(form.PageControl()->count(), 10);
    EXPECT_EQ(form.PageControl()->currentIndex(), 0);
    // value(0) gives a null pointer when no node has the text, so a missing caption can be tested
    // for and does not fail inside the list.
    const auto find = [tree](const char* text) {
      return tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    };
    ASSERT_TRUE(find("Units"));
    EXPECT_TRUE(find("Units")->parent()->isExpanded());
    tree->setCurrentItem(find("Units"));
    EXPECT_EQ(form.PageCaption(form.PageControl()->currentIndex()), "Units");
    // This node has no page of its own, so choosing it must leave the page shown before.
    tree->setCurrentItem(tree->topLevelItem(tree->topLevelItemCount() - 1));  // the empty node
    EXPECT_EQ(form.PageCaption(form.PageControl()->currentIndex()), "Units");
    tree->setCurrentItem(find("Reset"));
    // Pages count from 0, so this is the last of the ten.
    EXPECT_EQ(form.PageControl()->currentIndex(), 9);
    form.reject();
  });
}

}  // namespace
}  // namespace wizard_test
