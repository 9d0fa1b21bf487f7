#include "TestSupport.h"

#include <morrowfell/SignalManager.h>
#include <morrowfell/Units.h>

#include <boost/signals2/connection.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace Morrowfell {
namespace {

using Testing::ReadAll;
using Testing::TemporaryFolder;
using Testing::TestApplication;
using Testing::WriteAll;
using Length = Quantity<0, 1, 0>;

class Options : public ::testing::Test {
 protected:
  void SetUp() override {
    BaseApplication::SetUserFolder(user.path());
    app = std::make_shared<TestApplication>();
  }
  void TearDown() override {
    app->ResetUserOptions();
    app.reset();
    BaseApplication::SetUserFolder({});
  }
  void ExpectFactoryValues() const {
    EXPECT_TRUE(app->auto_hide_panels);
    EXPECT_TRUE(app->show_splash_screen);
    EXPECT_TRUE(app->write_program_log);
    EXPECT_EQ(app->startup_view, 0);
    EXPECT_EQ(app->visual_appearance, BaseApplication::standard);
    EXPECT_EQ(app->open_message_board_threshold, 2u);
    EXPECT_TRUE(app->internal_browser);
    EXPECT_TRUE(app->create_document_on_startup);
    EXPECT_EQ(app->report_format, 0);
    EXPECT_FALSE(app->report_orientation);
    EXPECT_EQ(app->xslt_engine, 2);
    EXPECT_TRUE(BaseApplication::auto_backup);
    EXPECT_EQ(BaseApplication::backup_ext, ".bak");
    const auto [depth, height, width] = app->DrawingBoardExtents();
    EXPECT_EQ(depth, Length(50.0));
    EXPECT_EQ(height, Length(10.0));
    EXPECT_EQ(width, Length(30.0));
  }
  void ChangeEveryOption() {
    app->auto_hide_panels = false;
    app->show_splash_screen = false;
    app->write_program_log = false;
    app->startup_view = 7;
    app->SetVisualAppearance(BaseApplication::green_skin);
    app->open_message_board_threshold = 4;
    app->internal_browser = false;
    app->create_document_on_startup = false;
    app->report_format = 2;
    app->report_orientation = true;
    app->xslt_engine = 0;
    BaseApplication::auto_backup = false;
    BaseApplication::backup_ext = ".BK1";
    app->SetDrawingBoardExtents(Length(12.5, SIUnits::m), Length(250, SIUnits::cm), Length(0.1 + 0.2 + 99.7));
  }

