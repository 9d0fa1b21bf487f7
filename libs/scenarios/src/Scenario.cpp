#include <scenarios/Scenario.h>

#include "Texts.h"

namespace Morrowfell {

Scenario::Scenario(const std::string& name, const std::string& notes) : Item(name, notes) {}

std::string Scenario::Kind() const { return ScenariosString(ScenariosText::scenario); }

BitmapResource Scenario::KindImage(bool large) const {
  return BitmapResource(ScenariosPicture::scenario, ScenariosDLL::Instance(), large);
}

CursorResource Scenario::DroppingCursor() const {
  return CursorResource(ScenariosPicture::scenario_dropping, ScenariosDLL::Instance());
}

CursorResource Scenario::CopyingCursor() const {
  return CursorResource(ScenariosPicture::scenario_copying, ScenariosDLL::Instance());
}

}  // namespace Morrowfell
