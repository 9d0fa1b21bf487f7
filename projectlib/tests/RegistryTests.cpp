/*
 * Runs the registration of prototypes against grade files on disk and checks what reaches the
 * application's record and the factory. The data folder and the factory are static in
 * BaseApplication and outlive a test, so a test prepares its files, sets the folder, starts a
 * recorder and only then calls RegisterItems. The second fixture leaves out the full registration
 * and drives AddGradeMaterials with a reader of its own, which shows file selection, labels and
 * error handling without any XML. Failures appear as recorded messages paired with a number, or as
 * an exception when that lower call cannot list its folder.
 */
#include "Support.h"
#include "TestApplication.h"

#include <corvale/Stage.h>

#include <actions/ForceAction.h>
#include <algorithms/WallFriction.h>
#include <boreholes/Borehole.h>
#include <materials/CustomConcrete.h>
#include <materials/GradeConcrete.h>
#include <morrowfell/Units.h>
#include <quorvane/BearingCapacityAlgorithm.h>
#include <standards/EN1997.h>
#include <standards/ENV1997.h>
#include <surcharges/UniformSurcharges.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace Morrowfell::Corvale {
namespace {

using Testing::MessageRecorder;
using Testing::TemporaryFolder;
using Testing::TestApplication;

// The registry reads its grade files from the data folder these tests choose.
class Registry : public ::testing::Test {
 protected:
  // Folder and factory are static, so without this they would carry over into the next test. The
  // test of the shipped grades depends on no folder being set.
  void TearDown() override {
    BaseApplication::SetDataFolder({});
    BaseApplication::ClearFactory();
  }

  // Builds a library file holding one grade, with strengths in MPa and the modulus in GPa, so the
  // reader has to convert: a cube strength of 37 must arrive as 37e6 Pa and a modulus of 33 as
  // 33e9 Pa. The unit GPa occurs once in the text, which the unknown-unit test uses to swap it.
  static std::string GradeFile(const std::string& grade, int cube, int cylinder, int modulus) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MaterialLibrary version=\"1.0\"><GradeConcrete name=\"" +
           grade + "\"><GradeConcrete.grade>" + grade + "</GradeConcrete.grade><Concrete.cubeStrength value=\"" +
           std::to_string(cube) + "\" units=\"MPa\"/><Concrete.cylinderStrength value=\"" + std::to_string(cylinder) +
           "\" units=\"MPa\"/><ManMadeMaterial.massDensity value=\"2400\" units=\"kg/m³\"/>"
           "<ManMadeMaterial.youngsModulus value=\"" +
           std::to_string(modulus) +
           "\" units=\"GPa\"/><ManMadeMaterial.poissonsRatio value=\"0.2\"/>"
           "</GradeConcrete></MaterialLibrary>\n";
  }
};

