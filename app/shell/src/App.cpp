#include <shell/App.h>

#include <drawing/GraphicsFactory.h>
#include <graphics/BoreholeGraphic.h>
#include <graphics/CircularFootingGraphic.h>
#include <graphics/CombinationOfActionsGraphic.h>
#include <graphics/ForceActionGraphic.h>
#include <graphics/MomentActionGraphic.h>
#include <graphics/ObservationPointGraphic.h>
#include <graphics/OrdnanceDatumGraphic.h>
#include <graphics/PadFootingGraphic.h>
#include <graphics/PlaneGroundGraphic.h>
#include <graphics/StripFootingGraphic.h>
#include <graphics/UniformSurchargeGraphic.h>
#include <graphics/WaterTableGraphic.h>

#include <inspector/InspectorFactory.h>
#include <inspector/ItemInspector.h>
#include <inspector/TMfVerticalGrid.h>
#include <inspectors/ActionInspector.h>
#include <inspectors/AlgorithmInspector.h>
#include <inspectors/BoreholeInspector.h>
#include <inspectors/CalculationInspector.h>
#include <inspectors/DesignStandardInspector.h>
#include <inspectors/FootingInspector.h>
#include <inspectors/GroundInspector.h>
#include <inspectors/InterfaceInspector.h>
#include <inspectors/MaterialInspector.h>
#include <inspectors/ProjectInspector.h>
#include <inspectors/ScenarioInspector.h>
#include <inspectors/SectionInspector.h>
#include <inspectors/SoilInspector.h>
#include <inspectors/SurchargeInspector.h>
#include <inspectors/WaterTableInspector.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BetaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/Scour.h>
#include <algorithms/Shrinkage.h>
#include <algorithms/StressLimit.h>
#include <algorithms/WallAdhesion.h>
#include <algorithms/WallFriction.h>
#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <boreholes/StandardPenetrationTest.h>
#include <corvale/BearingULS.h>
#include <corvale/Stage.h>
#include <corvale/Validation.h>
#include <engineering/ReferencePoints.h>
#include <grounds/PlaneGround.h>
#include <interfaces/CustomInterfaceRatios.h>
#include <interfaces/CustomInterfaceValues.h>
#include <interfaces/Eurocode7Interface.h>
#include <materials/CustomConcrete.h>
#include <materials/CustomMaterial.h>
#include <materials/GradeConcrete.h>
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
#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

