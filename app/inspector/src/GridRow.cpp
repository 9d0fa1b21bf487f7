#include <inspector/GridRow.h>

#include <utility>

namespace Morrowfell {

GridRow::GridRow(std::string caption, int image_index) : caption_(std::move(caption)), image_index_(image_index) {}

GridRow::~GridRow() = default;

int GridRow::IndexInParent() const {
  if (!parent_) return 0;
  for (std::size_t i = 0; i < parent_->children_.size(); ++i) {
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

int GridRow::Depth() const {
  int depth = 0;
  // The root of the tree is no row of the grid.
  for (const GridRow* row = parent_; row && row->parent_; row = row->parent_) ++depth;
  return depth;
}

CategoryRow::CategoryRow(std::string caption, int image_index) : GridRow(std::move(caption), image_index) {}

EditorRow::EditorRow(std::string caption, int image_index, EditorKind kind)
    : GridRow(std::move(caption), image_index), kind_(kind) {}

}  // namespace Morrowfell