// Pins the whole sequence of prototypes, so adding, moving or recategorising one means changing
// the table here. A single grade file is written because each readable file adds a GradeConcrete
// entry of its own.
TEST_F(Registry, EveryPrototypeInItsCategoryAndOrder) {
  TemporaryFolder data("data");
  // A slash cannot stand in a file name, so the file carries a dash, and the registration turns it
  // back into the label C30/37.
  data.Write("materials/Concretes/C30-37.xml", GradeFile("C30/37", 37, 30, 33));
  BaseApplication::SetDataFolder(data.path);
  TestApplication application;
  // The recorder has to exist before RegisterItems runs, or messages raised during the
  // registration would be missed.
  MessageRecorder recorder;
  application.RegisterItems();

  // Common items carry a suffix behind a bar, so a common action is filed under "Actions|Common"
  // and an ordinary one under "Actions".
  const std::string pi = "Project Information", geo = "Geotechnical Constituents", se = "Structural Elements",
                    go = "Geometrical Objects", ac = "Actions", al = "Algorithms", ds = "Design Standards",
                    sc = "Scenarios", ma = "Materials", co = "Concretes", sx = "Sections", common = "|Common";
  // Rows are compared by position, so their order is part of what is tested.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Morrowfell::ConstructionSite", pi + common},
      {"Morrowfell::Party", pi + common},
      {"Morrowfell::Amendment", pi},
      {"Morrowfell::Borehole", geo + common},
      {"Morrowfell::SoilLayer", geo + common},
      {"Morrowfell::RigidLayer", geo},
      {"Morrowfell::GroundWaterTable", geo + common},
      {"Morrowfell::StandingWaterTable", geo},
      {"Morrowfell::PadFooting", se + common},
      {"Morrowfell::StripFooting", se + common},
      {"Morrowfell::CircularFooting", se},
      {"Morrowfell::OrdnanceDatum", go},
      {"Morrowfell::ObservationPoint", go},
      {"Morrowfell::PlaneGround", go + common},
      {"Morrowfell::ForceAction", ac + common},
      {"Morrowfell::MomentAction", ac},
      {"Morrowfell::CombinationOfActions", ac},
      {"Morrowfell::CustomUniformSurcharge", ac},
      {"Morrowfell::HighwaySurcharge", ac},
      {"Morrowfell::RailwaySurcharge", ac},
      {"Morrowfell::FootpathSurcharge", ac},
      {"Morrowfell::BuildingSurcharge", ac},
      {"Morrowfell::AlphaAlgorithm", al},
      {"Morrowfell::BetaAlgorithm", al},
      {"Morrowfell::LateralEarthPressureCoefficient", al},
      {"Morrowfell::WallFriction", al},
      {"Morrowfell::BearingCapacityAlgorithm", al},
      {"Morrowfell::Shrinkage", al},
      {"Morrowfell::BS8004", ds},
      {"Morrowfell::EN1997", ds},
      {"Morrowfell::BSEN1997", ds},
      {"Morrowfell::ISEN1997", ds},
      {"Morrowfell::CustomEN1997", ds},
      {"Morrowfell::CustomWorkingStressDesignStandard", ds},
      {"Morrowfell::ENV1997", ds},
      {"Morrowfell::Corvale::Stage", sc + common},
      {"Morrowfell::ConstructionSequence", sc},
      {"Morrowfell::Corvale::Validation", "Calculations"},
      {"Morrowfell::Gravel", ma},
      {"Morrowfell::Sand", ma + common},
      {"Morrowfell::Silt", ma},
      {"Morrowfell::CoarseSilt", ma},
      {"Morrowfell::Clay", ma + common},
      {"Morrowfell::MadeGround", ma},
      {"Morrowfell::CohesiveMadeGround", ma},
      {"Morrowfell::OrganicSoil", ma},
      {"Morrowfell::Chalk", ma},
      {"Morrowfell::Rock", ma},
      {"Morrowfell::RiverSoil", ma},
      {"Morrowfell::CustomGranularSoil", ma},
      {"Morrowfell::CustomCohesiveSoil", ma},
      {"Morrowfell::GradeConcrete", co},
      {"Morrowfell::CustomConcrete", co},
      {"Morrowfell::CircularSection", sx},
      {"Morrowfell::RectangularSection", sx},
      {"Morrowfell::CustomSection", sx},
  };
  // This stops the test on a difference in length, because the loop indexes both lists with the
  // same counter and would run past the end of a shorter one.
  ASSERT_EQ(application.registered.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& entry = application.registered[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(entry.class_name, expected[i].first);
    // The entry's name is the category path and not the name of the item itself.
    EXPECT_EQ(entry.name, expected[i].second);
    // Only the grades are labelled; every prototype gets a key of its own.
    EXPECT_EQ(entry.label, entry.class_name == "Morrowfell::GradeConcrete" ? "C30/37" : "");
    EXPECT_TRUE(entry.added);
  }
  // The factory is keyed by name, so two prototypes sharing a key would leave it smaller than the
  // table.
  EXPECT_EQ(BaseApplication::factory.size(), expected.size());
  EXPECT_TRUE(recorder.messages.empty());
}

