#include <reports/LayerReport.h>

#include <boreholes/Layer.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <morrowfell/Units.h>

namespace Morrowfell {

int LayerReport::Visit(const SoilLayer& layer) {
  RecordLayer(layer);
  RecordGuarded(layer, "soil", [&] { return NameOrDash(layer.SoilName()); });
  RecordGuarded(layer, "soil_type", [&] { return NameOrDash(layer.SoilType()); });
  RecordGuarded(layer, "drained", [&] { return Text(layer.IsDrained()); });
  RecordGuarded(layer, "flagged", [&] { return Text(layer.IsFlagged()); });
  RecordGuarded(layer, "alpha_algorithm", [&] { return NameOrDash(layer.AlphaAlgorithmName()); });
  RecordGuarded(layer, "wall_friction", [&] { return NameOrDash(layer.WallFrictionName()); });
  RecordGuarded(layer, "lateral_earth_pressure_coefficient",
                [&] { return NameOrDash(layer.LateralEarthPressureCoefficientName()); });
  return 1;
}

int LayerReport::Visit(const RigidLayer& layer) {
  RecordLayer(layer);
  RecordGuarded(layer, "unit_weight", [&] { return Text(layer.UnitWeight(), SIUnits::kN_per_m3); });
  return 1;
}

void LayerReport::RecordLayer(const Layer& layer) {
  BeginItem(layer);
  RecordGuarded(layer, "thickness", [&] { return Text(layer.Thickness(), SIUnits::m); });
  RecordGuarded(layer, "dip", [&] { return Text(layer.Dip()); });
  RecordGuarded(layer, "active_coefficients", [&] { return NameOrDash(layer.ActiveCoefficientsName()); });
  RecordGuarded(layer, "passive_coefficients", [&] { return NameOrDash(layer.PassiveCoefficientsName()); });
  RecordGuarded(layer, "at_rest_coefficients", [&] { return NameOrDash(layer.AtRestCoefficientsName()); });
  RecordGuarded(layer, "skin_friction_limit", [&] { return NameOrDash(layer.SkinFrictionLimitName()); });
  RecordGuarded(layer, "bearing_pressure_limit", [&] { return NameOrDash(layer.BearingPressureLimitName()); });
}

}  // namespace Morrowfell
