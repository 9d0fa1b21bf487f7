/*
 * Numbers by which the library's classes load their texts, pictures and cursors from the sections
 * module. A change here must be matched in the module's resources.
 */
#pragma once

// Numbers of the texts and pictures of the sections library.
namespace Morrowfell::SectionTexts {

enum Text {
  sections = 3500,
  moulded_sections = 3501,
  hot_rolled_sections = 3502,
  rectangular_section = 3510,
  circular_section = 3511,
  custom_section = 3512,
  larssen_section = 3513,
  frodingham_section = 3514,
  bearing_pile_section = 3515,
  circumference = 3541,
  area = 3542,
  breadth = 3543,
  depth = 3544,
  diameter = 3548,
  section_modulus = 3554,
  second_moment = 3555,
  value_range = 3561
};

// Picture numbers do not run parallel to the texts: 3502 is the hot-rolled text but the
// rectangular bitmap.
enum Picture {
  sections_bitmap = 3500,
  moulded_bitmap = 3501,
  rectangular_bitmap = 3502,
  circular_bitmap = 3503,
  custom_bitmap = 3504,
  hot_rolled_bitmap = 3505,
  larssen_bitmap = 3506,
  frodingham_bitmap = 3507,
  bearing_pile_bitmap = 3508,
  // Repeats the number of sections_bitmap; the two stay apart because one is loaded as a cursor,
  // the other as a bitmap.
  dropping_cursor = 3500,
  copying_cursor = 3501
};

}  // namespace Morrowfell::SectionTexts