// Checks the constructor arguments that the registration chooses, by reading them back from the
// prototypes. The data folder has no materials in it, so the grade step reports a message; it is
// not examined here because none of the prototypes looked up is a grade.
TEST_F(Registry, PrototypesAreBuiltWithTheRegistrysArguments) {
  TemporaryFolder data("data");
  BaseApplication::SetDataFolder(data.path);
  TestApplication application;
  MessageRecorder recorder;
  application.RegisterItems();

  const auto stage = application.Find<Stage>();
  ASSERT_TRUE(stage);
  EXPECT_TRUE(stage->Flag());
  const auto borehole = application.Find<Borehole>();
  ASSERT_TRUE(borehole);
  EXPECT_EQ(borehole->Depth().SIValue(), 0.0);
  EXPECT_EQ(borehole->GetX().SIValue(), 0.0);
  const auto uniform = application.Find<CustomUniformSurcharge>();
  ASSERT_TRUE(uniform);
  // The default surcharge is 10 kPa, read back in SI units as 10000 Pa.
  EXPECT_DOUBLE_EQ(uniform->Magnitude().SIValue(), 10000.0);
  EXPECT_EQ(uniform->GetVariability().Option(), Variability::Variable);
  EXPECT_EQ(application.Find<HighwaySurcharge>()->LoadingType(), 0u);
  EXPECT_EQ(application.Find<BuildingSurcharge>()->GetVariability().Option(), Variability::Variable);
  EXPECT_EQ(application.Find<BearingCapacityAlgorithm>()->Option(), 8u);
  EXPECT_TRUE(application.Find<WallFriction>()->IsLimitedToAngleOfShearing());
  const auto en = application.Find<EN1997>();
  EXPECT_EQ(en->GetLimitState(), EN1997::LimitState::GEO);
  EXPECT_EQ(en->DesignApproach(), 1u);
  EXPECT_EQ(en->Combination(), 2u);
  EXPECT_EQ(application.Find<BSEN1997>()->Combination(), 2u);
  EXPECT_EQ(application.Find<ENV1997>()->GetDesignCase(), ENV1997::DesignCase::C);
  // No prototype may come with notes; the class name is printed to tell which one failed.
  for (const auto& entry : application.registered) EXPECT_EQ(entry.item->Notes(), "") << entry.class_name;
}

// Reads the real data files, so a change to a shipped grade must be matched in the table below.
TEST_F(Registry, TheShippedGradesCarryTheirStrengthsAndStiffness) {
  // No folder chosen: the program finds the data it ships from where it runs.
  TestApplication application;
  // Both paths are resolved before the comparison, since the same folder can be spelled with
  // parent steps or links. The weak form also accepts a path whose end does not exist, so a wrong
  // folder shows as a failed comparison and not as an exception.
  EXPECT_EQ(
      std::filesystem::weakly_canonical(application.MaterialsPath() / "Concretes"),
      std::filesystem::weakly_canonical(std::filesystem::path(MF_SOURCE_DIR) / "data" / "materials" / "Concretes"));
  MessageRecorder recorder;
  application.RegisterItems();
  EXPECT_TRUE(recorder.messages.empty());

  // Values are kept in the units usual for concrete and scaled to pascals in the checks, so 25 MPa
  // is expected as 25e6 and 30 GPa as 30e9.
  struct Grade {
    const char* label;
    double cube_mpa, cylinder_mpa, modulus_gpa;
  };
  for (const Grade& g : {Grade{"C20/25", 25, 20, 30}, Grade{"C30/37", 37, 30, 33}, Grade{"C35/45", 45, 35, 34}}) {
    SCOPED_TRACE(g.label);
    // Looking up a missing key with at() would throw, so the test stops here first.
    ASSERT_TRUE(BaseApplication::factory.count(g.label));
    // The cast gives null if something other than a grade sits under the label, which the next
    // check catches.
    const auto concrete = std::dynamic_pointer_cast<GradeConcrete>(BaseApplication::factory.at(g.label));
    ASSERT_TRUE(concrete);
    // A grade prototype is named after its category; the grade itself is held separately and
    // serves as the factory key.
    EXPECT_EQ(concrete->Name(), "Concretes");
    EXPECT_EQ(concrete->Grade(), g.label);
    EXPECT_DOUBLE_EQ(concrete->CubeStrength().SIValue(), g.cube_mpa * 1e6);
    EXPECT_DOUBLE_EQ(concrete->CylinderStrength().SIValue(), g.cylinder_mpa * 1e6);
    EXPECT_DOUBLE_EQ(concrete->YoungsModulus().SIValue(), g.modulus_gpa * 1e9);
    EXPECT_DOUBLE_EQ(concrete->MassDensity().SIValue(), 2400.0);
    EXPECT_DOUBLE_EQ(concrete->PoissonsRatio().SIValue(), 0.2);
    // The expected file name is the label with its slash replaced by a dash, so C20/25 must come
    // from C20-25.xml.
    EXPECT_EQ(concrete->LibraryFile().filename().string(),
              std::string(g.label).replace(std::string(g.label).find('/'), 1, "-") + ".xml");
  }
}

