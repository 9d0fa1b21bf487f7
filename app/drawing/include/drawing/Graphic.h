#pragma once
// The base of every drawn item: it holds the item it draws.

#include <morrowfell/Item.h>

#include <memory>

namespace Morrowfell {

class Graphic {
 public:
  explicit Graphic(std::shared_ptr<const Item> item) : item_(std::move(item)) {}
  virtual ~Graphic() = default;
  std::shared_ptr<const Item> GetItem() const { return item_; }

 private:
  std::shared_ptr<const Item> item_;
};

typedef std::shared_ptr<Graphic> GraphicPtr;

}  // namespace Morrowfell
