#pragma once
// The property grid's editors, one per editor kind. An editor writes back only when the user has
// changed its value, so opening and leaving a cell stores nothing.

#include <QStyledItemDelegate>

namespace Morrowfell {

class GridItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // The dynamic property an editor carries once the user has changed its value.
  static constexpr const char* modified_property = "mfModified";

  explicit GridItemDelegate(QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  // Enter ends an edit at once: the value is written and the editor closed before anything else can
  // take the focus and close the editor first (Qt would otherwise write and close it later, when the
  // view no longer owns it).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CommitAndClose(QWidget* editor) const;
};

}  // namespace Morrowfell
