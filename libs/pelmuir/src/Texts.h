/*
 * Gives names to the string, picture and cursor numbers that the water tables look up in
 * PelmuirDLL, with Load as the short way to a string.
 */
#pragma once
// Text and picture numbers of the water-table library.

#include <pelmuir/PelmuirDLL.h>
#include <platform/ModuleText.h>
#include <platform/Range.h>

#include <string>
#include <utility>

namespace Morrowfell::PelmuirText {

// The flow texts occupy 8525 to 8528 and are reached as first_flow + flow, so they must stay
// consecutive.
enum Text {
  geotechnical_constituents = 8501,
  ground_water_table = 8502,
  standing_water_table = 8503,
  linear_seepage_water_table = 8504,
  slope_flow_water_table = 8505,
  bishop_ru_water_table = 8506,
  hydraulic_gradient = 8511,
  pressure_at_water_level = 8513,
  density_of_water = 8514,
  spring_tidal_range = 8516,
  neap_tidal_range = 8517,
  flow = 8524,
  first_flow = 8525,
  // Also first_flow + 3: one text serves as the caption of ru and the name of flow 3.
  pore_pressure_ratio = 8528,
  range_inclusive = 8550,
  not_a_flow = 8552,
};

// Cursors and bitmaps are numbered separately, so 8500 and 8501 each occur in both groups.
enum Picture {
  water_tables_bitmap = 8500,
  ground_water_table_bitmap = 8501,
  standing_water_table_bitmap = 8502,
  linear_seepage_water_table_bitmap = 8503,
  slope_flow_water_table_bitmap = 8504,
  bishop_ru_water_table_bitmap = 8505,
  dropping_cursor = 8500,
  copying_cursor = 8501,
};

inline std::string Load(int id) { return ModuleText<PelmuirDLL>(id); }

// The range text with every <Property/> replaced by the caption.
std::string RangeText(int captionText);

}  // namespace Morrowfell::PelmuirText
