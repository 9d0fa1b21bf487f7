/*
 * Checks the error log's hold on std::clog and the application's registration of graphics, and
 * supplies the resource table that the linked libraries ask for. The log tests compare the
 * stream's buffer before and after, since ErrorLog redirects a stream shared by the whole process.
 * The graphics test registers first and then creates, because the factory finds a creator by the
 * item's class name.
 */
#include <shell/App.h>
#include <shell/ErrorLog.h>

#include <drawing/GraphicsFactory.h>
#include <graphics/BoreholeGraphic.h>
#include <graphics/UniformSurchargeGraphic.h>
#include <graphics/WaterTableGraphic.h>

#include <boreholes/Borehole.h>
#include <morrowfell/ClassName.h>
#include <pelmuir/GroundWaterTable.h>
#include <project/Party.h>
#include <surcharges/UniformSurcharges.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace Morrowfell;

TEST(ErrorLog, AppendsStartAndStopLinesAndGivesTheStandardLogItsBufferBack) {
  // The process number keeps runs at the same time from sharing a file, and the removal below
  // matters because the log appends.
  const auto file = std::filesystem::temp_directory_path() / ("corvale-log-" + std::to_string(::getpid()) + ".log");
  std::filesystem::remove(file);
  std::streambuf* original = std::clog.rdbuf();
  {
    ErrorLog log;
    ASSERT_TRUE(log.Open(file));
    std::clog << "a line for the log" << std::endl;
    // Close writes the stop line but does not end the redirection: the next line still reaches the
    // file. The old buffer returns when the object is destroyed at the end of the block.
    log.Close();
    std::clog << "after the stop line" << std::endl;
  }
  EXPECT_EQ(std::clog.rdbuf(), original);
  std::clog << "";  // safe: the buffer is the process's own again
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // A rule of 44 dashes, the start line, the test's line, the stop line and the late line make
  // five.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], std::string(44, '-'));
  EXPECT_EQ(lines[1].rfind("Corvale 1 started at: ", 0), 0u);
  EXPECT_EQ(lines[2], "a line for the log");
  EXPECT_EQ(lines[3].rfind("Corvale 1 stopped at: ", 0), 0u);
  EXPECT_EQ(lines[4], "after the stop line");
  std::filesystem::remove(file);
}

TEST(ErrorLog, AnUnopenableLogCostsOneLineAndLeavesTheStandardLogAlone) {
  std::streambuf* original = std::clog.rdbuf();
  std::ostringstream errors;
  ErrorLog log;
  // The folder does not exist, so opening fails. The complaint goes to the stream passed in, and
  // std::clog must keep its buffer.
  EXPECT_FALSE(log.Open("/nonexistent-folder/x/Corvale1.log", &errors));
  EXPECT_EQ(errors.str(), "Could not open the error log\n");
  EXPECT_EQ(std::clog.rdbuf(), original);
}

TEST(App, OneObjectForTheWholeRunAndAGraphicForEachDrawnKind) {
  const auto app = Corvale::App::Instance();
  EXPECT_EQ(app, Corvale::App::Instance());
  const auto keys = Corvale::App::GraphicKeys();
  // The count and three positions pin the list, so adding or moving a key means changing these
  // numbers too.
  ASSERT_EQ(keys.size(), 18u);
  EXPECT_EQ(keys.front(), "Morrowfell::OrdnanceDatum");
  EXPECT_EQ(keys[4], "Morrowfell::GroundWaterTable");
  EXPECT_EQ(keys.back(), "Morrowfell::CircularFooting");
  app->RegisterGraphics();
  auto& factory = GraphicsFactory::Instance();
  for (const auto& key : keys) EXPECT_TRUE(factory.IsRegistered(key)) << key;
  // A second registration keeps the first creator.
  EXPECT_FALSE(factory.Register(keys.front(), nullptr));

  auto table = std::make_shared<GroundWaterTable>("Water");
  auto graphic = std::dynamic_pointer_cast<WaterTableGraphic<GroundWaterTable>>(factory.Create(table));
  ASSERT_TRUE(graphic);
  EXPECT_EQ(graphic->Table(), table);
  auto highway = std::make_shared<HighwaySurcharge>("Road", "");
  auto custom = std::make_shared<CustomUniformSurcharge>("Load", "");
  EXPECT_TRUE(std::dynamic_pointer_cast<UniformSurchargeGraphic>(factory.Create(highway)));
  EXPECT_TRUE(std::dynamic_pointer_cast<UniformSurchargeGraphic>(factory.Create(custom)));
  // Kinds that are edited but not drawn have no graphic.
  EXPECT_FALSE(factory.Create(std::make_shared<Party>("Carl", "")));
  // The board's borehole strips get their graphic from the graphics library through the registry.
  auto borehole = std::make_shared<Borehole>("BH1", "");
  auto strip = std::dynamic_pointer_cast<BoreholeGraphic>(factory.CreateStripGraphic(borehole));
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->GetItem(), borehole);
  EXPECT_TRUE(strip->IsVisible());
  // A null item gives a null graphic and not an exception.
  EXPECT_FALSE(factory.CreateStripGraphic(nullptr));
}

}  // namespace

// The program's own resources, as the program defines them.
extern const Morrowfell::ResourceTable corvale1_resources;
namespace Morrowfell {
// Hands the table declared above to library code that calls this function by name.
const ResourceTable& ProgramResources() { return corvale1_resources; }
}  // namespace Morrowfell