  TemporaryFolder user;
  std::shared_ptr<TestApplication> app;
};

TEST_F(Options, WrittenAndReadBack) {
  ChangeEveryOption();
  app->SaveUserOptions();
  app->ResetUserOptions();
  ExpectFactoryValues();
  app->LoadUserOptions();
  EXPECT_FALSE(app->auto_hide_panels);
  EXPECT_FALSE(app->show_splash_screen);
  EXPECT_FALSE(app->write_program_log);
  EXPECT_EQ(app->startup_view, 7);
  EXPECT_EQ(app->visual_appearance, BaseApplication::green_skin);
  EXPECT_EQ(app->open_message_board_threshold, 4u);
  EXPECT_FALSE(app->internal_browser);
  EXPECT_FALSE(app->create_document_on_startup);
  EXPECT_EQ(app->report_format, 2);
  EXPECT_TRUE(app->report_orientation);
  EXPECT_EQ(app->xslt_engine, 0);
  EXPECT_FALSE(BaseApplication::auto_backup);
  EXPECT_EQ(BaseApplication::backup_ext, ".BK1");
  const auto [depth, height, width] = app->DrawingBoardExtents();
  EXPECT_EQ(depth, Length(12.5));
  EXPECT_EQ(height, Length(2.5));
  EXPECT_EQ(width, Length(0.1 + 0.2 + 99.7));  // exact round trip of the number
  EXPECT_EQ(height.GetUnits(), "m");

  const std::string text = ReadAll(user.path() / "Corvale1.cfg");
  EXPECT_NE(text.find("drawing_board_max_height=2.5\n"), std::string::npos) << text;
  EXPECT_NE(text.find("auto_backup=false\n"), std::string::npos) << text;
}

TEST_F(Options, AMissingEmptyOrGarbledFileGivesFactoryValues) {
  const auto file = user.path() / "Corvale1.cfg";
  const std::string garbled("\x89PNG\r\n\x1a\n\0\0=\xff\xfe", 14);
  for (const std::string& contents : {std::string(), std::string("\n\n"), garbled,
                                      std::string("auto_hide_panels\nshow_splash_screen=maybe\n=true\n")}) {
    ChangeEveryOption();
    std::filesystem::remove(file);
    app->LoadUserOptions();
    ExpectFactoryValues();
    ChangeEveryOption();
    WriteAll(file, contents);
    EXPECT_NO_THROW(app->LoadUserOptions());
    ExpectFactoryValues();
  }
}

TEST_F(Options, ABadLineKeepsOnlyThatOptionsFactoryValue) {
  WriteAll(user.path() / "Corvale1.cfg",
           "[Options]\n"
           "; a comment\n"
           "show_splash_screen=false\n"
           "visual_appearance=10\n"
           "startup_view=-1\n"
           "drawing_board_max_depth=0.5\n"
           "drawing_board_max_height=nan\n"
           "drawing_board_max_width = 40 \r\n"
           "backup_ext=../../x\n"
           "report_format=1x\n"
           "unknown_key=1\n"
           "open_message_board_threshold=4294967295\n");
  app->LoadUserOptions();
  EXPECT_FALSE(app->show_splash_screen);
  EXPECT_EQ(app->visual_appearance, BaseApplication::standard);
  EXPECT_EQ(app->startup_view, 0);
  EXPECT_EQ(app->report_format, 0);
  EXPECT_EQ(BaseApplication::backup_ext, ".bak");
  EXPECT_EQ(app->open_message_board_threshold, 4294967295u);
  const auto [depth, height, width] = app->DrawingBoardExtents();
  EXPECT_EQ(depth, Length(50.0));
  EXPECT_EQ(height, Length(10.0));
  EXPECT_EQ(width, Length(40.0));
  // Each refused value once, as the file has it; unknown keys pass quietly.
  EXPECT_EQ(app->RefusedUserOptions(),
            (std::vector<std::string>{"visual_appearance=10", "startup_view=-1", "drawing_board_max_depth=0.5",
                                      "drawing_board_max_height=nan", "backup_ext=../../x", "report_format=1x"}));
  EXPECT_EQ(app->RefusedUserOptionsText(),
            "These program options in '" + (user.path() / "Corvale1.cfg").string() +
                "' were refused and keep their factory values: visual_appearance=10, startup_view=-1, "
                "drawing_board_max_depth=0.5, drawing_board_max_height=nan, backup_ext=../../x, report_format=1x");
  // A good file reads with nothing refused.
  app->SaveUserOptions();
  app->LoadUserOptions();
  EXPECT_TRUE(app->RefusedUserOptions().empty());
  EXPECT_EQ(app->RefusedUserOptionsText(), "");
}

TEST_F(Options, AnUnreadableFileIsReportedWithFactoryValuesInPlace) {
  std::filesystem::create_directories(user.path() / "Corvale1.cfg");  // a folder where the file should be
  ChangeEveryOption();
  try {
    app->LoadUserOptions();
    FAIL() << "an unreadable options file went unnoticed";
  } catch (const Error& e) {
    const std::string text = e.what();
    EXPECT_EQ(
        text.rfind("The program options could not be read from '" + (user.path() / "Corvale1.cfg").string() + "': ", 0),
        0u)
        << text;
  }
  ExpectFactoryValues();
  EXPECT_THROW(app->SaveUserOptions(), Error);
}

// A FIFO would hold the start-up until someone wrote to it, and a link to an endless device would
// fill the memory: only a regular file is read, and only up to a size no options file reaches.
TEST_F(Options, OnlyARegularFileOfASaneSizeIsRead) {
  const auto file = user.path() / "Corvale1.cfg";
  const std::string prefix = "The program options could not be read from '" + file.string() + "': ";
  const std::string not_regular = "it is not a regular file, and the options are read only from a regular file";
  const std::string line = "show_splash_screen=false\n";
  const std::size_t limit = 1 << 20;
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string refusal;  // "" when read
  } const cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, not_regular},
      {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }, not_regular},
      {"a file one byte larger than 1 MB", [&] { WriteAll(file, line + std::string(limit - line.size(), '#') + "\n"); },
       "it is larger than 1 MB, the most an options file is read up to"},
      {"a file of 1 MB", [&] { WriteAll(file, line + std::string(limit - line.size() - 1, '#') + "\n"); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(file);
    c.make();
    ChangeEveryOption();
    std::string refusal;
    try {
      app->LoadUserOptions();
    } catch (const Error& e) {
      refusal = e.what();
    }
    if (c.refusal.empty()) {
      EXPECT_EQ(refusal, "");
      EXPECT_FALSE(app->show_splash_screen);
    } else {
      EXPECT_EQ(refusal, prefix + c.refusal);
      ExpectFactoryValues();
    }
  }
}

