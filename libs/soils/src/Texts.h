#pragma once
// Text and picture numbers of the soils library and small helpers shared by its sources.

#include <soils/SoilsDLL.h>
#include <morrowfell/Angle.h>
#include <platform/ModuleText.h>
#include <platform/Range.h>

#include <string>
#include <utility>

namespace Morrowfell::SoilsText {

enum Text {
  soils = 5000,
  materials = 5015,
  class_caption = 5021,
  state_caption = 5022,
  carbonate_content = 5030,
  dry_weight = 5036,
  wet_weight = 5037,
  angle_of_shearing = 5046,
  cohesion = 5048,
  minimum_undrained_strength = 5063,
  maximum_undrained_strength = 5064,
  undrained_strength_increase = 5065,
  depth_of_minimum = 5066,
  depth_of_maximum = 5067,
  increase_distance = 5068,
  half_strain = 5070,
  dry_above_wet = 5080,
  wet_below_dry = 5081,
  typical_range = 5082,
  not_a_class = 5083,
  not_a_state = 5084,
  no_stiffness = 5085,
  not_cohesive = 5086,
  no_such_level = 5087,
  maximum_below_minimum = 5088,
  maximum_above_minimum = 5089,
  range_inclusive = 5090,
  range_exclusive = 5091,
};

// Engineering captions of the stiffness rows.
enum EngineeringText {
  shear_modulus = 2629,
  shear_modulus_increase = 2630,
  reference_depth = 2632,
  depth_increment = 2633,
  youngs_modulus = 2634,
  youngs_modulus_increase = 2635,
  poissons_ratio = 2637,
  anisotropy = 2638,
};

enum Picture { soils_bitmap = 5000, dropping_cursor = 5000, copying_cursor = 5001 };

inline std::string Load(int id) { return ModuleText<SoilsDLL>(id); }

// A value as a refusal shows it: in the unit of the limits (angles in degrees).
template <class Q>
Q Shown(const Q& value, const Q& unitOf) {
  return value.ConvertedTo(unitOf);
}
inline Angle Shown(const Angle& value, const Angle&) { return value; }

}  // namespace Morrowfell::SoilsText
