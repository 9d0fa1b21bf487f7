/*
 * Names the resource numbers that the library's classes use for texts, pictures and cursors, with
 * a helper that fetches a text from the module.
 */
#pragma once
// Text and picture numbers of the scenarios library.

#include <scenarios/ScenariosDLL.h>

#include <platform/ModuleText.h>

#include <string>

namespace Morrowfell::ScenariosText {

enum : int {
  scenarios_category = 9500,
  calculations_category = 9501,
  stage_factory_name = 9502,
  scenario = 9503,
  stage = 9504,
  construction_stage = 9505,
  sequence = 9506,
  construction_sequence = 9507,
  calculation = 9508,
  validation = 9510,
  no_stage = 9533,
};

}  // namespace Morrowfell::ScenariosText

namespace Morrowfell::ScenariosPicture {

enum : int {
  scenario = 9500,
  construction_stage = 9501,
  construction_sequence = 9502,
  calculation = 9503,
  validation = 9504,
  // The cursors start at 9500 again. They are loaded through CursorResource and the pictures
  // through BitmapResource, so equal numbers do not clash.
  scenario_dropping = 9500,
  scenario_copying = 9501,
  command_dropping = 9502,
  command_copying = 9503,
};

}  // namespace Morrowfell::ScenariosPicture

namespace Morrowfell {

inline std::string ScenariosString(int id) { return ModuleText<ScenariosDLL>(id); }

}  // namespace Morrowfell
