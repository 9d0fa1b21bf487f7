#include <scenarios/ConstructionStage.h>

#include "ComponentLists.h"
#include "Texts.h"

#include <algorithm>

namespace Morrowfell {

namespace {

// The same control block: the same object even after it has been destroyed.
bool SameOwner(const std::weak_ptr<Item>& a, const std::weak_ptr<Item>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

// Matches the entries of one element: by object while it lives, by owner once it has expired (so that
// an expired element can still be taken out). A pointer that never pointed anywhere matches nothing.
std::function<bool(const std::weak_ptr<Item>&)> MatchElement(const std::weak_ptr<Item>& element) {
  if (auto item = element.lock()) {
    return [item](const std::weak_ptr<Item>& held) { return held.lock() == item; };
  }
  if (SameOwner(element, std::weak_ptr<Item>())) {
    return [](const std::weak_ptr<Item>&) { return false; };
  }
  return [element](const std::weak_ptr<Item>& held) { return SameOwner(held, element); };
}

}  // namespace

ConstructionStage::ConstructionStage(const std::string& name, const std::string& notes)
    : Scenario(name, notes), situation_(Situation::persistent) {}

std::string ConstructionStage::DefaultName() const { return ScenariosString(ScenariosText::stage); }

std::string ConstructionStage::Category() const { return ScenariosString(ScenariosText::construction_stage); }

BitmapResource ConstructionStage::CategoryImage(bool large) const {
  return BitmapResource(ScenariosPicture::construction_stage, ScenariosDLL::Instance(), large);
}

const ConstructionStage::ElementList& ConstructionStage::Elements() const { return elements_; }

bool ConstructionStage::InsertElement(std::weak_ptr<Item> element) {
  if (element.expired()) {
    return false;
  }
  if (std::any_of(elements_.begin(), elements_.end(), MatchElement(element))) {
    return false;
  }
  elements_.push_back(std::move(element));
  return true;
}

bool ConstructionStage::RemoveElement(std::weak_ptr<Item> element) {
  const auto before = elements_.size();
  std::erase_if(elements_, MatchElement(element));
  return elements_.size() != before;
}

bool ConstructionStage::FindElement(std::weak_ptr<Item> element) const {
  const auto item = element.lock();
  if (!item) {
    return false;
  }
  return std::any_of(elements_.begin(), elements_.end(),
                     [&item](const std::weak_ptr<Item>& held) { return held.lock() == item; });
}

void ConstructionStage::ClearElements() { elements_.clear(); }

void ConstructionStage::EraseElements(const std::function<bool(const std::shared_ptr<Item>&)>& predicate) {
  std::erase_if(elements_, [&predicate](const std::weak_ptr<Item>& held) { return predicate(held.lock()); });
}

bool ConstructionStage::AcceptType(const std::string& /*type*/) const { return true; }

Situation ConstructionStage::DesignSituation() const { return situation_; }

void ConstructionStage::SetDesignSituation(const Situation& situation) { situation_ = situation; }

void ConstructionStage::SetDesignSituationByName(const std::string& name) {
  Situation situation(situation_);
  situation.SetPersistenceByName(name);
  situation_ = situation;
}

const ConstructionStage::ComponentList& ConstructionStage::Components() const { return components_; }

void ConstructionStage::InsertComponent(std::shared_ptr<Item> component) {
  ComponentLists::Insert(components_, std::move(component));
}

bool ConstructionStage::RemoveComponent(std::shared_ptr<Item> component) {
  return ComponentLists::Remove(components_, component);
}

bool ConstructionStage::FindComponent(std::shared_ptr<Item> component) const {
  return ComponentLists::Find(components_, component);
}

void ConstructionStage::ClearComponents() { components_.clear(); }

// Stages and standards are made outside the libraries too (by the program, by tests): those that
// do not derive through ItemOf are visited as the library class.
int ConstructionStage::Accept(BaseVisitor& visitor) { return DispatchAccept<ConstructionStage>(visitor, *this); }

int ConstructionStage::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const ConstructionStage>(visitor, *this);
}

}  // namespace Morrowfell
