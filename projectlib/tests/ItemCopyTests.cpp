// Clone, Copy and Swap of every stored item kind, compared by the form the project file gives each
// item: a member that a copy or a swap leaves behind shows as a difference in the text.

#include "Support.h"

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BetaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/Shrinkage.h>
#include <algorithms/WallFriction.h>
#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <boreholes/StandardPenetrationTest.h>
#include <corvale/RegisterXML.h>
#include <corvale/Stage.h>
#include <engineering/ReferencePoints.h>
#include <grounds/PlaneGround.h>
#include <interfaces/CustomInterfaceRatios.h>
#include <interfaces/CustomInterfaceValues.h>
#include <interfaces/Eurocode7Interface.h>
#include <materials/CustomConcrete.h>
#include <materials/Steel.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/Units.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <quorvane/BearingCapacityAlgorithm.h>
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
#include <tilvern/ActiveCoefficients.h>
#include <tilvern/AtRestCoefficients.h>
#include <tilvern/PassiveCoefficients.h>
#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace Morrowfell::Corvale {
namespace {

using Length = Quantity<0, 1, 0>;
using Stress = Quantity<1, -1, -2>;
using Weight = Quantity<1, -2, -2>;
using Scalar = Quantity<0, 0, 0>;

// The item as the project file holds it.
std::string Form(const Item& item) { return Testing::WrittenForm(item); }

// Moves an item away from its defaults through the setters of every family it belongs to.
void ChangeFamilyValues(Item& item) {
  item.SetNotes("changed notes");
  if (auto* space = dynamic_cast<SpaceItem*>(&item)) {
    space->SetX(Length(2.5));
    space->SetY(Length(-1.5));
    space->SetDepth(Length(0.75));
  }
  if (auto* soil = dynamic_cast<Soil*>(&item)) {
    soil->SetStrictValidation(false);
    soil->SetWeights(Weight(15000.0), Weight(19500.0));
    soil->SetShearModulus(Stress(2.5e7), 0);
  }
  if (auto* material = dynamic_cast<ManMadeMaterial*>(&item)) material->SetYoungsModulus(Stress(2.1e10));
  if (auto* layer = dynamic_cast<Layer*>(&item)) layer->SetThickness(Length(3.25));
  if (auto* action = dynamic_cast<DirectAction*>(&item)) action->SetVariability(Variability(Variability::Accidental));
  if (auto* water = dynamic_cast<WaterTable*>(&item)) water->SetDensity(Quantity<1, -3, 0>(1025.0));
  if (auto* info = dynamic_cast<ProjectInfo*>(&item)) info->SetDescription("changed description");
  if (auto* foundation = dynamic_cast<SpreadFoundation*>(&item)) foundation->SetThickness(Length(0.9));
  if (auto* stage = dynamic_cast<ConstructionStage*>(&item)) stage->SetDesignSituation(Situation(Situation::transient));
  if (auto* algorithm = dynamic_cast<OptionAlgorithm*>(&item)) algorithm->SetOption(1);
}

// One stored kind: how to make it with its defaults, what of its own to change beyond the values of
// its families (nothing when it has no member of its own), and its class's Swap.
struct Kind {
  std::function<std::shared_ptr<Item>(const std::string& name)> make;
  std::function<void(Item&)> change_own;
  std::function<void(Item&, Item&)> swap;
};

template <class T>
std::shared_ptr<Item> MakeNamed(const std::string& name) {
  using Structure = DesignStandard::StructureType;
  using State = EN1997::LimitState;
  if constexpr (std::is_same_v<T, Stage>)
    return std::make_shared<Stage>(name, false, "");
  else if constexpr (std::is_same_v<T, WallFriction>)
    return std::make_shared<WallFriction>(name, 0, false, "");
  else if constexpr (std::is_base_of_v<OptionAlgorithm, T>)
    return std::make_shared<T>(name, 0, "");
  else if constexpr (std::is_same_v<T, ENV1997>)
    return std::make_shared<ENV1997>(name, Structure::SpreadFoundations, ENV1997::DesignCase::A, "");
  else if constexpr (std::is_same_v<T, EN1997>)
    return std::make_shared<EN1997>(name, Structure::SpreadFoundations, State::GEO, 1, 1, "");
  else if constexpr (std::is_same_v<T, BSEN1997>)
    return std::make_shared<BSEN1997>(name, Structure::SpreadFoundations, State::GEO, 1, BSEN1997::PileTesting::None,
                                      "");
  else if constexpr (std::is_base_of_v<EN1997, T>)
    return std::make_shared<T>(name, Structure::SpreadFoundations, State::GEO, 1, "");
  else
    return std::make_shared<T>(name, "");
}

template <class T>
Kind Of(std::function<void(T&)> change_own = [](T&) {}) {
  return {MakeNamed<T>, [change_own](Item& item) { change_own(dynamic_cast<T&>(item)); },
          [](Item& a, Item& b) { dynamic_cast<T&>(a).Swap(dynamic_cast<T&>(b)); }};
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      Of<ConstructionSite>(),
      Of<Party>(),
      Of<Amendment>(),
      Of<PlaneGround>(),
      Of<OrdnanceDatum>(),
      Of<ObservationPoint>(),
      Of<Borehole>(),
      Of<SoilLayer>(),
      Of<RigidLayer>([](RigidLayer& l) { l.SetUnitWeight(Weight(23000.0)); }),
      Of<StandardPenetrationTest>([](StandardPenetrationTest& t) {
        t.SetDepth(Length(4.5));
        t.SetBlowCount(17);
      }),
      Of<GroundWaterTable>(),
      Of<StandingWaterTable>(),
      Of<LinearSeepageWaterTable>(),
      Of<ForceAction>(),
      Of<MomentAction>(),
      Of<CombinationOfActions>(),
      Of<CustomUniformSurcharge>(),
      Of<HighwaySurcharge>([](HighwaySurcharge& s) { s.SetLoadingType(2); }),
      Of<RailwaySurcharge>([](RailwaySurcharge& s) { s.SetLoadingType(1); }),
      Of<BuildingSurcharge>([](BuildingSurcharge& s) { s.SetNoOfStories(3); }),
      Of<FootpathSurcharge>(),
      Of<Gravel>(),
      Of<Sand>(),
      Of<Silt>(),
      Of<CoarseSilt>(),
      Of<Clay>(),
      Of<CustomGranularSoil>(),
      Of<CustomCohesiveSoil>(),
      Of<MadeGround>(),
      Of<CohesiveMadeGround>(),
      Of<OrganicSoil>(),
      Of<RiverSoil>(),
      Of<Rock>(),
      Of<Chalk>(),
      Of<CustomConcrete>(),
      Of<CustomSteel>(),
      Of<CircularSection>([](CircularSection& s) { s.SetDiameter(Length(0.6)); }),
      Of<RectangularSection>([](RectangularSection& s) {
        s.SetBreadth(Length(0.4));
        s.SetDepth(Length(0.7));
      }),
      Of<CustomSection>([](CustomSection& s) { s.SetCircumference(Length(1.9)); }),
      Of<AlphaAlgorithm>(),
      Of<BetaAlgorithm>(),
      Of<LateralEarthPressureCoefficient>(),
      Of<WallFriction>(),
      Of<BearingCapacityAlgorithm>(),
      Of<Shrinkage>(),
      Of<Eurocode7Interface>(),
      Of<CustomInterfaceRatios>(),
      Of<CustomInterfaceValues>(),
      Of<ActiveCoefficients>(),
      Of<PassiveCoefficients>(),
      Of<AtRestCoefficients>(),
      Of<BS8004>(),
      Of<CustomWorkingStressDesignStandard>(),
      Of<ENV1997>(),
      Of<EN1997>(),
      Of<BSEN1997>(),
      Of<ISEN1997>(),
      Of<CustomEN1997>(),
      Of<PadFooting>([](PadFooting& f) {
        f.SetBreadth(Length(2.2));
        f.SetLength(Length(2.8));
      }),
      Of<StripFooting>([](StripFooting& f) { f.SetBreadth(Length(1.4)); }),
      Of<CircularFooting>([](CircularFooting& f) { f.SetDiameter(Length(1.8)); }),
      Of<Stage>(),
  };
  return kinds;
}

