#pragma once
// The rows of the property grid: category rows that only group, and editor rows that show one value
// of the inspected item in the editor of their kind. Rows form a tree owned by the grid.

#include <inspector/EditorProperties.h>

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

class GridRow {
 public:
  virtual ~GridRow();
  GridRow(const GridRow&) = delete;
  GridRow& operator=(const GridRow&) = delete;

  virtual bool IsCategory() const = 0;

  // "Row" and a running number for editor rows; empty for category rows.
  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  int ImageIndex() const { return image_index_; }

  GridRow* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GridRow* Child(int i) const { return children_.at(static_cast<std::size_t>(i)).get(); }
  int IndexInParent() const;
  // Levels above this row (0 for a top-level row).
  int Depth() const;

  bool Visible() const { return visible_; }
  bool Expanded() const { return expanded_; }

 protected:
  GridRow(std::string caption, int image_index);

 private:
  friend class PropertyGridModel;
  friend class TMfVerticalGrid;

  std::string name_;
  std::string caption_;
  int image_index_;
  GridRow* parent_ = nullptr;
  std::vector<std::unique_ptr<GridRow>> children_;
  bool visible_ = true;
  bool expanded_ = true;
};

class CategoryRow : public GridRow {
 public:
  CategoryRow(std::string caption, int image_index);
  bool IsCategory() const override { return true; }
};

class EditorRow : public GridRow {
 public:
  EditorRow(std::string caption, int image_index, EditorKind kind);
  bool IsCategory() const override { return false; }

  EditorKind Kind() const { return kind_; }
  // A row without a setter cannot be edited and is drawn grey.
  bool ReadOnly() const { return read_only_; }
  // The names a drop-down or radio-group row offers, in the given order.
  const QStringList& Items() const { return items_; }
  // The index of the row's cell among the grid's editor rows: the number in its name.
  int DataIndex() const { return data_index_; }
  // Quantity rows append a unit text to their display.
  bool HasUnitText() const { return has_unit_text_; }

 private:
  friend class TMfVerticalGrid;

  EditorKind kind_;
  bool read_only_ = false;
  QStringList items_;
  int data_index_ = -1;
  bool has_unit_text_ = false;
};

}  // namespace Morrowfell
