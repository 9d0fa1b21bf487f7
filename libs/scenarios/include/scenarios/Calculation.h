#pragma once

#include <scenarios/ScenarioCommand.h>

#include <memory>
#include <string>

namespace Morrowfell {

// The base of the calculations proper (limit states and the like).
class Calculation : public ScenarioCommand {
 public:
  // startSuspended: the command starts suspended, else idle. option: stored, copied and swapped.
  Calculation(const std::string& name, bool startSuspended, std::weak_ptr<ConstructionStage> stage,
              std::weak_ptr<DesignStandard> standard, bool option, const std::string& notes);

  bool Option() const;

  std::string DefaultName() const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

 private:
  bool option_;
};

}  // namespace Morrowfell
