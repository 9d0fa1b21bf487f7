#include <actions/CombinationOfActions.h>

#include <actions/ActionsDLL.h>

#include <algorithm>

namespace Morrowfell {

namespace {
constexpr int type_text = 6007;
constexpr int kind_text = 6010;
constexpr int type_bitmap = 6003;
constexpr int kind_bitmap = 6003;
}  // namespace

CombinationOfActions::CombinationOfActions(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

void CombinationOfActions::DropReferencesTo(const Item& gone) {
  std::erase_if(actions_,
                [&gone](const std::shared_ptr<DirectAction>& a) { return static_cast<const Item*>(a.get()) == &gone; });
}

void CombinationOfActions::AddAction(std::shared_ptr<DirectAction> action) {
  if (!action) return;
  if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) return;
  actions_.push_back(std::move(action));
}

bool CombinationOfActions::RemoveAction(std::shared_ptr<DirectAction> action) {
  auto found = std::find(actions_.begin(), actions_.end(), action);
  if (!action || found == actions_.end()) return false;
  actions_.erase(found);
  return true;
}

Action::Force CombinationOfActions::F_x() const {
  Force sum;
  for (const auto& a : actions_) sum += a->F_x();
  return sum;
}

Action::Force CombinationOfActions::F_y() const {
  Force sum;
  for (const auto& a : actions_) sum += a->F_y();
  return sum;
}

Action::Force CombinationOfActions::F_z() const {
  Force sum;
  for (const auto& a : actions_) sum += a->F_z();
  return sum;
}

// Moments about the combination's own point: the members' moments plus (r_i - r_c) x F_i, with
// r = (x, y, depth).
Action::Moment CombinationOfActions::M_x() const {
  Moment sum;
  for (const auto& a : actions_) {
    const Length dy = a->GetY() - GetY(), dz = a->GetDepth() - GetDepth();
    sum += a->M_x() + dy * a->F_z() - dz * a->F_y();
  }
  return sum;
}

Action::Moment CombinationOfActions::M_y() const {
  Moment sum;
  for (const auto& a : actions_) {
    const Length dx = a->GetX() - GetX(), dz = a->GetDepth() - GetDepth();
    sum += a->M_y() + dz * a->F_x() - dx * a->F_z();
  }
  return sum;
}

Action::Moment CombinationOfActions::M_z() const {
  Moment sum;
  for (const auto& a : actions_) {
    const Length dx = a->GetX() - GetX(), dy = a->GetY() - GetY();
    sum += a->M_z() + dx * a->F_y() - dy * a->F_x();
  }
  return sum;
}

Action::Force CombinationOfActions::RepresentativeVerticalForce() const {
  Force sum;
  for (const auto& a : actions_) sum += a->RepresentativeVerticalForce();
  return sum;
}

Action::Force CombinationOfActions::VerticalForce(const Variability& v) const {
  Force sum;
  for (const auto& a : actions_) sum += a->VerticalForce(v);
  return sum;
}

std::string CombinationOfActions::Type() const { return ActionsDLL::Instance().LoadString(type_text); }

std::string CombinationOfActions::Kind() const { return ActionsDLL::Instance().LoadString(kind_text); }

BitmapResource CombinationOfActions::TypeImage(bool large) const {
  return BitmapResource(type_bitmap, ActionsDLL::Instance(), large);
}

BitmapResource CombinationOfActions::KindImage(bool large) const {
  return BitmapResource(kind_bitmap, ActionsDLL::Instance(), large);
}

}  // namespace Morrowfell
