#pragma once

#include <engineering/Situation.h>
#include <scenarios/Scenario.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

// The scenario that gathers, for one calculation, items of the project as its elements (weak references,
// in order) under a design situation. The elements are not owned: an element whose item has been
// destroyed stays in the list as an expired pointer until it is erased.
class ConstructionStage : public Scenario {
 public:
  typedef std::vector<std::weak_ptr<Item>> ElementList;
  typedef std::vector<std::shared_ptr<Item>> ComponentList;

  // Persistent design situation, no elements, no components.
  ConstructionStage(const std::string& name, const std::string& notes);

  std::string DefaultName() const override;
  std::string Category() const override;
  BitmapResource CategoryImage(bool large) const override;

  const ElementList& Elements() const;
  // An expired pointer, or an item that is already an element, is refused (false); otherwise the item
  // is appended (true).
  virtual bool InsertElement(std::weak_ptr<Item> element);
  // True when the item was an element.
  virtual bool RemoveElement(std::weak_ptr<Item> element);
  // True when the item is a live element.
  virtual bool FindElement(std::weak_ptr<Item> element) const;
  virtual void ClearElements();
  // Erases every element for which the predicate, given the locked item (empty for an expired element),
  // answers true; the others keep their order.
  void EraseElements(const std::function<bool(const std::shared_ptr<Item>&)>& predicate);

  // Whether the stage takes items of that type; this class takes every type.
  virtual bool AcceptType(const std::string& type) const;

  Situation DesignSituation() const;
  void SetDesignSituation(const Situation& situation);
  // The design situation whose text is the name; an unknown text throws Situation::UnknownSituationError
  // and leaves the situation unchanged.
  void SetDesignSituationByName(const std::string& name);

  // A plain list of shared items; InsertComponent ignores an empty pointer and an item already held.
  const ComponentList& Components() const;
  void InsertComponent(std::shared_ptr<Item> component) override;
  bool RemoveComponent(std::shared_ptr<Item> component) override;
  bool FindComponent(std::shared_ptr<Item> component) const override;
  void ClearComponents() override;

  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

 private:
  ElementList elements_;
  ComponentList components_;
  Situation situation_;
};

}  // namespace Morrowfell