// One unreadable file must cost only its own grade. The order of a directory listing is not
// specified, so the good grades are looked up by key and not by position.
TEST_F(Registry, ABrokenGradeFileIsReportedOnceAndTheOthersStillLoad) {
  TemporaryFolder data("data");
  data.Write("materials/Concretes/C20-25.xml", GradeFile("C20/25", 25, 20, 30));
  // The text breaks off inside an attribute and is not well-formed XML. The path is kept because
  // the message has to contain it.
  const auto broken = data.Write("materials/Concretes/C28-35.xml", "<MaterialLibrary><GradeConcrete name=");
  data.Write("materials/Concretes/C35-45.xml", GradeFile("C35/45", 45, 35, 34));
  BaseApplication::SetDataFolder(data.path);
  TestApplication application;
  MessageRecorder recorder;
  application.RegisterItems();

  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].second, 3);
  // Only the path is looked for, which leaves the wording of the parse error open.
  EXPECT_NE(recorder.messages[0].first.find(broken.string()), std::string::npos) << recorder.messages[0].first;
  EXPECT_TRUE(BaseApplication::factory.count("C20/25"));
  EXPECT_TRUE(BaseApplication::factory.count("C35/45"));
  EXPECT_FALSE(BaseApplication::factory.count("C28/35"));
  // Custom Concrete is registered after the grades, so finding it shows that the registration went
  // on past the bad file.
  EXPECT_TRUE(BaseApplication::factory.count("Custom Concrete"));
}

// Here the XML is sound and only a unit is wrong, so the error comes from reading the value. The
// whole text is compared, as the user needs file, unit, element and grade to find the spot.
TEST_F(Registry, AGradeFileInAnUnknownUnitIsReportedByItsFileElementAndUnit) {
  TemporaryFolder data("data");
  std::string text = GradeFile("C28/35", 35, 28, 32);
  // Replaces the three characters of GPa; the rest of the file stays valid, including the
  // strengths in MPa.
  text.replace(text.find("GPa"), 3, "furlong");
  const auto odd = data.Write("materials/Concretes/C28-35.xml", text);
  BaseApplication::SetDataFolder(data.path);
  TestApplication application;
  MessageRecorder recorder;
  application.RegisterItems();

  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0], std::make_pair("The XML file " + odd.string() +
                                                     " could not be read: The unit 'furlong' of "
                                                     "'ManMadeMaterial.youngsModulus' in 'C28/35' is not known",
                                                 3));
  // One bad value drops the whole grade; no half-filled prototype may be left in the factory.
  EXPECT_FALSE(BaseApplication::factory.count("C28/35"));
}

// RegisterItems must turn the failure to list the folder into a message and carry on, although
// AddGradeMaterials itself lets that exception out.
TEST_F(Registry, AMissingGradeFolderIsOneCriticalMessageAndTheRestIsRegistered) {
  TemporaryFolder data("data");
  BaseApplication::SetDataFolder(data.path);
  TestApplication application;
  MessageRecorder recorder;
  application.RegisterItems();

  const auto folder = data.path / "materials" / "Concretes";
  // The system's wording differs between platforms, so it is asked for and not written out.
  const std::string reason = std::make_error_code(std::errc::no_such_file_or_directory).message();
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0], std::make_pair(folder.string() + ": " + reason, 3));
  // Guards the step back by four from the end of the list.
  ASSERT_GE(application.registered.size(), 4u);
  const auto last = application.registered.end();
  // The last four entries are the custom concrete and the three sections, which all come after the
  // grades. Finding them in place shows that nothing following the failed step was lost.
  EXPECT_EQ((last - 4)->class_name, "Morrowfell::CustomConcrete");
  EXPECT_EQ((last - 1)->class_name, "Morrowfell::CustomSection");
  for (const auto& entry : application.registered) EXPECT_NE(entry.class_name, "Morrowfell::GradeConcrete");
}

// An existing folder with no files is a valid state, unlike a missing one, and must stay silent.
TEST_F(Registry, AnEmptyGradeFolderGivesNoGradeAndNoMessage) {
  TemporaryFolder data("data");
  std::filesystem::create_directories(data.path / "materials" / "Concretes");
  BaseApplication::SetDataFolder(data.path);
  TestApplication application;
  MessageRecorder recorder;
  application.RegisterItems();
  EXPECT_TRUE(recorder.messages.empty());
  for (const auto& entry : application.registered) EXPECT_NE(entry.class_name, "Morrowfell::GradeConcrete");
}

// RegisterItems starts by emptying the factory, so a second run must give the same number of
// entries and find every key free again.
TEST_F(Registry, RunningTwiceRebuildsTheFactory) {
  TemporaryFolder data("data");
  data.Write("materials/Concretes/C30-37.xml", GradeFile("C30/37", 37, 30, 33));
  BaseApplication::SetDataFolder(data.path);
  TestApplication application;
  // Plants an entry that no registration makes; it must be gone after the first run.
  BaseApplication::AddToFactory(std::make_shared<CustomConcrete>("left over"), "left over");
  application.RegisterItems();
  const auto size = BaseApplication::factory.size();
  EXPECT_FALSE(BaseApplication::factory.count("left over"));
  // Clears the record so that the loop at the end looks at the second run alone.
  application.registered.clear();
  application.RegisterItems();
  EXPECT_EQ(BaseApplication::factory.size(), size);
  for (const auto& entry : application.registered) EXPECT_TRUE(entry.added) << entry.class_name;
}