namespace Morrowfell::Corvale {

namespace {

template <class T>
GraphicPtr CreateWaterTableGraphic(std::shared_ptr<const Item> item) {
  return std::make_shared<WaterTableGraphic<T>>(std::dynamic_pointer_cast<const T>(item));
}

struct GraphicRow {
  std::string key;
  GraphicsFactory::Creator creator;
};

std::vector<GraphicRow> GraphicRows() {
  return {
      {ClassName(typeid(OrdnanceDatum)), &OrdnanceDatumGraphic::Create},
      {ClassName(typeid(ObservationPoint)), &ObservationPointGraphic::Create},
      {ClassName(typeid(PlaneGround)), &PlaneGroundGraphic::Create},
      {ClassName(typeid(Borehole)), &BoreholeGraphic::Create},
      {ClassName(typeid(GroundWaterTable)), &CreateWaterTableGraphic<GroundWaterTable>},
      {ClassName(typeid(StandingWaterTable)), &CreateWaterTableGraphic<StandingWaterTable>},
      {ClassName(typeid(LinearSeepageWaterTable)), &CreateWaterTableGraphic<LinearSeepageWaterTable>},
      {ClassName(typeid(ForceAction)), &ForceActionGraphic::Create},
      {ClassName(typeid(MomentAction)), &MomentActionGraphic::Create},
      {ClassName(typeid(CombinationOfActions)), &CombinationOfActionsGraphic::Create},
      {ClassName(typeid(CustomUniformSurcharge)), &UniformSurchargeGraphic::Create},
      {ClassName(typeid(HighwaySurcharge)), &UniformSurchargeGraphic::Create},
      {ClassName(typeid(RailwaySurcharge)), &UniformSurchargeGraphic::Create},
      {ClassName(typeid(FootpathSurcharge)), &UniformSurchargeGraphic::Create},
      {ClassName(typeid(BuildingSurcharge)), &UniformSurchargeGraphic::Create},
      {ClassName(typeid(PadFooting)), &PadFootingGraphic::Create},
      {ClassName(typeid(StripFooting)), &StripFootingGraphic::Create},
      {ClassName(typeid(CircularFooting)), &CircularFootingGraphic::Create},
  };
}

template <class T>
ItemInspector* CreateInspector(TMfVerticalGrid& grid, const BaseDocument& document) {
  return new T(grid, document);
}

struct InspectorRow {
  std::string key;
  InspectorFactory::Creator creator;
};

std::vector<InspectorRow> InspectorRows() {
  const InspectorFactory::Creator reference_point = &CreateInspector<ReferencePointInspector>;
  const InspectorFactory::Creator ground = &CreateInspector<GroundInspector>;
  const InspectorFactory::Creator borehole = &CreateInspector<BoreholeInspector>;
  const InspectorFactory::Creator water_table = &CreateInspector<WaterTableInspector>;
  const InspectorFactory::Creator action = &CreateInspector<ActionInspector>;
  const InspectorFactory::Creator surcharge = &CreateInspector<SurchargeInspector>;
  const InspectorFactory::Creator footing = &CreateInspector<FootingInspector>;
  const InspectorFactory::Creator calculation = &CreateInspector<CalculationInspector>;
  const InspectorFactory::Creator scenario = &CreateInspector<ScenarioInspector>;
  const InspectorFactory::Creator soil = &CreateInspector<SoilInspector>;
  const InspectorFactory::Creator standard = &CreateInspector<DesignStandardInspector>;
  const InspectorFactory::Creator project = &CreateInspector<ProjectInspector>;
  const InspectorFactory::Creator concrete = &CreateInspector<ConcreteInspector>;
  const InspectorFactory::Creator material = &CreateInspector<MaterialInspector>;
  const InspectorFactory::Creator section = &CreateInspector<MouldedSectionInspector>;
  const InspectorFactory::Creator algorithm = &CreateInspector<OptionAlgorithmInspector>;
  const InspectorFactory::Creator interface = &CreateInspector<InterfaceInspector>;
  return {
      {ClassName(typeid(ConstructionSite)), project},
      {ClassName(typeid(Party)), project},
      {ClassName(typeid(Amendment)), project},
      {ClassName(typeid(OrdnanceDatum)), reference_point},
      {ClassName(typeid(ObservationPoint)), reference_point},
      {ClassName(typeid(PlaneGround)), ground},
      {ClassName(typeid(Borehole)), borehole},
      {ClassName(typeid(SoilLayer)), borehole},
      {ClassName(typeid(RigidLayer)), borehole},
      {ClassName(typeid(StandardPenetrationTest)), borehole},
      {ClassName(typeid(GroundWaterTable)), water_table},
      {ClassName(typeid(StandingWaterTable)), water_table},
      {ClassName(typeid(LinearSeepageWaterTable)), water_table},
      {ClassName(typeid(ForceAction)), action},
      {ClassName(typeid(MomentAction)), action},
      {ClassName(typeid(CombinationOfActions)), action},
      {ClassName(typeid(CustomUniformSurcharge)), surcharge},
      {ClassName(typeid(HighwaySurcharge)), surcharge},
      {ClassName(typeid(RailwaySurcharge)), surcharge},
      {ClassName(typeid(FootpathSurcharge)), surcharge},
      {ClassName(typeid(BuildingSurcharge)), surcharge},
      {ClassName(typeid(PadFooting)), footing},
      {ClassName(typeid(StripFooting)), footing},
      {ClassName(typeid(CircularFooting)), footing},
      {ClassName(typeid(GradeConcrete)), concrete},
      {ClassName(typeid(CustomConcrete)), concrete},
      {ClassName(typeid(CustomMaterial)), material},
      {ClassName(typeid(Gravel)), soil},
      {ClassName(typeid(Sand)), soil},
      {ClassName(typeid(Silt)), soil},
      {ClassName(typeid(CoarseSilt)), soil},
      {ClassName(typeid(Clay)), soil},
      {ClassName(typeid(MadeGround)), soil},
      {ClassName(typeid(CohesiveMadeGround)), soil},
      {ClassName(typeid(OrganicSoil)), soil},
      {ClassName(typeid(RiverSoil)), soil},
      {ClassName(typeid(Chalk)), soil},
      {ClassName(typeid(Rock)), soil},
      {ClassName(typeid(CustomGranularSoil)), soil},
      {ClassName(typeid(CustomCohesiveSoil)), soil},
      {ClassName(typeid(CircularSection)), section},
      {ClassName(typeid(RectangularSection)), section},
      {ClassName(typeid(CustomSection)), section},
      {ClassName(typeid(Scour)), algorithm},
      {ClassName(typeid(Shrinkage)), algorithm},
      {ClassName(typeid(WallAdhesion)), algorithm},
      {ClassName(typeid(SkinFrictionLimit)), algorithm},
      {ClassName(typeid(BearingPressureLimit)), algorithm},
      {ClassName(typeid(AlphaAlgorithm)), algorithm},
      {ClassName(typeid(BetaAlgorithm)), algorithm},
      {ClassName(typeid(LateralEarthPressureCoefficient)), algorithm},
      {ClassName(typeid(WallFriction)), algorithm},
      {ClassName(typeid(BearingCapacityAlgorithm)), algorithm},
      {ClassName(typeid(Eurocode7Interface)), interface},
      {ClassName(typeid(CustomInterfaceRatios)), interface},
      {ClassName(typeid(CustomInterfaceValues)), interface},
      {ClassName(typeid(ENV1997)), standard},
      {ClassName(typeid(EN1997)), standard},
      {ClassName(typeid(BSEN1997)), standard},
      {ClassName(typeid(ISEN1997)), standard},
      {ClassName(typeid(CustomEN1997)), standard},
      {ClassName(typeid(BS8004)), standard},
      {ClassName(typeid(CustomWorkingStressDesignStandard)), standard},
      {ClassName(typeid(ConstructionSequence)), scenario},
      {ClassName(typeid(Stage)), scenario},
      // The calculations the program creates show their stage and design standard.
      {ClassName(typeid(Validation)), calculation},
      {ClassName(typeid(BearingULS)), calculation},
  };
}

}  // namespace

std::shared_ptr<App> App::Instance() {
  static std::shared_ptr<App> instance(new App());
  return instance;
}

App::App() = default;
App::~App() = default;

void App::RegisterInspectors() {
  auto& factory = InspectorFactory::Instance();
  for (const auto& row : InspectorRows()) factory.Register(row.key, row.creator);
  // A grade concrete's library file opens from the grid only from the shipped grades' folder (or
  // beside its project).
  SetGradeFileFolder(MaterialsPath());
}

void App::RegisterGraphics() {
  auto& factory = GraphicsFactory::Instance();
  for (const auto& row : GraphicRows()) factory.Register(row.key, row.creator);
  factory.RegisterStripGraphic(&BoreholeGraphic::Create);
}

void App::RegisterExtras() {}

std::vector<std::string> App::InspectorKeys() {
  std::vector<std::string> keys;
  for (const auto& row : InspectorRows()) keys.push_back(row.key);
  return keys;
}

std::vector<std::string> App::GraphicKeys() {
  std::vector<std::string> keys;
  for (const auto& row : GraphicRows()) keys.push_back(row.key);
  return keys;
}

}  // namespace Morrowfell::Corvale
