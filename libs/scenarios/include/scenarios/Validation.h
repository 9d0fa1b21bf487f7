#pragma once

#include <scenarios/ScenarioCommand.h>

#include <memory>
#include <string>

namespace Morrowfell {

// The base of the validation commands: checks of a stage that run in full when validated.
class Validation : public ScenarioCommand {
 public:
  Validation(const std::string& name, std::weak_ptr<ConstructionStage> stage, std::weak_ptr<DesignStandard> standard,
             const std::string& notes);

  std::string Category() const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  // Validating a validation runs its checks.
  bool IsValidation() const override;
};

}  // namespace Morrowfell