// Grade files as seen by a reader that only records them.
class GradeFolder : public Registry {
 protected:
  // Runs AddGradeMaterials on the folder and returns the name and label of each entry it
  // registered. The result is sorted because directory order is not specified, so expected lists
  // must be sorted too. If a list is passed in, it receives every file handed to the reader.
  std::vector<std::pair<std::string, std::string>> Read(const std::filesystem::path& folder,
                                                        std::vector<std::filesystem::path>* read = nullptr) {
    application.registered.clear();
    application.AddGradeMaterials("Concretes", folder,
                                  [read](const std::string& name, const std::filesystem::path& file) {
                                    // Noted before the throw below, so a file that fails still
                                    // counts as read.
                                    if (read) read->push_back(file);
                                    // Stands in for a grade that cannot be loaded; the choice
                                    // rests on the file name alone, so the files can be empty.
                                    if (file.filename() == "bad.xml") throw std::runtime_error("bad grade");
                                    return std::make_shared<CustomConcrete>(name);
                                  });
    std::vector<std::pair<std::string, std::string>> labels;
    for (const auto& entry : application.registered) labels.emplace_back(entry.name, entry.label);
    std::sort(labels.begin(), labels.end());
    return labels;
  }

  TestApplication application;
};

TEST_F(GradeFolder, LabelsComeFromTheFileNamesUpToTheFirstXmlExtension) {
  TemporaryFolder folder("grades");
  folder.Write("C32-40.xml", "");
  folder.Write("C25-30-extra.xml", "");
  folder.Write("C40-50.xml.xml", "");
  folder.Write("C45-55.xml.old.xml", "");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Concretes", "C25/30/extra"}, {"Concretes", "C32/40"}, {"Concretes", "C40/50"}, {"Concretes", "C45/55"}};
  EXPECT_EQ(Read(folder.path), expected);
}

// The extension is compared with its case and must be the last one, so .XML, .Xml and .xml.bak are
// all passed over without a message.
TEST_F(GradeFolder, OnlyFilesEndingExactlyInXmlAreRead) {
  TemporaryFolder folder("grades");
  folder.Write("C20-25.XML", "");
  folder.Write("C20-25.Xml", "");
  folder.Write("C20-25.xml.bak", "");
  folder.Write("notes.txt", "");
  folder.Write("C30-37", "");
  // Here old.xml is a folder. It must not be taken for a grade file, and the file inside it must
  // not be reached.
  folder.Write("old.xml/C35-45.xml", "");
  const auto good = folder.Write("C30-37.xml", "");
  MessageRecorder recorder;
  std::vector<std::filesystem::path> read;
  EXPECT_EQ(Read(folder.path, &read), (std::vector<std::pair<std::string, std::string>>{{"Concretes", "C30/37"}}));
  // Shows that the other files never got to the reader, and were not merely dropped afterwards.
  EXPECT_EQ(read, std::vector<std::filesystem::path>{good});
  EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(GradeFolder, AFileThatFailsIsReportedAndSkipped) {
  TemporaryFolder folder("grades");
  folder.Write("bad.xml", "");
  folder.Write("C20-25.xml", "");
  folder.Write("C30-37.xml", "");
  MessageRecorder recorder;
  EXPECT_EQ(Read(folder.path),
            (std::vector<std::pair<std::string, std::string>>{{"Concretes", "C20/25"}, {"Concretes", "C30/37"}}));
  // The message is the exception's text and nothing more, so a reader that wants the file named
  // has to put the path into its own exception.
  EXPECT_EQ(recorder.messages, (std::vector<std::pair<std::string, int>>{{"bad grade", 3}}));
}

// A failure of the folder, unlike one of a file, is left to the caller, and no message is recorded
// on the way.
TEST_F(GradeFolder, AFolderThatCannotBeListedIsPassedOn) {
  TemporaryFolder folder("grades");
  MessageRecorder recorder;
  EXPECT_THROW(Read(folder.path / "missing"), std::filesystem::filesystem_error);
  EXPECT_TRUE(recorder.messages.empty());
}

}  // namespace
}  // namespace Morrowfell::Corvale
