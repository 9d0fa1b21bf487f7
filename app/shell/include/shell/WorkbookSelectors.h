#pragma once
// The workbook's six item selectors on the ribbon: each lists the project's items of one type (its
// accessible name) and shows the one the workbook has on its sheet; choosing one puts it there.

#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>

#include <QComboBox>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Morrowfell {

class TMfWorkbook;

class WorkbookSelectors {
 public:
  explicit WorkbookSelectors(TMfWorkbook& workbook) : workbook_(workbook) {}

  // The selectors in a grid, for the ribbon; made once. A choice calls chosen with its selector.
  QWidget* MakeWidget(QWidget* parent, std::function<void(QComboBox*)> chosen);
  const std::vector<QComboBox*>& Combos() const { return combos_; }

  // Lists the document's boreholes afresh (nothing without a document) and shows the sheets' items.
  void Refresh(const std::shared_ptr<BaseDocument>& document);
  void Clear();
  // Each selector but skip shows the item on its sheet.
  void Sync(QComboBox* skip);
  void SyncOne(QComboBox* combo);
  // The workbook shows the item chosen in the selector.
  void Change(QComboBox* combo);
  // A new item joins the selector of its type; a destroyed one leaves it.
  void ItemCreated(const Item& item);
  void ItemDestroyed(const Item& item);

 private:
  TMfWorkbook& workbook_;
  std::vector<QComboBox*> combos_;
};

}  // namespace Morrowfell
