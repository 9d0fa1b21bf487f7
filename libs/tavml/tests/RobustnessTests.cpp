// A whole project of every kind: it round-trips, and damaged copies of it give an Error or read,
// never another exception or a crash.

#include <gtest/gtest.h>

#include <regex>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BetaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/Shrinkage.h>
#include <algorithms/StressLimit.h>
#include <algorithms/WallFriction.h>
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
#include <soils/Clay.h>
#include <soils/Sand.h>
#include <standards/EN1997.h>
#include <standards/ENV1997.h>
#include <standards/WorkingStressStandards.h>
#include <surcharges/UniformSurcharges.h>
#include <tavml/ScenarioXML.h>
#include <tilvern/ActiveCoefficients.h>
#include <tilvern/AtRestCoefficients.h>
#include <tilvern/PassiveCoefficients.h>

#include "Support.h"

using namespace TavMLTest;

namespace {

using Length = Quantity<0, 1, 0>;

// One item of every kind, in the order of the project file's passes.
std::vector<std::shared_ptr<Item>> EveryKind() {
  const Length zero;
  const Variability variable;
  auto sand = std::make_shared<Sand>("Sand", "");
  auto clay = std::make_shared<Clay>("Clay", "");
  auto alpha = std::make_shared<AlphaAlgorithm>("Alpha", 1, "");
  auto active = std::make_shared<ActiveCoefficients>("Ka", "");
  auto skin = std::make_shared<SkinFrictionLimit>("Skin", "");
  auto layer = std::make_shared<SoilLayer>("Layer", "");
  layer->SetSoil(sand);
  layer->SetAlphaAlgorithm(alpha);
  layer->SetActiveCoefficients(active);
  layer->SetSkinFrictionLimit(skin);
  auto rigid = std::make_shared<RigidLayer>("Rigid", "");
  auto borehole = std::make_shared<Borehole>("BH", zero, zero, zero, "");
  borehole->Insert(0, layer);
  borehole->Insert(1, rigid);
  auto force = std::make_shared<ForceAction>("Force", "");
  force->SetF_z(Quantity<1, 1, -2>(-1e5));
  auto moment = std::make_shared<MomentAction>("Moment", "");
  auto combination = std::make_shared<CombinationOfActions>("Combination", "");
  combination->AddAction(force);
  combination->AddAction(moment);
  using Structure = DesignStandard::StructureType;
  using LimitState = EN1997::LimitState;
  return {
      std::make_shared<ConstructionSite>("Site", "n"),
      std::make_shared<Party>("Party", ""),
      std::make_shared<Amendment>("Amendment", ""),
      alpha,
      std::make_shared<BetaAlgorithm>("Beta", 1, ""),
      std::make_shared<LateralEarthPressureCoefficient>("Lateral", 1, ""),
      std::make_shared<WallFriction>("Wall", 1, true, ""),
      std::make_shared<BearingCapacityAlgorithm>("Bearing", 8, ""),
      std::make_shared<Shrinkage>("Shrinkage", 1, ""),
      skin,
      std::make_shared<BearingPressureLimit>("Pressure limit", ""),
      std::make_shared<Eurocode7Interface>("EC7", ""),
      std::make_shared<CustomInterfaceRatios>("Ratios", ""),
      std::make_shared<CustomInterfaceValues>("Values", ""),
      active,
      std::make_shared<PassiveCoefficients>("Kp", ""),
      std::make_shared<AtRestCoefficients>("K0", ""),
      sand,
      clay,
      std::make_shared<CustomConcrete>("Concrete", ""),
      std::make_shared<GradeConcrete>("Grade", ""),
      std::make_shared<GradeSteel>("Grade steel", ""),
      std::make_shared<CustomSteel>("Steel", ""),
      layer,
      rigid,
      std::make_shared<GroundWaterTable>("GWT", ""),
      std::make_shared<StandingWaterTable>("SWT", ""),
      std::make_shared<LinearSeepageWaterTable>("LSWT", ""),
      borehole,
      std::make_shared<StandardPenetrationTest>("SPT", ""),
      std::make_shared<CircularSection>("Circle", ""),
      std::make_shared<RectangularSection>("Rectangle", ""),
      std::make_shared<CustomSection>("Custom section", ""),
      std::make_shared<PlaneGround>("Ground", ""),
      std::make_shared<OrdnanceDatum>("Datum", ""),
      std::make_shared<ObservationPoint>("Point", ""),
      force,
      moment,
      std::make_shared<CustomUniformSurcharge>("Uniform", 10e3 * Quantity<1, -1, -2>(1.0), zero, zero, zero, variable,
                                               ""),
      std::make_shared<HighwaySurcharge>("Highway", 0, zero, zero, zero, variable, ""),
      std::make_shared<RailwaySurcharge>("Railway", 0, zero, zero, zero, variable, ""),
      std::make_shared<FootpathSurcharge>("Footpath", zero, zero, zero, variable, ""),
      std::make_shared<BuildingSurcharge>("Building", 1, zero, zero, zero, variable, ""),
      combination,
      std::make_shared<BS8004>("BS8004", ""),
      std::make_shared<CustomWorkingStressDesignStandard>("Working", ""),
      std::make_shared<ENV1997>("ENV", Structure::SpreadFoundations, ENV1997::DesignCase::C, ""),
      std::make_shared<EN1997>("EN", Structure::SpreadFoundations, LimitState::GEO, 1u, 2u, ""),
      std::make_shared<BSEN1997>("BSEN", Structure::SpreadFoundations, LimitState::GEO, 2u, BSEN1997::PileTesting::None,
                                 ""),
      std::make_shared<ISEN1997>("ISEN", Structure::SpreadFoundations, LimitState::GEO, 2u, ""),
      std::make_shared<CustomEN1997>("Custom EN", Structure::SpreadFoundations, LimitState::GEO, 2u, ""),
      std::make_shared<ConstructionSequence>("Sequence", ""),
  };
}

// Reads the text; true when it read, false on a Morrowfell::Error; any other exception fails the test.
bool ReadsOrRefuses(const std::string& text, const std::string& what) {
  try {
    ReadItems(text);
    return true;
  } catch (const Morrowfell::Error&) {
    return false;
  } catch (const std::exception& e) {
    ADD_FAILURE() << what << ": " << e.what();
  }
  return false;
}

}  // namespace

