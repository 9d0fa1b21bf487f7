#pragma once

#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <scenarios/ConstructionStage.h>

#include <memory>
#include <string>

namespace Morrowfell {

class Action;
class Borehole;
class SpreadFoundation;
class WaterTable;

namespace Corvale {

// The product's construction stage: at most one ground, one borehole, one spread foundation and one
// action (any force, moment, combination or surcharge), any number of other positioned items, and
// nothing that has no position. The queries skip elements whose item has been destroyed and, between
// equal candidates, take the first in element order.
class Stage : public ItemOf<Stage, ConstructionStage, ConstructionStage> {
 public:
  using Length = Quantity<0, 1, 0>;

  // The flag is only stored, copied and swapped.
  Stage(const std::string& name, bool flag, const std::string& notes);

  bool Flag() const { return flag_; }

  // A ground, borehole, spread foundation or action replaces every element of its kind; any other
  // positioned item is added; an item without a position is refused (false).
  bool InsertElement(std::weak_ptr<Item> element) override;
  void RemoveGround();
  void RemoveBorehole();
  void RemoveFoundation();
  void RemoveAction();

  bool HasGround() const;
  bool HasBorehole() const;
  bool HasWaterTable() const;
  bool HasFoundation() const;
  bool HasAction() const;
  unsigned NoOfBoreholes() const;

  std::shared_ptr<Action> FindAction() const;
  std::shared_ptr<SpreadFoundation> FindFoundation() const;
  // The borehole nearest to the origin in plan.
  std::shared_ptr<Borehole> FindBorehole() const;
  // With one borehole, that one; with several, the nearest in plan to (x, y).
  std::shared_ptr<Borehole> FindNearestBoreholeTo(const Length& x, const Length& y) const;
  // The borehole whose bottom (its depth plus its length) is the shallowest.
  std::shared_ptr<Borehole> FindShallowestBorehole() const;
  std::shared_ptr<WaterTable> FindShallowestWaterTable() const;
  // Among the water tables strictly above the depth, the deepest.
  std::shared_ptr<WaterTable> FindDeepestWaterTableAbove(const Length& depth) const;

  // Every type but the stage's own.
  bool AcceptType(const std::string& type) const override;

  // "Construction Stage".
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  bool IsComposite() const override;
  bool IsValid() const override;

 private:
  bool flag_;
};

}  // namespace Corvale
}  // namespace Morrowfell
