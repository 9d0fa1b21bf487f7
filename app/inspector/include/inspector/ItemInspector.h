#pragma once
// The intermediate inspectors that make the rows every item shows (its name, type, kind and notes)
// and, for an item with a position, its location rows; and the inspector of reference points.

#include <inspector/Inspector.h>

#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

class Item;
class ObservationPoint;
class OrdnanceDatum;
class SpaceItem;

class ItemInspector : public Inspector {
 public:
  // Gathers the names of the items other than the inspected one (by name, not identity).
  class CollectOtherItemNames {
   public:
    CollectOtherItemNames(std::string name, std::vector<std::string>& names) : name_(std::move(name)), names_(names) {}
    void operator()(const std::shared_ptr<Item>& item) const;

   private:
    std::string name_;
    std::vector<std::string>& names_;
  };

  ItemInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~ItemInspector() override;

  // The common rows of any item; returns 1.
  int InspectItem(Item& item);

  CategoryRow* GeneralCategory() const { return general_; }
  CategoryRow* SecondCategory() const { return second_; }
  CategoryRow* ThirdCategory() const { return third_; }
  CategoryRow* FourthCategory() const { return fourth_; }

  // The names the name row's setter refuses: one list for the whole program, refilled for every
  // inspected item.
  static std::vector<std::string>& OtherItemNames();

 private:
  CategoryRow* general_ = nullptr;
  CategoryRow* second_ = nullptr;
  CategoryRow* third_ = nullptr;
  CategoryRow* fourth_ = nullptr;
};

class SpaceItemInspector : public ItemInspector {
 public:
  SpaceItemInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~SpaceItemInspector() override;

  // The common rows, then x, y, depth and level under the location category; returns 1.
  int AddLocationRows(SpaceItem& item);
  // Shows or hides the x and the y row; a row not yet made is skipped.
  void SetRowVisible(bool visible);

  CategoryRow* LocationCategory() const { return location_; }
  EditorRow* XRow() const { return x_row_; }
  EditorRow* YRow() const { return y_row_; }

 private:
  CategoryRow* location_ = nullptr;
  EditorRow* x_row_ = nullptr;
  EditorRow* y_row_ = nullptr;
};

class ReferencePointInspector : public SpaceItemInspector,
                                public Visitor<OrdnanceDatum, int>,
                                public Visitor<ObservationPoint, int> {
 public:
  ReferencePointInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~ReferencePointInspector() override;

  // The datum is placed by depth alone: its x and y rows are hidden.
  int Visit(OrdnanceDatum& datum) override;
  int Visit(ObservationPoint& point) override;
};

// Shows the common rows of any item, and the location rows of a positioned one, for the item classes
// whose own inspector is not registered: it answers every item through the catch-all visit.
class CommonItemInspector : public SpaceItemInspector, public Visitor<BaseVisitable<int>, int> {
 public:
  CommonItemInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~CommonItemInspector() override;

  int Visit(BaseVisitable<int>& visitable) override;
};

}  // namespace Morrowfell
