#pragma once
// Text and picture numbers of the grounds library.

#include <grounds/GroundsDLL.h>
#include <morrowfell/Angle.h>
#include <platform/ModuleText.h>
#include <platform/Range.h>

#include <string>
#include <utility>

namespace Morrowfell::GroundsText {

enum Text {
  geometrical_objects = 7001,
  plane_ground = 7002,
  stepped_ground = 7003,
  linear_slope = 7004,
  bilinear_slope = 7005,
  step_width = 7009,
  step_height = 7010,
  flat_length = 7011,
  slope_height = 7013,
  slope_angle = 7014,
  crest_slope_angle = 7015,
  upper_slope_height = 7016,
  upper_slope_angle = 7017,
  range_inclusive = 7050,
  range_exclusive = 7051,
  bad_extent = 7052,
};

// The plane ground's slope row is captioned by the engineering library.
enum EngineeringText { plane_slope_angle = 2559 };

enum Picture {
  grounds_bitmap = 7000,
  plane_ground_bitmap = 7001,
  stepped_ground_bitmap = 7002,
  linear_slope_bitmap = 7003,
  bilinear_slope_bitmap = 7004,
  dropping_cursor = 7000,
  copying_cursor = 7001,
};

inline std::string Load(int id) { return ModuleText<GroundsDLL>(id); }

}  // namespace Morrowfell::GroundsText
