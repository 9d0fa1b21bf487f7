/*
 * Checks that stored classes can be both written to and read from project XML. The first test
 * fixes how the factory keys are formed, the second looks those keys up for a list of classes, and
 * the third sends real items through writer and reader. The factories are process-wide singletons
 * filled by RegisterXML, which therefore has to run before any lookup or round trip.
 */
#include "Support.h"

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>
#include <corvale/Stage.h>

#include <interfaces/CustomInterfaceRatios.h>
#include <interfaces/CustomInterfaceValues.h>
#include <interfaces/Eurocode7Interface.h>
#include <morrowfell/ClassName.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <tavml/Factories.h>
#include <tavml/ObjectModel.h>
#include <tavml/Writer.h>
#include <tilvern/ActiveCoefficients.h>
#include <tilvern/AtRestCoefficients.h>
#include <tilvern/PassiveCoefficients.h>
#include <vizerive/PadFooting.h>

#include <gtest/gtest.h>

#include <functional>

namespace Morrowfell::Corvale {
namespace {

TEST(XMLRegistration, KeysAreQualifiedClassNamesAndTheStageIsReadWithoutTheProductNamespace) {
  // Stage is the class whose two keys differ: the writer's keeps the Corvale part and the reader's
  // drops it. A change to either key function that treats both alike would break one side.
  EXPECT_EQ(WriterKey(typeid(Stage)), "Morrowfell::Corvale::Stage");
  EXPECT_EQ(ReaderKey(typeid(Stage)), "Morrowfell::Stage");
  EXPECT_EQ(WriterKey(typeid(PadFooting)), "Morrowfell::PadFooting");
  EXPECT_EQ(ReaderKey(typeid(PadFooting)), "Morrowfell::PadFooting");
}

TEST(XMLRegistration, EveryStoredOutsideClassHasAReaderAndAWriter) {
  // Called in each test that uses the factories, so a test also works when run alone through a
  // filter.
  RegisterXML();
  const std::vector<std::string> both = {
      "ConstructionSite", "Party", "Amendment", "PlaneGround", "OrdnanceDatum", "ObservationPoint", "Borehole",
      "SoilLayer", "RigidLayer", "StandardPenetrationTest", "GroundWaterTable", "StandingWaterTable",
      // Written and read back alike.
      "LinearSeepageWaterTable", "ForceAction", "MomentAction", "CombinationOfActions", "CustomUniformSurcharge",
      "HighwaySurcharge", "RailwaySurcharge", "BuildingSurcharge", "FootpathSurcharge", "Gravel", "Sand", "Silt",
      "CoarseSilt", "Clay", "CustomGranularSoil", "CustomCohesiveSoil", "MadeGround", "CohesiveMadeGround",
      "OrganicSoil", "RiverSoil", "Rock", "Chalk", "GradeConcrete", "CustomConcrete", "GradeSteel", "CustomSteel",
      "CircularSection", "RectangularSection", "CustomSection", "AlphaAlgorithm", "BetaAlgorithm",
      "LateralEarthPressureCoefficient", "WallFriction", "BearingCapacityAlgorithm", "Shrinkage",
      // Read and also written, so a project holding one saves.
      "Eurocode7Interface", "CustomInterfaceRatios", "CustomInterfaceValues", "ActiveCoefficients",
      "PassiveCoefficients", "AtRestCoefficients", "BS8004", "CustomWorkingStressDesignStandard", "ENV1997", "EN1997",
      "BSEN1997", "ISEN1997", "CustomEN1997"};
  for (const auto& name : both) {
    // The name is streamed into the message because the loop would otherwise not tell which class
    // is unregistered.
    EXPECT_TRUE(XML::ReaderFactory::Instance().IsRegistered("Morrowfell::" + name)) << name;
    EXPECT_TRUE(XML::WriterFactory::Instance().IsRegistered("Morrowfell::" + name)) << name;
  }
  // The calculation a user creates is not among the outside classes.
  EXPECT_FALSE(XML::WriterFactory::Instance().IsRegistered("Morrowfell::Validation"));
}

// Writes one item with its registered writer under a project root and reads the text back into an
// empty document through the registered readers.
std::shared_ptr<Item> RoundTrip(const Item& item) {
  // RegisterXML must have run before this point. An empty pointer is returned unless the document
  // ends up with exactly one item, so an element that was skipped and one that was read twice both
  // count as failure.
  const std::string text = Testing::WrittenForm(item);
  const auto document = std::make_shared<Document>();
  document->ReadMemory(text.data(), static_cast<int>(text.size()));
  if (document->Items().size() != 1) return {};
  return document->Items().front();
}

TEST(XMLRegistration, ItemsOnceReadOnlyOrWriteOnlyNowMakeTheRoundTrip) {
  RegisterXML();
  // Add a class here by giving a maker that returns a named item; the name is what the test
  // follows through the XML.
  const std::vector<std::function<std::shared_ptr<Item>()>> makers = {
      [] { return std::make_shared<LinearSeepageWaterTable>("seepage", ""); },
      [] { return std::make_shared<Eurocode7Interface>("ec7", ""); },
      [] { return std::make_shared<CustomInterfaceRatios>("ratios", ""); },
      [] { return std::make_shared<CustomInterfaceValues>("values", ""); },
      [] { return std::make_shared<ActiveCoefficients>("active", ""); },
      [] { return std::make_shared<PassiveCoefficients>("passive", ""); },
      [] { return std::make_shared<AtRestCoefficients>("at rest", ""); },
  };
  for (const auto& make : makers) {
    const auto item = make();
    SCOPED_TRACE(ClassName(*item));
    const auto back = RoundTrip(*item);
    // Stops the test before an empty result is dereferenced, so the makers after a failing one are
    // not tried.
    ASSERT_TRUE(back);
    // Class and name are compared, nothing else: other values lost on the way would not show here.
    EXPECT_EQ(ClassName(*back), ClassName(*item));
    EXPECT_EQ(back->Name(), item->Name());
  }
}

}  // namespace
}  // namespace Morrowfell::Corvale
