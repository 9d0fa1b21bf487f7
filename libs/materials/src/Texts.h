#pragma once
// Text and picture numbers of the materials library, and the range refusal shared by its setters.

#include <materials/MaterialsDLL.h>
#include <platform/ModuleText.h>
#include <platform/Range.h>

#include <string>
#include <utility>

namespace Morrowfell::MaterialsText {

enum Text {
  materials = 3001,
  concretes = 3002,
  steels = 3003,
  custom_materials = 3005,
  grade_concrete = 3010,
  custom_concrete = 3011,
  grade_steel = 3012,
  custom_steel = 3013,
  custom_material = 3014,
  grade = 3032,
  mass_density = 3033,
  weight_density = 3034,
  yield_strength = 3036,
  cube_strength = 3038,
  cylinder_strength = 3039,
  range_inclusive = 3050,
  range_exclusive = 3051,
  empty_grade = 3052,
};

enum Picture {
  materials_bitmap = 3000,
  concretes_bitmap = 3001,
  grade_concrete_bitmap = 3002,
  custom_concrete_bitmap = 3003,
  steels_bitmap = 3004,
  grade_steel_bitmap = 3005,
  custom_steel_bitmap = 3006,
  custom_material_bitmap = 3007,
  dropping_cursor = 3000,
  copying_cursor = 3001,
};

// Engineering captions of the stiffness and strength rows.
enum EngineeringText { strength_caption = 2564, youngs_modulus_caption = 2634, poissons_ratio_caption = 2637 };

inline std::string Load(int id) { return ModuleText<MaterialsDLL>(id); }

// The range text with every <Property/> replaced by the caption.
std::string RangeText(const std::string& caption, bool lowerExclusive);

}  // namespace Morrowfell::MaterialsText
