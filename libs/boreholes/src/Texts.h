#pragma once
// Text and picture numbers of the boreholes library, and the building of range refusals.

#include <boreholes/BoreholesDLL.h>
#include <platform/ModuleText.h>
#include <platform/Range.h>

#include <string>

namespace Morrowfell::BoreholesText {

enum : int {
  borehole = 8000,
  category = 8002,
  layer = 8008,
  layers = 8009,
  soil_layer = 8010,
  rigid_layer = 8011,
  standard_penetration_test = 8012,
  thickness = 8013,
  dip = 8014,
  tests = 8015,
  soil = 8018,
  saturated = 8019,
  drained = 8020,
  no_layers = 8021,
  unit_weight_not_positive = 8022,
  no_soil = 8023,
  test_category = 8027,
  blow_count = 8028,
  range_inclusive = 8050,
  range_lower_exclusive = 8051,
};

}  // namespace Morrowfell::BoreholesText

namespace Morrowfell::BoreholesPicture {

enum : int {
  category = 8000,
  borehole = 8001,
  layers = 8002,
  soil_layer = 8003,
  rigid_layer = 8004,
  standard_penetration_test = 8005,
  soil_layer_pattern = 8032,
  rigid_layer_pattern = 8033,
  dropping_cursor = 8000,
  copying_cursor = 8001,
};

}  // namespace Morrowfell::BoreholesPicture

namespace Morrowfell {

// The range text with <Property/> replaced by the row caption; the error fills the other tags.
inline std::string BoreholesRangeText(int textId, const std::string& property) {
  return ModulePropertyText<BoreholesDLL>(textId, property);
}

inline std::string BoreholesString(int id) { return ModuleText<BoreholesDLL>(id); }

}  // namespace Morrowfell
