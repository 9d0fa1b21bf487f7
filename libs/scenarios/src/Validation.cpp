/*
 * Gives checking commands their category text, picture and cursors from the scenarios module and
 * marks them as validations; name, stage, standard and notes are handed on to ScenarioCommand.
 */
#include <scenarios/Validation.h>

#include "Texts.h"

namespace Morrowfell {

Validation::Validation(const std::string& name, std::weak_ptr<ConstructionStage> stage,
                       std::weak_ptr<DesignStandard> standard, const std::string& notes)
    : ScenarioCommand(name, std::move(stage), std::move(standard), notes) {}

std::string Validation::Category() const { return ScenariosString(ScenariosText::validation); }

BitmapResource Validation::CategoryImage(bool large) const {
  return BitmapResource(ScenariosPicture::validation, ScenariosDLL::Instance(), large);
}

// Both cursors are shared with the calculations, which answer the same numbers, while the picture
// is the validation's own.
CursorResource Validation::DroppingCursor() const {
  return CursorResource(ScenariosPicture::command_dropping, ScenariosDLL::Instance());
}

CursorResource Validation::CopyingCursor() const {
  return CursorResource(ScenariosPicture::command_copying, ScenariosDLL::Instance());
}

bool Validation::IsValidation() const { return true; }

}  // namespace Morrowfell
