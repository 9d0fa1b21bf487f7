#include "ReportTestSupport.h"

#include <reports/BoreholeReport.h>
#include <reports/LayerReport.h>

#include <algorithms/WallFriction.h>
#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <morrowfell/Units.h>
#include <soils/Sand.h>
#include <tilvern/Tilvern.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

namespace {

struct BoreholeAndLayerReport : BoreholeReport, LayerReport {};

const Item& AsItem(const Item& item) { return item; }

}  // namespace

TEST(BoreholeReport, LengthAndLayersTopFirst) {
  BoreholeAndLayerReport report;
  auto fill = std::make_shared<SoilLayer>("Made ground", "");
  fill->SetThickness(1.5 * SIUnits::m);
  auto rock = std::make_shared<RigidLayer>("Rock", "");
  rock->SetThickness(2.25 * SIUnits::m);
  rock->SetUnitWeight(22.5 * SIUnits::kN_per_m3);
  Borehole borehole("BH1", "");
  Borehole::AppendLayer(borehole, fill);
  Borehole::AppendLayer(borehole, rock);
  Borehole empty("BH2", "");

  EXPECT_EQ(AsItem(borehole).Accept(report), 1);
  EXPECT_EQ(AsItem(empty).Accept(report), 1);
  EXPECT_EQ(AsItem(*rock).Accept(report), 1);
  ExpectFields(report, "BH1",
               {{"type", "Borehole"}, {"length", "3.75 m"}, {"no_of_layers", "2"}, {"layers", "Made ground, Rock"}});
  ExpectFields(report, "BH2", {{"length", "0 m"}, {"no_of_layers", "0"}, {"layers", ""}});
  ExpectFields(report, "Rock",
               {{"type", "Rigid Layer"},
                {"thickness", "2.25 m"},
                {"dip", "0°"},
                {"unit_weight", "22.5 kN/m³"},
                {"active_coefficients", "-"},
                {"soil", ""}});
}

TEST(LayerReport, SoilLayerNamesWhatItRefersTo) {
  LayerReport report;
  auto sand = std::make_shared<Sand>("Loose sand", "");
  SoilLayer layer("Sand layer", "");
  layer.SetThickness(2.0 * SIUnits::m);
  layer.SetDip(Angle(5.0));
  layer.SetSoil(sand);
  layer.SetDrained(false);
  layer.SetFlagged(true);
  layer.SetWallFriction(std::make_shared<WallFriction>("Friction", 1, true, ""));
  layer.SetActiveCoefficients(std::make_shared<ActiveCoefficients>("Rankine Ka", ""));
  SoilLayer bare("Bare", "");

  EXPECT_EQ(AsItem(layer).Accept(report), 1);
  EXPECT_EQ(AsItem(bare).Accept(report), 1);
  ExpectFields(report, "Sand layer",
               {{"type", "Soil Layer"},
                {"thickness", "2 m"},
                {"dip", "5°"},
                {"soil", "Loose sand"},
                {"soil_type", "Sand"},
                {"drained", "No"},
                {"flagged", "Yes"},
                {"alpha_algorithm", "-"},
                {"wall_friction", "Friction"},
                {"lateral_earth_pressure_coefficient", "-"},
                {"active_coefficients", "Rankine Ka"},
                {"passive_coefficients", "-"},
                {"at_rest_coefficients", "-"},
                {"skin_friction_limit", "-"},
                {"bearing_pressure_limit", "-"},
                {"unit_weight", ""}});
  ExpectFields(report, "Bare", {{"soil", "-"}, {"soil_type", "-"}, {"drained", "Yes"}, {"flagged", "No"}});
}
