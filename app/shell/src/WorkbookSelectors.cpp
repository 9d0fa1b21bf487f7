/*
 * Builds the labelled combo boxes that pick which item the workbook shows, and keeps their lists
 * and selections in step with it. MakeWidget must run before Refresh, which uses the first combo
 * it stored. A user's pick goes out through the chosen callback; Change shows the picked item in
 * the workbook, then has the other combos reread their selection from it. ItemCreated and
 * ItemDestroyed edit the lists one entry at a time.
 */
#include <shell/WorkbookSelectors.h>

#include <workbook/TMfWorkbook.h>

#include <boreholes/Borehole.h>

#include <QGridLayout>
#include <QLabel>

namespace Morrowfell {

QWidget* WorkbookSelectors::MakeWidget(QWidget* parent, std::function<void(QComboBox*)> chosen) {
  const char* selectors[][2] = {{"WorkbookBoreholeSelector", "Borehole"},
                                {"WorkbookPileGroupSelector", "Pile Group"},
                                {"WorkbookBoundaryElementAnalysisSelector", "Boundary Element Analysis"},
                                {"WorkbookFlemingAnalysisSelector", "Fleming Analysis"},
                                {"WorkbookLongitudinalULSSelector", "Longitudinal ULS"},
                                {"WorkbookRandolphAnalysisSelector", "Randolph Analysis"}};
  auto* grid = new QWidget(parent);
  auto* layout = new QGridLayout(grid);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setVerticalSpacing(1);
  int row = 0;
  for (const auto& selector : selectors) {
    auto* combo = new QComboBox(grid);
    combo->setObjectName(selector[0]);
    // The label doubles as a key: SyncOne passes it to the workbook and ItemCreated compares it
    // with the item's type, so rewording it breaks both.
    combo->setAccessibleName(selector[1]);
    combo->setMinimumWidth(140);
    // Three rows to each pair of columns: entry 4 lands in row 1, with its label in column 2 and
    // its combo in column 3.
    layout->addWidget(new QLabel(selector[1], grid), row % 3, (row / 3) * 2);
    layout->addWidget(combo, row % 3, (row / 3) * 2 + 1);
    // activated fires on a user's choice but not on setCurrentIndex, so Sync doesn't set off the
    // callback.
    QObject::connect(combo, &QComboBox::activated, grid, [chosen, combo] { chosen(combo); });
    combos_.push_back(combo);
    ++row;
  }
  return grid;
}

void WorkbookSelectors::Refresh(const std::shared_ptr<BaseDocument>& document) {
  if (!document) {
    Clear();
    return;
  }
  // Relies on the borehole entry standing first in MakeWidget's table.
  QComboBox* boreholes = combos_.front();
  boreholes->clear();
  for (const auto& item : document->Items()) {
    if (std::dynamic_pointer_cast<const Borehole>(item)) boreholes->addItem(QString::fromStdString(item->Name()));
  }
  Sync(nullptr);
}

void WorkbookSelectors::Clear() {
  for (auto* combo : combos_) combo->clear();
}

void WorkbookSelectors::Sync(QComboBox* skip) {
  for (auto* combo : combos_) {
    if (combo != skip) SyncOne(combo);
  }
}

void WorkbookSelectors::SyncOne(QComboBox* combo) {
  const std::string name = workbook_.SheetItemName(combo->accessibleName().toStdString());
  if (name.empty()) {
    combo->setCurrentIndex(-1);
    return;
  }
  const int index = combo->findText(QString::fromStdString(name), Qt::MatchExactly);
  // A name that isn't in the list leaves the selection as it was.
  if (index >= 0) combo->setCurrentIndex(index);
}

void WorkbookSelectors::Change(QComboBox* combo) {
  if (combo->currentIndex() >= 0) workbook_.ShowItemByName(combo->currentText().toStdString());
  Sync(combo);
}

void WorkbookSelectors::ItemCreated(const Item& item) {
  for (auto* combo : combos_) {
    if (combo->accessibleName().toStdString() == item.Type()) {
      combo->addItem(QString::fromStdString(item.Name()));
      break;
    }
  }
}

void WorkbookSelectors::ItemDestroyed(const Item& item) {
  const QString name = QString::fromStdString(item.Name());
  for (auto* combo : combos_) {
    const int index = combo->findText(name, Qt::MatchExactly);
    if (index >= 0) {
      combo->removeItem(index);
      break;
    }
  }
}

}  // namespace Morrowfell