class ItemCopy : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    RegisterXML();
    plain = GetParam().make("Plain");
    changed = GetParam().make("Changed");
    ChangeFamilyValues(*changed);
    GetParam().change_own(*changed);
  }

  std::shared_ptr<Item> plain;
  std::shared_ptr<Item> changed;
};

TEST_P(ItemCopy, CloneCopyAndSwapCarryEveryStoredValue) {
  SCOPED_TRACE(ClassName(*plain));
  const std::string plain_form = Form(*plain);
  const std::string changed_form = Form(*changed);
  ASSERT_NE(plain_form, changed_form);  // the changes show, so a member left behind would show too

  const std::unique_ptr<Item> clone(changed->Clone());
  EXPECT_EQ(typeid(*clone), typeid(*changed));
  EXPECT_EQ(Form(*clone), changed_form);

  // A clone shares nothing the original owns: changing it leaves the original as it was.
  const std::unique_ptr<Item> edited(plain->Clone());
  ChangeFamilyValues(*edited);
  GetParam().change_own(*edited);
  EXPECT_EQ(Form(*plain), plain_form);

  const std::shared_ptr<Item> target = GetParam().make("Target");
  target->Copy(*changed);
  EXPECT_EQ(Form(*target), changed_form);

  const std::unique_ptr<Item> left(changed->Clone());
  const std::unique_ptr<Item> right(plain->Clone());
  GetParam().swap(*left, *right);
  EXPECT_EQ(Form(*left), plain_form);
  EXPECT_EQ(Form(*right), changed_form);
}

// Each case is named after its class.
std::string KindName(const ::testing::TestParamInfo<Kind>& info) {
  const std::string name = ClassName(*info.param.make(""));
  return name.substr(name.rfind(':') + 1);
}

void PrintTo(const Kind& kind, std::ostream* out) { *out << ClassName(*kind.make("")); }

INSTANTIATE_TEST_SUITE_P(EveryStoredKind, ItemCopy, ::testing::ValuesIn(Kinds()), KindName);

}  // namespace
}  // namespace Morrowfell::Corvale
