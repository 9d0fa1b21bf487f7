#include "ShellFixture.h"

#include <shell/AboutBox.h>
#include <shell/TMfSplashScreen.h>

#include <services/VisualStyles.h>

#include <morrowfell/SignalManager.h>
#include <platform/ModuleVersionInfo.h>

#include <QDialog>
#include <QImage>
#include <QLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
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

// The Help button of the window's about box (topic 23) with no help installed: one error naming the
// missing page, as the Help command gives, and the box stays open.
TEST_F(ShellTest, TheAboutBoxsHelpTellsOfAMissingHelpFile) {
  BaseApplication::SetDataFolder(folder / "data");
  auto& ui = Start();
  messages.clear();  // the data folder has no welcome page: start-up warns of it
  bool still_open = false;
  BaseAboutBox::SetRunner([&](QDialog& dialog) {
    dialog.findChild<QPushButton*>("HelpButton")->click();
    still_open = dialog.result() == 0;
    return 1;
  });
  ui.Action(CommandId::AppAboutAction)->trigger();
  BaseAboutBox::SetRunner({});
  ui.Action(CommandId::HelpContentsAction)->trigger();
  BaseApplication::SetDataFolder({});
  EXPECT_TRUE(still_open);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].severity, Message::error);
  EXPECT_NE(messages[0].text.find((folder / "data" / "help" / "index.html").string()), std::string::npos)
      << messages[0].text;
  EXPECT_EQ(messages[0].text, messages[1].text);  // as the Help command tells it
  EXPECT_EQ(messages[1].severity, Message::error);
  EXPECT_TRUE(guard_reports.empty());
}

TEST_F(ShellTest, TheAboutBoxShowsTheMakersPictureBesideTheProgramsName) {
  Corvale::AboutBox box(app, 0);
  QLabel* vendor = box.Label("VendorImage");
  ASSERT_TRUE(vendor);
  ASSERT_FALSE(vendor->pixmap().isNull());
  box.Dialog().layout()->activate();
  // At the picture's own size, at the top, right of the program's name.
  EXPECT_EQ(vendor->size(), vendor->pixmap().deviceIndependentSize().toSize());
  const QLabel* name = box.Label("ProgramName");
  EXPECT_GE(vendor->x(), name->geometry().right());
  EXPECT_LT(vendor->geometry().bottom(), box.Dialog().findChild<QWidget*>("SponsorGroupBox")->y());
  EXPECT_FALSE(vendor->autoFillBackground());  // the box shows through round the picture
  // Something is drawn: not every pixel of the picture is see-through.
  const QImage picture = vendor->pixmap().toImage();
  bool drawn = false;
  for (int y = 0; y < picture.height() && !drawn; ++y) {
    for (int x = 0; x < picture.width() && !drawn; ++x) drawn = qAlpha(picture.pixel(x, y)) > 0;
  }
  EXPECT_TRUE(drawn);
}

// The box takes the styles given while it is open, and lets go of the signal when it closes.
TEST_F(ShellTest, TheAboutBoxFollowsTheVisualStyleWhileItIsOpen) {
  auto box = std::make_unique<Corvale::AboutBox>(app, 0);
  QDialog& dialog = box->Dialog();
  EXPECT_EQ(dialog.property(StyleProperty::look_and_feel_kind).toInt(), 3);  // Office 2003 ...
  EXPECT_EQ(dialog.property(StyleProperty::skin).toString(), "Office2007Blue");  // ... under the blue skin
  EXPECT_EQ(dialog.palette().color(QPalette::Window), PaletteFor(6).color(QPalette::Window));
  const struct { int style; const char* skin; bool native; } rows[] = {
      {7, "Office2007Black", false}, {4, "", true}, {0, "", false}, {12, "Office2007Blue", false}};
  BaseAboutBox::SetRunner([&](QDialog& shown) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.style);
      SignalManager::Instance().VisualAppearanceChanged(row.style);
      EXPECT_EQ(shown.property(StyleProperty::skin).toString(), row.skin);
      EXPECT_EQ(shown.property(StyleProperty::native_style).toBool(), row.native);
      EXPECT_EQ(shown.palette().color(QPalette::Window), PaletteFor(row.style).color(QPalette::Window));
      EXPECT_EQ(box->Label("SponsorText")->palette().color(QPalette::Window),
                PaletteFor(row.style).color(QPalette::Window));
    }
    return 1;
  });
  EXPECT_EQ(box->Execute(), 1);
  BaseAboutBox::SetRunner({});
  box.reset();
  SignalManager::Instance().VisualAppearanceChanged(7);  // reaches no box that is gone
  EXPECT_TRUE(messages.empty());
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

namespace shell_test {

TEST_F(ShellTest, TheSplashBarRunsFromPurpleToBlackInAnOfficeStatusBar) {
  TMfSplashScreen splash;
  splash.layout()->activate();
  QStatusBar* bar = splash.StatusBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->geometry(), QRect(0, 254, 400, 20));  // under the picture
  EXPECT_FALSE(bar->isSizeGripEnabled());
  EXPECT_EQ(bar->property(StyleProperty::paint_style).toInt(), 3);  // Office 2003
  QProgressBar* progress = splash.ProgressBar();
  EXPECT_TRUE(bar->isAncestorOf(progress));
  EXPECT_FALSE(progress->isTextVisible());

  // The colour at a fraction of the way along the inside of the bar's frame.
  auto colour_at = [&](int value, double along) {
    progress->setValue(value);
    const QImage image = progress->grab().toImage();
    const int inside = image.width() - 2;
    return image.pixelColor(1 + static_cast<int>(along * (inside - 1) + 0.5), image.height() / 2);
  };
  auto near = [](QColor seen, QColor expected) {
    return std::abs(seen.red() - expected.red()) <= 4 && std::abs(seen.green() - expected.green()) <= 4 &&
           std::abs(seen.blue() - expected.blue()) <= 4;
  };
  const QColor purple(128, 0, 128), black(0, 0, 0);
  EXPECT_TRUE(near(colour_at(3000, 0), purple)) << colour_at(3000, 0).name().toStdString();
  EXPECT_TRUE(near(colour_at(3000, 1), black)) << colour_at(3000, 1).name().toStdString();
  // Half way the bar has reached the colour half way between, and the rest is still empty.
  EXPECT_TRUE(near(colour_at(1500, 0.49), QColor(65, 0, 65))) << colour_at(1500, 0.49).name().toStdString();
  EXPECT_EQ(colour_at(1500, 0.75), progress->palette().color(QPalette::Base));
  EXPECT_EQ(colour_at(0, 0.0), progress->palette().color(QPalette::Base));
}

}  // namespace shell_test
