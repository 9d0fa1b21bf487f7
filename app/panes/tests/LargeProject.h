#pragma once
// A large project made in code, eleven items per site: a sand and a clay, a layer of each in a
// borehole, a concrete and a pad footing of it, a force, a water table, a ground and a stage that
// gathers borehole, footing, force and water table. The reports' tests and their benchmark use it.

#include <corvale/Stage.h>

#include <actions/ForceAction.h>
#include <boreholes/Borehole.h>
#include <boreholes/SoilLayer.h>
#include <grounds/PlaneGround.h>
#include <materials/CustomConcrete.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/Quantity.h>
#include <pelmuir/GroundWaterTable.h>
#include <soils/Clay.h>
#include <soils/Sand.h>
#include <vizerive/PadFooting.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace Morrowfell::Testing {

constexpr int items_per_site = 11;

// Appends sites to the document's item list without announcing each item.
inline void FillLargeProject(BaseDocument& document, int sites) {
  const bool emits = document.emits_signals;
  document.emits_signals = false;
  for (int site = 0; site < sites; ++site) {
    const std::string n = std::to_string(site);
    auto sand = std::make_shared<Sand>("Sand " + n, "");
    auto clay = std::make_shared<Clay>("Clay " + n, "");
    auto upper = std::make_shared<SoilLayer>("Upper " + n, "");
    auto lower = std::make_shared<SoilLayer>("Lower " + n, "");
    upper->SetSoil(sand);
    lower->SetSoil(clay);
    auto borehole = std::make_shared<Borehole>("BH " + n, "");
    Borehole::AppendLayer(*borehole, upper);
    Borehole::AppendLayer(*borehole, lower);
    auto concrete = std::make_shared<CustomConcrete>("Concrete " + n);
    auto pad = std::make_shared<PadFooting>("Pad " + n, "");
    pad->SetMaterial(concrete);
    pad->SetBreadth(Quantity<0, 1, 0>(1.0 + (site % 20) * 0.1));
    auto force = std::make_shared<ForceAction>("Force " + n, "");
    force->SetF_z(Quantity<1, 1, -2>(-1000.0 * (site % 97 + 1)));
    auto water = std::make_shared<GroundWaterTable>("Water " + n, "");
    auto ground = std::make_shared<PlaneGround>("Ground " + n);
    auto stage = std::make_shared<Corvale::Stage>("Stage " + n, true, "");
    for (const std::shared_ptr<Item>& element :
         std::initializer_list<std::shared_ptr<Item>>{borehole, pad, force, water}) {
      stage->InsertElement(element);
    }
    for (const std::shared_ptr<Item>& item : std::initializer_list<std::shared_ptr<Item>>{
             sand, clay, upper, lower, borehole, concrete, pad, force, water, ground, stage}) {
      document.Items().push_back(item);
    }
  }
  document.emits_signals = emits;
}

}  // namespace Morrowfell::Testing
