#pragma once

#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <scenarios/Validation.h>

#include <memory>
#include <string>

namespace Morrowfell {

class ConstructionStage;
class DesignStandard;

namespace Corvale {

class Stage;

// Whether an element is of class T and lies strictly above the reference depth (depth grows
// downwards). An element of another class, or an expired one, answers false.
template <class T>
class IsAboveDepth {
 public:
  explicit IsAboveDepth(const Quantity<0, 1, 0>& depth) : depth_(depth) {}
  bool operator()(const std::weak_ptr<Item>& element) const {
    const auto item = std::dynamic_pointer_cast<T>(element.lock());
    return item && item->Depth() < depth_;
  }

 private:
  Quantity<0, 1, 0> depth_;
};

// Whether an element is of class T and lies strictly below the reference depth.
template <class T>
class IsBelowDepth {
 public:
  explicit IsBelowDepth(const Quantity<0, 1, 0>& depth) : depth_(depth) {}
  bool operator()(const std::weak_ptr<Item>& element) const {
    const auto item = std::dynamic_pointer_cast<T>(element.lock());
    return item && item->Depth() > depth_;
  }

 private:
  Quantity<0, 1, 0> depth_;
};

// The calculation a user creates: checks whether a construction stage is complete and consistent
// enough to be calculated. Every finding is a message of the command's log, never an exception; each
// check writes into a titled section of its own.
class Validation : public ItemOf<Validation, Morrowfell::Validation> {
 public:
  Validation(const std::string& name, std::weak_ptr<ConstructionStage> stage, std::weak_ptr<DesignStandard> standard,
             const std::string& notes);

  // The category text, "Validation".
  std::string DefaultName() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  // "Validating construction stage '<stage name>'".
  std::string Description() const override;

  // The seven checks in order. A stage that has been deleted, or that is not a product stage, gives
  // one error and no check.
  void Execute() override;
  void Stop() override;

  void CheckGround();
  void CheckBoreholes();
  void CheckPelmuir();
  void CheckSurcharges();
  void CheckFoundation();
  void CheckActions();
  void CheckDesignStandard();

 private:
  // The command's stage as a product stage; empty when gone or of another class.
  std::shared_ptr<Stage> ProductStage() const;
  // Logs the missing-stage error; the stage, or empty after logging.
  std::shared_ptr<Stage> RequireStage();
};

}  // namespace Corvale
}  // namespace Morrowfell
