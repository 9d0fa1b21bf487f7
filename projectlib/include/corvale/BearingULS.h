#pragma once

#include <corvale/LimitState.h>
#include <morrowfell/MemberCopy.h>

#include <morrowfell/Quantity.h>

#include <memory>
#include <string>

namespace Morrowfell {

class BearingCapacityAlgorithm;
class WallFriction;

namespace Corvale {

// The ultimate limit state of bearing of the stage's foundation: the representative vertical action
// on it and the design vertical action under the design standard's partial factors.
class BearingULS : public ItemOf<BearingULS, LimitState> {
 public:
  using Force = Quantity<1, 1, -2>;

  BearingULS(const std::string& name, std::weak_ptr<ConstructionStage> stage, std::weak_ptr<DesignStandard> standard,
             bool flag, const std::string& notes);

  // "Bearing ULS".
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  // Names the stage and the standard; a deleted one shows as the bracketed missing-item text.
  std::string Description() const override;

  void Execute() override;
  void Stop() override;
  void CalculateActions() override;
  void ApplyActionFactors(const DesignStandard& standard, const Situation& situation) override;
  void ApplyResistanceFactors(const DesignStandard& standard, const Situation& situation) override;

  Force Frep() const { return frep_; }
  Force Fd() const { return fd_; }

  // Setting an item schedules the calculation; clearing it suspends the calculation.
  void SetBearingCapacityAlgorithm(std::shared_ptr<BearingCapacityAlgorithm> algorithm);
  std::shared_ptr<BearingCapacityAlgorithm> GetBearingCapacityAlgorithm() const { return algorithm_; }
  std::string BearingCapacityAlgorithmName() const;
  void SetBaseFriction(std::shared_ptr<WallFriction> friction);
  std::shared_ptr<WallFriction> GetBaseFriction() const { return base_friction_; }
  std::string BaseFrictionName() const;

 private:
  // The actions belong to the run that worked them out: a copy starts at 0.
  NotCopied<Force> frep_;
  NotCopied<Force> fd_;
  std::shared_ptr<WallFriction> base_friction_;
  std::shared_ptr<BearingCapacityAlgorithm> algorithm_;
};

}  // namespace Corvale
}  // namespace Morrowfell
