#include <scenarios/Calculation.h>

#include "Texts.h"

namespace Morrowfell {

Calculation::Calculation(const std::string& name, bool startSuspended, std::weak_ptr<ConstructionStage> stage,
                         std::weak_ptr<DesignStandard> standard, bool option, const std::string& notes)
    : ScenarioCommand(name, std::move(stage), std::move(standard), notes), option_(option) {
  if (startSuspended) {
    Suspend();
  }
}

bool Calculation::Option() const { return option_; }

std::string Calculation::DefaultName() const { return ScenariosString(ScenariosText::calculation); }

CursorResource Calculation::DroppingCursor() const {
  return CursorResource(ScenariosPicture::command_dropping, ScenariosDLL::Instance());
}

CursorResource Calculation::CopyingCursor() const {
  return CursorResource(ScenariosPicture::command_copying, ScenariosDLL::Instance());
}

}  // namespace Morrowfell
