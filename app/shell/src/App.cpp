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

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <boreholes/Borehole.h>
#include <engineering/ReferencePoints.h>
#include <grounds/PlaneGround.h>
#include <morrowfell/ClassName.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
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

}  // namespace

std::shared_ptr<App> App::Instance() {
  static std::shared_ptr<App> instance(new App());
  return instance;
}

App::App() = default;
App::~App() = default;

// The property grid and its inspectors join the program in their own step; until then no item kind
// has an inspector and the grid shows nothing.
void App::RegisterInspectors() {}

void App::RegisterGraphics() {
  auto& factory = GraphicsFactory::Instance();
  for (const auto& row : GraphicRows()) factory.Register(row.key, row.creator);
}

void App::RegisterExtras() {}

std::vector<std::string> App::GraphicKeys() {
  std::vector<std::string> keys;
  for (const auto& row : GraphicRows()) keys.push_back(row.key);
  return keys;
}

}  // namespace Morrowfell::Corvale
