#pragma once
// The line of a water table; one class per water-table kind, each holding the item as its own kind.

#include <graphics/UndrawnGraphic.h>

#include <pelmuir/WaterTable.h>

namespace Morrowfell {

class BaseWaterTableGraphic : public UndrawnGraphic {
 public:
  explicit BaseWaterTableGraphic(std::shared_ptr<const Item> item) : UndrawnGraphic(std::move(item)) {}
};

template <class T>
class WaterTableGraphic : public BaseWaterTableGraphic {
 public:
  explicit WaterTableGraphic(std::shared_ptr<const T> table) : BaseWaterTableGraphic(table), table_(table) {}
  std::shared_ptr<const T> Table() const { return table_; }

 private:
  std::shared_ptr<const T> table_;
};

}  // namespace Morrowfell
