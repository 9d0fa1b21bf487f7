#pragma once

#include <morrowfell/Item.h>
#include <scenarios/Calculation.h>

#include <memory>
#include <string>

namespace Morrowfell {

class ConstructionStage;
class DesignStandard;
class Situation;
class SpreadFoundation;

namespace Corvale {

class Stage;

// The base of the product's limit-state calculations. A run first validates the stage and keeps that
// log, whatever it found; then each step of the calculation writes into a titled section of its own.
class LimitState : public Calculation {
 public:
  LimitState(const std::string& name, std::weak_ptr<ConstructionStage> stage, std::weak_ptr<DesignStandard> standard,
             bool flag, const std::string& notes);

  // "Design Options".
  std::string Category() const override;
  BitmapResource CategoryImage(bool large) const override;

  // The stage's foundation; empty when there is none or the stage is gone.
  std::shared_ptr<SpreadFoundation> GetFoundation() const;
  std::string FoundationName() const;

  void Reset() override;
  // Runs a validation of the same stage and standard and adds its whole log to this one.
  void PreExecute() override;
  // The steps of the calculation; the factor steps only with a design standard. A stage that is gone,
  // or that is not a product stage, gives one error and no step.
  void Execute() override;
  void Stop() override;

  void ApplyMaterialFactors(const DesignStandard& standard, const Situation& situation);
  virtual void CalculateActions() = 0;
  virtual void ApplyActionFactors(const DesignStandard& standard, const Situation& situation) = 0;
  virtual void ApplyResistanceFactors(const DesignStandard& standard, const Situation& situation) = 0;
  void CalculateVerticalStresses();
  void CalculatePorePressures();
  void CalculateBearingPressure();

 protected:
  // The command's stage as a product stage; empty when gone or of another class.
  std::shared_ptr<Stage> ProductStage() const;

 private:
  void Initialize();
};

}  // namespace Corvale
}  // namespace Morrowfell