TEST_F(Options, ExtentsAreCheckedTogetherBeforeAnyIsStored) {
  struct Case {
    Length depth, height, width;
    const char* message;
  };
  const Case cases[] = {
      {Length(0.99), Length(10.0), Length(30.0),
       "Drawing extents must be >= 1 m and <= 10000 m. Value entered = 0.99 m"},
      {Length(20.0), Length(10001.0), Length(30.0),
       "Drawing extents must be >= 1 m and <= 10000 m. Value entered = 10001 m"},
      {Length(20.0), Length(10.0), Length(50, SIUnits::cm),
       "Drawing extents must be >= 1 m and <= 10000 m. Value entered = 50 cm"},
      {Length(20.0), Length(10.0), Length(std::nan("")), nullptr},
  };
  for (const auto& c : cases) {
    try {
      app->SetDrawingBoardExtents(c.depth, c.height, c.width);
      ADD_FAILURE() << "accepted an extent out of range";
    } catch (const OutOfRangeError& e) {
      if (c.message != nullptr) {
        EXPECT_STREQ(e.what(), c.message);
      }
    }
    const auto [depth, height, width] = app->DrawingBoardExtents();
    EXPECT_EQ(depth, Length(50.0));
  }
  app->SetDrawingBoardExtents(Length(1.0), Length(10000.0), Length(100, SIUnits::cm));
  EXPECT_EQ(std::get<2>(BaseApplication::DrawingBoardExtents(*app)), Length(1.0));
  EXPECT_EQ(std::get<2>(app->DrawingBoardExtents()).GetUnits(), "m");
}

TEST_F(Options, VisualAppearanceAndTheOptionsSignal) {
  EXPECT_THROW(app->SetVisualAppearance(static_cast<BaseApplication::VisualAppearanceType>(10)), InvalidArgument);
  EXPECT_EQ(app->visual_appearance, BaseApplication::standard);
  std::vector<const BaseApplication*> seen;
  boost::signals2::scoped_connection connection = SignalManager::Instance().ConnectToProgramOptionsChanged(
      [&](BaseApplicationSignalPtr application) { seen.push_back(application.get()); });
  app->SignalProgramOptionsChanged();
  EXPECT_EQ(seen, (std::vector<const BaseApplication*>{app.get()}));
}

// ---- folders

TEST(Folders, PersonalFoldersFollowTheXDGVariables) {
  BaseApplication::SetUserFolder({});
  TestApplication app;
  const std::filesystem::path config = std::getenv("XDG_CONFIG_HOME");
  const std::filesystem::path state = std::getenv("XDG_STATE_HOME");
  const std::filesystem::path data = std::getenv("XDG_DATA_HOME");
  EXPECT_EQ(app.ConfigFile(), config / "corvale" / "Corvale1.cfg");
  EXPECT_EQ(app.CommonAppDataPath(), state / "corvale");
  EXPECT_TRUE(std::filesystem::is_directory(state / "corvale"));
  EXPECT_EQ(std::filesystem::status(state / "corvale").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_EQ(app.MRUFile(), state / "corvale" / "Corvale1.mru");
  EXPECT_FALSE(app.HasMRUFile());
  EXPECT_EQ(app.LogFile(), state / "corvale" / "Corvale1.log");
  EXPECT_EQ(app.XMLReport(), state / "corvale" / "Reports" / "XMLReport.xml");
  EXPECT_EQ(app.UserReportsPath(), data / "corvale" / "reports");
  EXPECT_EQ(app.ProjectsPath(), std::filesystem::path(std::getenv("HOME")));
  EXPECT_EQ(app.Name(), "Corvale");

  // Shipped files: the person's own copy of a report file is found first.
  TemporaryFolder shipped;
  BaseApplication::SetDataFolder(shipped.path());
  EXPECT_EQ(app.MaterialsPath(), shipped.path() / "materials");
  EXPECT_EQ(app.ReportsPath(), shipped.path() / "reports");
  EXPECT_EQ(app.FindReportFile("Items.fr3"), shipped.path() / "reports" / "Items.fr3");
  std::filesystem::create_directories(app.UserReportsPath());
  WriteAll(app.UserReportsPath() / "Items.fr3", "mine");
  EXPECT_EQ(app.FindReportFile("Items.fr3"), data / "corvale" / "reports" / "Items.fr3");
  std::filesystem::remove(app.UserReportsPath() / "Items.fr3");
  BaseApplication::SetDataFolder({});
}

}  // namespace
}  // namespace Morrowfell
