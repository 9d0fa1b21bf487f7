#include <workbook/TMfWorkbook.h>

namespace Morrowfell {

TMfWorkbook::TMfWorkbook(QWidget* parent) : QTabWidget(parent) {
  setObjectName("Workbook");
  setTabPosition(QTabWidget::South);
  addTab(new QWidget(this), "Borehole");
}

std::string TMfWorkbook::SheetItemName(const std::string& caption) const {
  const auto found = shown_.find(caption);
  return found == shown_.end() ? std::string() : found->second;
}

void TMfWorkbook::ShowItemByName(const std::string& name) { shown_[tabText(currentIndex()).toStdString()] = name; }

void TMfWorkbook::ExportActionExecute(QAction*) {}

// The sheets hold no tables yet, so there is nothing to export.
void TMfWorkbook::ExportActionUpdate(QAction* sender) { sender->setEnabled(false); }

}  // namespace Morrowfell
