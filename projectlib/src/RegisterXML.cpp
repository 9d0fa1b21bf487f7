/*
 * Fills the XML reader and writer factories with the creators for the item classes of a project.
 * Lists of type_info pointers go through two small helpers, which turn each class into a string
 * key and register that key with the one creator given for the list. The two directions use
 * different keys: the reader's drops the product's namespace, the writer's keeps it. Larger
 * families come from functions that both directions call, while the others are spelled out once
 * for reading and once for writing. The factories are shared instances, so registration must come
 * before a project is read or written.
 */
#include <corvale/RegisterXML.h>

#include <corvale/FootingXML.h>
#include <corvale/Stage.h>
#include <corvale/StageXML.h>
#include <corvale/Validation.h>
#include <corvale/ValidationXML.h>

#include <actions/CombinationOfActions.h>
#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BetaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/Shrinkage.h>
#include <algorithms/WallFriction.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <boreholes/StandardPenetrationTest.h>
#include <engineering/ReferencePoints.h>
#include <grounds/PlaneGround.h>
#include <interfaces/CustomInterfaceRatios.h>
#include <interfaces/CustomInterfaceValues.h>
#include <interfaces/Eurocode7Interface.h>
#include <materials/CustomConcrete.h>
#include <materials/GradeConcrete.h>
#include <materials/Steel.h>
#include <morrowfell/ClassName.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <quorvane/BearingCapacityAlgorithm.h>
#include <scenarios/ConstructionSequence.h>
#include <sections/CircularSection.h>
#include <sections/CustomSection.h>
#include <sections/RectangularSection.h>
#include <soils/Chalk.h>
#include <soils/Clay.h>
#include <soils/CoarseSilt.h>
#include <soils/CohesiveMadeGround.h>
#include <soils/CustomCohesiveSoil.h>
#include <soils/CustomGranularSoil.h>
#include <soils/Gravel.h>
#include <soils/MadeGround.h>
#include <soils/OrganicSoil.h>
#include <soils/RiverSoil.h>
#include <soils/Rock.h>
#include <soils/Sand.h>
#include <soils/Silt.h>
#include <standards/EN1997.h>
#include <standards/ENV1997.h>
#include <standards/WorkingStressStandards.h>
#include <surcharges/UniformSurcharges.h>
#include <tavml/ActionXML.h>
#include <tavml/AlgorithmXML.h>
#include <tavml/BoreholeXML.h>
#include <tavml/ConcreteXML.h>
#include <tavml/DesignStandardXML.h>
#include <tavml/Factories.h>
#include <tavml/GroundXML.h>
#include <tavml/InterfaceXML.h>
#include <tavml/LayerXML.h>
#include <tavml/MouldedSectionXML.h>
#include <tavml/OrdnanceDatumXML.h>
#include <tavml/ProjectInfoXML.h>
#include <tavml/SoilXML.h>
#include <tavml/SteelXML.h>
#include <tavml/SurchargeXML.h>
#include <tavml/TilvernXML.h>
#include <tavml/WaterTableXML.h>
#include <tilvern/ActiveCoefficients.h>
#include <tilvern/AtRestCoefficients.h>
#include <tilvern/PassiveCoefficients.h>

#include <vector>
#include <typeinfo>

