#pragma once
// The item palette: one group per category of the registered prototypes.

#include <QAction>
#include <QListWidget>
#include <QToolBox>

#include <string>

namespace Morrowfell {

class TMfStockyard : public QToolBox {
  Q_OBJECT
 public:
  explicit TMfStockyard(QWidget* parent = nullptr);

  // Refills the links of the active group from the registered prototypes (and makes the groups
  // the first time there are prototypes).
  void NavBarActiveGroupChanged(QObject* sender);
  // Activates the group whose caption contains the action's caption without its "&" and "."; the
  // last such group wins.
  void OpenPanelActionExecute(QAction* sender);
  QStringList GroupCaptions() const;

 private:
  void MakeGroups();
};

}  // namespace Morrowfell