TEST(WholeProject, EveryKindRoundTripsByNameAndClassAndWritesTheSameFileAgain) {
  const auto items = EveryKind();
  const std::string text = WriteItems(items);
  const auto document = ReadItems(text);
  ASSERT_EQ(document->Items().size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(document->Items()[i]->Name(), items[i]->Name());
    EXPECT_EQ(ClassName(*document->Items()[i]), ClassName(*items[i]));
  }
  // Nothing lost or changed: the items read write the very same text.
  EXPECT_EQ(WriteItems(document->Items()), text);
}

TEST(WholeProject, TruncatedCopiesAreRefusedWithAnError) {
  const std::string text = WriteItems(EveryKind());
  for (std::size_t n = 0; n + 1 < text.size(); n += 53) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(ReadsOrRefuses(text.substr(0, n), "cut at " + std::to_string(n)));
  }
}

TEST(WholeProject, DamagedValuesGiveAnErrorOrAValueTheItemAccepts) {
  const std::string text = WriteItems(EveryKind());
  const std::regex value("value=\"([^\"]*)\"");
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), value); it != std::sregex_iterator(); ++it)
    spans.emplace_back(it->position(1), it->length(1));
  ASSERT_GT(spans.size(), 200u);
  int refused = 0;
  for (const auto& [at, length] : spans)
    for (const char* bad : {"-1", "1e308", "NaN", "-INF", "x", "", "99999999999999999999", "3.5"}) {
      std::string damaged = text;
      damaged.replace(at, length, bad);
      if (!ReadsOrRefuses(damaged, text.substr(at > 80 ? at - 80 : 0, 80) + " <- " + bad)) ++refused;
    }
  EXPECT_GT(refused, 0);
}
