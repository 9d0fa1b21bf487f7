#include "ShellFixture.h"

#include <shell/AboutBox.h>
#include <shell/TMfSplashScreen.h>

#include <platform/ModuleVersionInfo.h>

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <cmath>

namespace shell_test {

namespace {
struct Seen {
  QString title, name, version, release, note, copyright, comments, sponsor;
  bool logo = false, sponsor_logo = false;
};
}  // namespace

TEST_F(ShellTest, AboutShowsTheVersionBlockAndTheProductsCredits) {
  auto& ui = Start();
  Seen seen;
  BaseAboutBox::SetRunner([&](QDialog& dialog) {
    auto text = [&](const char* name) { return dialog.findChild<QLabel*>(name)->text(); };
    seen = {dialog.windowTitle(), text("ProgramName"), text("Version"),  text("ServiceRelease"),
            text("SpecialBuild"), text("Copyright"),   text("Comments"), text("SponsorText")};
    seen.logo = !dialog.findChild<QLabel*>("ProgramLogo")->pixmap().isNull();
    seen.sponsor_logo = !dialog.findChild<QLabel*>("SponsorLogo")->pixmap().isNull();
    return 1;
  });
  ui.Action(CommandId::AppAboutAction)->trigger();
  BaseAboutBox::SetRunner({});
  EXPECT_EQ(seen.title, "About Corvale 1");
  EXPECT_EQ(seen.name, "Corvale 1");
  EXPECT_TRUE(seen.version.startsWith("Version 1.0.0.")) << seen.version.toStdString();
  EXPECT_EQ(seen.release, "Update 0");  // the patch number of 1.0.0
  EXPECT_TRUE(seen.note == "Beta" || seen.note.isEmpty()) << seen.note.toStdString();
  EXPECT_EQ(seen.copyright, "Copyright (C) Morrowfell. All rights reserved.");
  EXPECT_EQ(seen.comments, "Pad, strip and circular footings checked against limit states");
  EXPECT_EQ(seen.sponsor, "With thanks to the engineers who tried Corvale and told us what to mend.");
  EXPECT_TRUE(seen.logo);
  EXPECT_TRUE(seen.sponsor_logo);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ShellTest, OnlyACtrlClickOnTheLogoListsTheBuildTools) {
  Corvale::AboutBox box(app, 0);
  BaseAboutBox::SetRunner([&](QDialog&) {
    box.ProgramLogoMouseDown(Qt::NoModifier);
    EXPECT_EQ(box.Label("SponsorText")->text(),
              "With thanks to the engineers who tried Corvale and told us what to mend.");
    box.ProgramLogoMouseDown(Qt::ControlModifier);
    box.HelpButtonClick();  // topic 0: nothing
    return 0;
  });
  EXPECT_EQ(box.Execute(), 2);
  BaseAboutBox::SetRunner({});
  EXPECT_EQ(box.Label("SponsorText")->text(),
            "Built with:\na C++20 compiler and the Qt 6 toolkit\nUser-interface components 5.9, build 3\n"
            "Support library 1.34.1\nReport engine, build 47\n");
  EXPECT_TRUE(box.Label("SponsorLogo")->isHidden());
}

}  // namespace shell_test

namespace shell_test {

TEST_F(ShellTest, TheSplashBuildTextRisesAcrossThePicture) {
  TMfSplashScreen splash;
  auto* label = splash.BuildLabel();
  ASSERT_EQ(label->geometry(), QRect(0, 0, 400, 254));  // the whole picture
  // Pre-release builds name their special build; others show no label.
  const ApplicationModule program;
  const ModuleVersionInfo version(program);
  const auto fixed = version.GetFixedFileInfo();
  const bool pre_release = (fixed.file_flags & fixed.file_flags_mask & ModuleVersionInfo::pre_release) != 0;
  EXPECT_EQ(!label->isHidden(), pre_release && !version.SpecialBuild().empty());
  if (!label->isHidden()) {
    EXPECT_EQ(label->Caption().toStdString(), version.SpecialBuild());
  }

  label->SetCaption("Release Candidate");
  QImage image(label->size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  // The purple text's left part sits lower than its right part, by about tan 30 degrees.
  double sum_y[2] = {0, 0}, sum_x[2] = {0, 0};
  int count[2] = {0, 0};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 60 && c.blue() > 60 && c.green() < c.red() - 40) {
        const int half = x < image.width() / 2 ? 0 : 1;
        sum_x[half] += x;
        sum_y[half] += y;
        ++count[half];
      }
    }
  }
  ASSERT_GT(count[0], 20);
  ASSERT_GT(count[1], 20);
  const double slope = (sum_y[0] / count[0] - sum_y[1] / count[1]) / (sum_x[1] / count[1] - sum_x[0] / count[0]);
  EXPECT_NEAR(slope, std::tan(30.0 * 3.14159265358979 / 180.0), 0.15);
}

TEST_F(ShellTest, TheSplashHidesOnAClickAndLivesUntilTheProgramEnds) {
  auto& ui = Start();
  ui.ShowSplashScreen();
  QPointer<TMfSplashScreen> splash = ui.SplashScreen();
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(splash->Ticking());
  EXPECT_FALSE(splash->parent());
  QTest::mouseClick(splash, Qt::LeftButton);
  EXPECT_FALSE(splash->isVisible());
  EXPECT_FALSE(splash->Ticking());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(splash);
  // Its timer closes it as well, and it stays.
  splash->show();
  for (int tick = 0; tick < 30; ++tick) splash->TimerTimer();
  EXPECT_FALSE(splash->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(splash.data(), ui.SplashScreen());
}

}  // namespace shell_test
