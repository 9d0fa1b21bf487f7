#pragma once
// The workbook frame: one sheet per kind of item, each showing one item of that kind.

#include <QAction>
#include <QTabWidget>

#include <map>
#include <string>

namespace Morrowfell {

class TMfWorkbook : public QTabWidget {
  Q_OBJECT
 public:
  explicit TMfWorkbook(QWidget* parent = nullptr);

  // The name of the item shown on the sheet of that caption; empty when none.
  std::string SheetItemName(const std::string& caption) const;
  // Remembers the item of that name as the one shown on its sheet (the sheet of the last caption
  // asked for when the kind is unknown).
  void ShowItemByName(const std::string& name);
  void ExportActionExecute(QAction* sender);
  // Enabled when a sheet shows an item.
  void ExportActionUpdate(QAction* sender);

 private:
  std::map<std::string, std::string> shown_;
};

}  // namespace Morrowfell
