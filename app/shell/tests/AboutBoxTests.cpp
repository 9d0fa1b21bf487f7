#include "ShellFixture.h"

#include <shell/AboutBox.h>

#include <QLabel>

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
  ui.Action("AppAboutAction")->trigger();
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
