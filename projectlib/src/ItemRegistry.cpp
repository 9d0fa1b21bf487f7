// The item registry: one prototype of every kind of item a user can create, category by category,
// and the grade concretes found as files in the materials folder.
#include <corvale/Application.h>

#include "GradeConcreteFile.h"
#include "ProjectXML.h"

#include <corvale/Stage.h>
#include <corvale/Validation.h>

#include <actions/ActionsDLL.h>
#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <actions/Variability.h>
#include <algorithms/AlgorithmsDLL.h>
#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BetaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/Shrinkage.h>
#include <algorithms/WallFriction.h>
#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <engineering/EngineeringDLL.h>
#include <engineering/ReferencePoints.h>
#include <grounds/PlaneGround.h>
#include <materials/CustomConcrete.h>
#include <materials/MaterialsDLL.h>
#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/Units.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <project/ProjectDLL.h>
#include <quorvane/BearingCapacityAlgorithm.h>
#include <scenarios/ConstructionSequence.h>
#include <scenarios/ScenariosDLL.h>
#include <sections/CircularSection.h>
#include <sections/CustomSection.h>
#include <sections/RectangularSection.h>
#include <sections/SectionsDLL.h>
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
#include <standards/StandardsDLL.h>
#include <standards/WorkingStressStandards.h>
#include <surcharges/UniformSurcharges.h>
#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace Morrowfell::Corvale {

namespace {

// Joins a prototype's category text and the common-group text: the item palette lists a prototype
// in every group whose caption its name contains.
const std::string separator = "|";

using Length = Quantity<0, 1, 0>;

// A zero that already carries the length dimension, for the length arguments of the borehole and
// surcharge prototypes below.
const Length zero{0.0};

}  // namespace

// Fills the factory category by category. Each block first loads its category text into name and
// then adds its prototypes, so the assignment has to stay ahead of the add calls it serves. An
// item moved to another block changes category with no other edit.
void Application::RegisterItems() {
  ClearFactory();
  const std::string common = MorrowfellDLL::Instance().LoadString(1504);
  std::string name;
  // Takes ownership of the raw pointer, so each call needs a freshly allocated object. The label
  // passed on is empty; only the grade files further down supply one.
  const auto add = [this](Item* prototype) { AddPrototype(std::shared_ptr<Item>(prototype), std::string()); };
  // Captures name by reference, so each call joins the category text current at that moment. With
  // name "A" and common "B" it gives "A|B", which puts the item in both groups; prototypes given
  // plain name carry their category text alone.
  const auto shared = [&name, &common]() { return name + separator + common; };

  name = ProjectDLL::Instance().LoadString(2000);
  add(new ConstructionSite(shared(), ""));
  add(new Party(shared(), ""));
  add(new Amendment(name, ""));

  name = EngineeringDLL::Instance().LoadString(2503);
  add(new Borehole(shared(), zero, zero, zero, ""));
  add(new SoilLayer(shared(), ""));
  add(new RigidLayer(name, ""));
  add(new GroundWaterTable(shared(), ""));
  add(new StandingWaterTable(name, ""));

  name = EngineeringDLL::Instance().LoadString(2504);
  add(new PadFooting(shared(), ""));
  add(new StripFooting(shared(), ""));
  add(new CircularFooting(name, ""));

  name = EngineeringDLL::Instance().LoadString(2502);
  add(new OrdnanceDatum(name, ""));
  add(new ObservationPoint(name, ""));
  add(new PlaneGround(shared(), ""));

  name = ActionsDLL::Instance().LoadString(6001);
  // One variability value serves all five surcharge prototypes below, so changing it here changes
  // the default of each of them.
  const Variability variable(static_cast<Variability::OptionType>(1));
  add(new ForceAction(shared(), ""));
  add(new MomentAction(name, ""));
  add(new CombinationOfActions(name, ""));
  add(new CustomUniformSurcharge(name, 10.0 * SIUnits::kPa, zero, zero, zero, variable, ""));
  add(new HighwaySurcharge(name, 0, zero, zero, zero, variable, ""));
  add(new RailwaySurcharge(name, 0, zero, zero, zero, variable, ""));
  add(new FootpathSurcharge(name, zero, zero, zero, variable, ""));
  add(new BuildingSurcharge(name, 1, zero, zero, zero, variable, ""));

  name = AlgorithmsDLL::Instance().LoadString(4001);
  add(new AlphaAlgorithm(name, 1, ""));
  add(new BetaAlgorithm(name, 1, ""));
  add(new LateralEarthPressureCoefficient(name, 1, ""));
  add(new WallFriction(name, 1, true, ""));
  add(new BearingCapacityAlgorithm(name, 8, ""));
  add(new Shrinkage(name, 1, ""));

  name = StandardsDLL::Instance().LoadString(9000);
  // The four EN1997 variants below start from the same structure type and limit state. ENV1997
  // shares the structure type but takes a design case of its own, and the two standards given only
  // a name use neither.
  const auto structure = static_cast<DesignStandard::StructureType>(1);
  const auto limitState = static_cast<EN1997::LimitState>(3);
  add(new BS8004(name, ""));
  add(new EN1997(name, structure, limitState, 1u, 2u, ""));
  add(new BSEN1997(name, structure, limitState, 2u, static_cast<BSEN1997::PileTesting>(0), ""));
  add(new ISEN1997(name, structure, limitState, 2u, ""));
  add(new CustomEN1997(name, structure, limitState, 2u, ""));
  add(new CustomWorkingStressDesignStandard(name, ""));
  add(new ENV1997(name, structure, static_cast<ENV1997::DesignCase>(3), ""));

  name = ScenariosDLL::Instance().LoadString(9500);
  add(new Stage(shared(), true, ""));
  add(new ConstructionSequence(name, ""));

  name = ScenariosDLL::Instance().LoadString(9501);
  // The calculation a user creates, built with no stage and no design standard.
  add(new Validation(name, std::weak_ptr<ConstructionStage>(), std::weak_ptr<DesignStandard>(), ""));

  name = MaterialsDLL::Instance().LoadString(3001);
  add(new Gravel(name, ""));
  add(new Sand(shared(), ""));
  add(new Silt(name, ""));
  add(new CoarseSilt(name, ""));
  add(new Clay(shared(), ""));
  add(new MadeGround(name, ""));
  add(new CohesiveMadeGround(name, ""));
  add(new OrganicSoil(name, ""));
  add(new Chalk(name, ""));
  add(new Rock(name, ""));
  add(new RiverSoil(name, ""));
  add(new CustomGranularSoil(name, ""));
  add(new CustomCohesiveSoil(name, ""));

  // This text does double duty: it is the category of the concretes and also the name of the
  // folder searched under MaterialsPath(). Changing the resource string therefore changes where
  // the grade files are looked for.
  name = MaterialsDLL::Instance().LoadString(3002);
  const auto grades = MaterialsPath() / name;
  // Only errors of the folder listing arrive here, since a file that fails to read is dealt with
  // inside AddGradeMaterials. Grades added before the listing failed stay registered.
  try {
    AddGradeMaterials(name, grades, ReadGradeConcrete);
  } catch (const std::filesystem::filesystem_error& error) {
    // A missing or unreadable grade folder costs the grades, not the rest of the registry.
    const std::string text = grades.string() + ": " + error.code().message();
    SignalManager::Instance().Broadcast(new LeafMessage(text, Message::critical), true);
  }
  // Stands after the try block, so the custom concrete is registered even when the grade folder
  // could not be listed.
  add(new CustomConcrete(name, ""));

  name = SectionsDLL::Instance().LoadString(3500);
  add(new CircularSection(name, ""));
  add(new RectangularSection(name, ""));
  add(new CustomSection(name, ""));
}