namespace Morrowfell::Corvale {

namespace {

using Types = std::vector<const std::type_info*>;

// Registers one creator under the reader key of every class in the list; an empty list registers
// nothing. The list holds pointers because a type_info cannot be copied, and they stay valid
// because type_info objects live until the program ends.
void Readers(const Types& types, XML::ReaderCreator creator) {
  auto& factory = XML::ReaderFactory::Instance();
  for (const auto* type : types) factory.Register(ReaderKey(*type), creator);
}

// Differs from its reading counterpart in the factory and in the key, which here keeps the
// product's namespace. Swapping the two key functions would still compile, as both return a
// string.
void Writers(const Types& types, XML::WriterCreator creator) {
  auto& factory = XML::WriterFactory::Instance();
  for (const auto* type : types) factory.Register(WriterKey(*type), creator);
}

// Used for both reading and writing, so a class added here is registered in both directions at
// once.
Types Footings() { return {&typeid(PadFooting), &typeid(StripFooting), &typeid(CircularFooting)}; }

// Keys come from the exact class named in typeid, so an entry does not cover classes derived from
// it: a new soil needs its own line even if it derives from one listed here.
Types Soils() {
  return {&typeid(Gravel),
          &typeid(Sand),
          &typeid(Silt),
          &typeid(CoarseSilt),
          &typeid(Clay),
          &typeid(CustomGranularSoil),
          &typeid(CustomCohesiveSoil),
          &typeid(MadeGround),
          &typeid(CohesiveMadeGround),
          &typeid(OrganicSoil),
          &typeid(RiverSoil),
          &typeid(Rock),
          &typeid(Chalk)};
}

Types Algorithms() {
  return {&typeid(AlphaAlgorithm),
          &typeid(BetaAlgorithm),
          &typeid(LateralEarthPressureCoefficient),
          &typeid(WallFriction),
          &typeid(BearingCapacityAlgorithm),
          &typeid(Shrinkage)};
}

Types Interfaces() {
  return {&typeid(Eurocode7Interface), &typeid(CustomInterfaceRatios), &typeid(CustomInterfaceValues)};
}

Types EarthPressureCoefficients() {
  return {&typeid(ActiveCoefficients), &typeid(PassiveCoefficients), &typeid(AtRestCoefficients)};
}

// The general EN1997 and its variants stand side by side because each is looked up by its own
// name, not through a base class.
Types DesignStandards() {
  return {&typeid(BS8004),      &typeid(CustomWorkingStressDesignStandard),
          &typeid(ENV1997),     &typeid(EN1997),
          &typeid(BSEN1997),    &typeid(ISEN1997),
          &typeid(CustomEN1997)};
}

}  // namespace

// The class name goes in unchanged, so classes of the same name in different namespaces keep
// separate writers.
std::string WriterKey(const std::type_info& type) { return ClassName(type); }

// Classes whose names differ only by the product qualifier get the same reader key, so two such
// classes cannot have separate readers.
std::string ReaderKey(const std::type_info& type) {
  static const std::string product = "Corvale::";
  std::string key = ClassName(type);
  // With "Morrowfell::Corvale::Stage", find gives 12 and erasing 9 characters leaves
  // "Morrowfell::Stage". The search resumes at the same position, since the text after the cut has
  // moved there, so a qualifier that directly follows is caught too. A name without the qualifier
  // skips the loop.
  for (auto at = key.find(product); at != std::string::npos; at = key.find(product, at)) key.erase(at, product.size());
  return key;
}

// The halves do not depend on each other, so a caller that needs one direction can register just
// that one.
void RegisterXML() {
  RegisterReaders();
  RegisterWriters();
}

// A class added here also needs an entry among the writers, or a project could be opened with it
// but not saved.
void RegisterReaders() {
  Readers({&typeid(ConstructionSite), &typeid(Party), &typeid(Amendment)}, &XML::ProjectInfoReader::Create);
  Readers({&typeid(PlaneGround)}, &XML::GroundReader::Create);
  Readers({&typeid(OrdnanceDatum), &typeid(ObservationPoint)}, &XML::OrdnanceDatumReader::Create);
  Readers({&typeid(Borehole)}, &XML::BoreholeReader::Create);
  Readers({&typeid(SoilLayer), &typeid(RigidLayer)}, &XML::LayerReader::Create);
  // The test shares its reader with the borehole, not with the layers.
  Readers({&typeid(StandardPenetrationTest)}, &XML::BoreholeReader::Create);
  // A linear-seepage water table is written like the others, so it must read back like them.
  Readers({&typeid(GroundWaterTable), &typeid(StandingWaterTable), &typeid(LinearSeepageWaterTable)},
          &XML::WaterTableReader::Create);
  Readers(Footings(), &FootingReader::Create);
  // One reader takes all three kinds, though writing splits the combination from the direct
  // actions.
  Readers({&typeid(ForceAction), &typeid(MomentAction), &typeid(CombinationOfActions)}, &XML::ActionReader::Create);
  Readers({&typeid(CustomUniformSurcharge), &typeid(HighwaySurcharge), &typeid(RailwaySurcharge),
           &typeid(BuildingSurcharge), &typeid(FootpathSurcharge)},
          &XML::SurchargeReader::Create);
  Readers(Soils(), &XML::SoilReader::Create);
  Readers({&typeid(GradeConcrete), &typeid(CustomConcrete)}, &XML::ConcreteReader::Create);
  Readers({&typeid(GradeSteel), &typeid(CustomSteel)}, &XML::SteelReader::Create);
  Readers({&typeid(CircularSection), &typeid(RectangularSection), &typeid(CustomSection)},
          &XML::MouldedSectionReader::Create);
  Readers(Algorithms(), &XML::AlgorithmReader::Create);
  Readers(Interfaces(), &XML::InterfaceReader::Create);
  Readers(EarthPressureCoefficients(), &XML::TilvernReader::Create);
  Readers(DesignStandards(), &XML::DesignStandardReader::Create);
  Readers({&typeid(ConstructionSequence), &typeid(Stage)}, &StageReader::Create);
  // The user's calculations are kept with the project.
  Readers({&typeid(Validation)}, &ValidationReader::Create);
}

void RegisterWriters() {
  // Site, party and amendment each have their own writer, while a single reader takes all three.
  Writers({&typeid(ConstructionSite)}, &XML::ConstructionSiteWriter::Create);
  Writers({&typeid(Party)}, &XML::PartyWriter::Create);
  Writers({&typeid(Amendment)}, &XML::AmendmentWriter::Create);
  Writers({&typeid(PlaneGround)}, &XML::GroundWriter::Create);
  Writers({&typeid(OrdnanceDatum), &typeid(ObservationPoint)}, &XML::OrdnanceDatumWriter::Create);
  Writers({&typeid(Borehole)}, &XML::BoreholeWriter::Create);
  Writers({&typeid(SoilLayer), &typeid(RigidLayer)}, &XML::LayerWriter::Create);
  Writers({&typeid(StandardPenetrationTest)}, &XML::BoreholeWriter::Create);
  Writers({&typeid(GroundWaterTable), &typeid(StandingWaterTable), &typeid(LinearSeepageWaterTable)},
          &XML::WaterTableWriter::Create);
  Writers(Footings(), &FootingWriter::Create);
  Writers({&typeid(ForceAction), &typeid(MomentAction)}, &XML::DirectActionWriter::Create);
  Writers({&typeid(CombinationOfActions)}, &XML::CombinationOfActionsWriter::Create);
  // The order differs from the reading list without effect, as each class is registered under its
  // own key.
  Writers({&typeid(CustomUniformSurcharge), &typeid(HighwaySurcharge), &typeid(RailwaySurcharge),
           &typeid(FootpathSurcharge), &typeid(BuildingSurcharge)},
          &XML::SurchargeWriter::Create);
  Writers(Soils(), &XML::SoilWriter::Create);
  Writers({&typeid(GradeConcrete), &typeid(CustomConcrete)}, &XML::ConcreteWriter::Create);
  Writers({&typeid(GradeSteel), &typeid(CustomSteel)}, &XML::SteelWriter::Create);
  Writers({&typeid(CircularSection), &typeid(RectangularSection), &typeid(CustomSection)},
          &XML::MouldedSectionWriter::Create);
  Writers(Algorithms(), &XML::AlgorithmWriter::Create);
  Writers(DesignStandards(), &XML::DesignStandardWriter::Create);
  // Interface and earth-pressure items are read, so a project holding one must also save.
  Writers(Interfaces(), &XML::InterfaceWriter::Create);
  Writers(EarthPressureCoefficients(), &XML::TilvernWriter::Create);
  // The sequence and its stages share one writer, as they share one reader.
  Writers({&typeid(ConstructionSequence), &typeid(Stage)}, &StageWriter::Create);
  Writers({&typeid(Validation)}, &ValidationWriter::Create);
}

}  // namespace Morrowfell::Corvale
