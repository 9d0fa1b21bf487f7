/*
 * Checks the program options dialog: first the mapping between list positions and desktop numbers,
 * then that choices are stored on OK alone. A runner stands in for showing the dialog, fills the
 * form and returns the result code, and it is removed after use because it is set on the class.
 */
#include "ShellFixture.h"

#include <dialogs/ProgramOptionsBox.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>

namespace shell_test {

TEST(ProgramOptionsBox, StartupViewsMapToDesktopsAndBack) {
  // Desktops 3 and 4 are left out, so position 3 gives desktop 5 and position 5 gives desktop 7.
  const int desktops[] = {0, 1, 2, 5, 6, 7};
  for (int index = 0; index < 6; ++index) {
    EXPECT_EQ(ProgramOptionsBox::IndexToStartupView(index), desktops[index]);
    EXPECT_EQ(ProgramOptionsBox::StartupViewToIndex(desktops[index]), index);
  }
  // Specify and Check are not offered: they show as Normal.
  EXPECT_EQ(ProgramOptionsBox::StartupViewToIndex(3), 1);
  EXPECT_EQ(ProgramOptionsBox::StartupViewToIndex(4), 1);
}

TEST_F(ShellTest, ProgramOptionsAreSavedOnOkOnly) {
  auto& ui = Start();
  const auto fill = [](TMfProgramOptionsBox& form) {
    form.StartupViewBox()->setCurrentIndex(3);                         // Results
    form.VisualAppearanceBox()->setCurrentIndex(7);                    // black skin
    form.OpenMessageBoardThresholdBox()->button(4)->setChecked(true);  // never
    form.ShowSplashScreenCheckBox()->setChecked(true);
  };
  ProgramOptionsBox::SetRunner([&](TMfProgramOptionsBox& form) {
    fill(form);
    return static_cast<int>(QDialog::Rejected);
  });
  ui.Action(CommandId::AppOptionsAction)->trigger();
  // Loads the stored options again, so a value written despite the cancel would show up here.
  app->LoadUserOptions();
  EXPECT_EQ(app->startup_view, 1);
  EXPECT_FALSE(app->show_splash_screen);

  ProgramOptionsBox::SetRunner([&](TMfProgramOptionsBox& form) {
    fill(form);
    return static_cast<int>(QDialog::Accepted);
  });
  ui.Action(CommandId::AppOptionsAction)->trigger();
  ProgramOptionsBox::SetRunner({});
  // Resets the values in memory before loading, so the ones checked below must come from storage.
  // Position 3 in the form comes back as desktop 5.
  app->ResetUserOptions();
  app->LoadUserOptions();
  EXPECT_EQ(app->startup_view, 5);
  EXPECT_EQ(app->visual_appearance, UserOptions::black_skin);
  EXPECT_EQ(app->open_message_board_threshold, 4u);
  EXPECT_TRUE(app->show_splash_screen);
  EXPECT_TRUE(messages.empty());
}

}  // namespace shell_test