// Adds one prototype for each grade file directly in the folder, built by the reader from the
// category name and the path. The directory iterator promises no particular order, so nothing may
// depend on the order in which grades are added.
void Application::AddGradeMaterials(const std::string& name, const std::filesystem::path& folder,
                                    const GradeReader& reader) {
  // Errors of the listing itself (a missing or unreadable folder) leave this function.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Subfolders are skipped, not descended into. This query can itself throw a filesystem_error,
    // and being outside the inner try it ends the whole listing.
    if (entry.is_directory()) continue;
    const std::string fileName = entry.path().filename().string();
    // Only the exact, lower-case extension is a grade file.
    if (LastExtension(entry.path()) != ".xml") continue;
    // The try covers a single file, so one that cannot be read is reported and the loop goes on to
    // the next. A filesystem_error thrown by the reader is caught here too and does not reach the
    // caller.
    try {
      // Logged before the file is read, so the path is already in the log when the reader fails.
      std::clog << ReplaceEvery(MorrowfellDLL::Instance().LoadString(1503), "<Path/>", entry.path().string()) << '\n';
      // Cuts the name at the first ".xml". A slash cannot stand in a file name, so files write a
      // hyphen in its place and the loop below turns it back: "C25-30.xml" becomes "C25-30" and
      // then "C25/30". Every hyphen is converted, so a label never contains one.
      std::string label = fileName.substr(0, fileName.find(".xml"));
      for (char& c : label) {
        if (c == '-') c = '/';
      }
      // The reader runs before AddPrototype is entered, so a file that makes it throw adds nothing
      // to the registry.
      AddPrototype(reader(name, entry.path()), label);
    } catch (const std::exception& error) {
      SignalManager::Instance().Broadcast(new LeafMessage(error.what(), Message::critical), true);
    }
  }
}

}  // namespace Morrowfell::Corvale
