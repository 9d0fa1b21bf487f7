#pragma once

#include <actions/Action.h>
#include <actions/DirectAction.h>

#include <memory>
#include <vector>

namespace Morrowfell {

// Direct actions taken together. Forces are summed; moments are summed and the members' forces
// are transferred to the combination's own point. A member destroyed in the document leaves it.
class CombinationOfActions : public ItemOf<CombinationOfActions, Action, Action, SpaceItem> {
 public:
  using ActionList = std::vector<std::shared_ptr<DirectAction>>;

  // No members, at (0, 0, 0).
  CombinationOfActions(const std::string& name, const std::string& notes);

  // Members in the order added.
  const ActionList& Actions() const { return actions_; }
  // Appends; an empty pointer or an object already held is ignored.
  void AddAction(std::shared_ptr<DirectAction> action);
  // False when the object was not a member.
  bool RemoveAction(std::shared_ptr<DirectAction> action);

  Force F_x() const override;
  Force F_y() const override;
  Force F_z() const override;
  Moment M_x() const override;
  Moment M_y() const override;
  Moment M_z() const override;

  Force RepresentativeVerticalForce() const override;
  Force VerticalForce(const Variability& v) const override;

  std::string Type() const override;
  std::string Kind() const override;
  BitmapResource TypeImage(bool large) const override;
  BitmapResource KindImage(bool large) const override;

  // A removed action leaves the combination.
  void DropReferencesTo(const Item& gone) override;

 private:
  ActionList actions_;
};

}  // namespace Morrowfell
