#include <corvale/Stage.h>

#include <corvale/CorvaleDLL.h>

#include <actions/Action.h>
#include <boreholes/Borehole.h>
#include <engineering/SpaceItem.h>
#include <grounds/Ground.h>
#include <pelmuir/WaterTable.h>
#include <vizerive/SpreadFoundation.h>

#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Morrowfell::Corvale {

namespace {

template <class T>
std::shared_ptr<T> As(const std::weak_ptr<Item>& element) {
  return std::dynamic_pointer_cast<T>(element.lock());
}

// Whether the item is a T. A cast of these multiply derived items walks their class tree, and a
// stage read from a file asks it of every element it is given, several ways: the answer is kept per
// class (a handful of them), found again by the address of the class's type_info. A class seen under
// a second type_info just gets a second entry.
template <class T>
bool IsA(const std::shared_ptr<Item>& item) {
  if (!item) return false;
  thread_local std::vector<std::pair<const std::type_info*, bool>> known;
  const std::type_info* type = &typeid(*item);
  for (const auto& [seen, is] : known)
    if (seen == type) return is;
  const bool is = dynamic_cast<const T*>(item.get()) != nullptr;
  known.emplace_back(type, is);
  return is;
}

// The first live element of class T.
template <class T>
std::shared_ptr<T> First(const ConstructionStage::ElementList& elements) {
  for (const auto& element : elements) {
    if (auto found = As<T>(element)) return found;
  }
  return {};
}

// The live element of class T with the least key; the first on ties. The predicate filters.
template <class T, class Key>
std::shared_ptr<T> Least(const ConstructionStage::ElementList& elements, const Key& key,
                         const std::function<bool(const T&)>& admit = {}) {
  std::shared_ptr<T> best;
  for (const auto& element : elements) {
    auto candidate = As<T>(element);
    if (!candidate || (admit && !admit(*candidate))) continue;
    if (!best || key(*candidate) < key(*best)) best = candidate;
  }
  return best;
}

}  // namespace

Stage::Stage(const std::string& name, bool flag, const std::string& notes) : ItemOf(name, notes), flag_(flag) {}

bool Stage::InsertElement(std::weak_ptr<Item> element) {
  const auto item = element.lock();
  if (IsA<Ground>(item)) {
    RemoveGround();
  } else if (IsA<Borehole>(item)) {
    RemoveBorehole();
  } else if (IsA<SpreadFoundation>(item)) {
    RemoveFoundation();
  } else if (IsA<Action>(item)) {
    RemoveAction();
  } else if (!IsA<SpaceItem>(item)) {
    return false;
  }
  return ConstructionStage::InsertElement(element);
}

void Stage::RemoveGround() { EraseElements(IsA<Ground>); }

void Stage::RemoveBorehole() { EraseElements(IsA<Borehole>); }

void Stage::RemoveFoundation() { EraseElements(IsA<SpreadFoundation>); }

void Stage::RemoveAction() { EraseElements(IsA<Action>); }

bool Stage::HasGround() const { return First<Ground>(Elements()) != nullptr; }

bool Stage::HasBorehole() const { return First<Borehole>(Elements()) != nullptr; }

bool Stage::HasWaterTable() const { return First<WaterTable>(Elements()) != nullptr; }

bool Stage::HasFoundation() const { return FindFoundation() != nullptr; }

bool Stage::HasAction() const { return FindAction() != nullptr; }

unsigned Stage::NoOfBoreholes() const {
  unsigned count = 0;
  for (const auto& element : Elements()) {
    if (As<Borehole>(element)) ++count;
  }
  return count;
}

std::shared_ptr<Action> Stage::FindAction() const { return First<Action>(Elements()); }

std::shared_ptr<SpreadFoundation> Stage::FindFoundation() const { return First<SpreadFoundation>(Elements()); }

std::shared_ptr<Borehole> Stage::FindBorehole() const { return FindNearestBoreholeTo(Length(0.0), Length(0.0)); }

std::shared_ptr<Borehole> Stage::FindNearestBoreholeTo(const Length& x, const Length& y) const {
  if (NoOfBoreholes() <= 1) return First<Borehole>(Elements());
  // Squared distance in plan, in square metres.
  const auto distance = [&x, &y](const Borehole& borehole) {
    const double dx = (borehole.GetX() - x).SIValue();
    const double dy = (borehole.GetY() - y).SIValue();
    return dx * dx + dy * dy;
  };
  return Least<Borehole>(Elements(), distance);
}

std::shared_ptr<Borehole> Stage::FindShallowestBorehole() const {
  // Depth grows downwards, so the bottom of a borehole lies at its depth plus its length.
  return Least<Borehole>(Elements(), [](const Borehole& borehole) { return borehole.Depth() + borehole.Length(); });
}

std::shared_ptr<WaterTable> Stage::FindShallowestWaterTable() const {
  return Least<WaterTable>(Elements(), [](const WaterTable& table) { return table.Depth(); });
}

std::shared_ptr<WaterTable> Stage::FindDeepestWaterTableAbove(const Length& depth) const {
  // The deepest is the least by negated depth, so ties still go to the first.
  return Least<WaterTable>(
      Elements(), [](const WaterTable& table) { return -table.Depth(); },
      [&depth](const WaterTable& table) { return table.Depth() < depth; });
}

bool Stage::AcceptType(const std::string& type) const { return type != Type(); }

std::string Stage::Type() const { return CorvaleDLL::Instance().LoadString(22501); }

BitmapResource Stage::TypeImage(bool large) const { return CategoryImage(large); }

bool Stage::IsComposite() const { return true; }

bool Stage::IsValid() const { return true; }

}  // namespace Morrowfell::Corvale
