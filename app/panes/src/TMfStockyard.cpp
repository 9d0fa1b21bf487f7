#include <panes/TMfStockyard.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/Item.h>

#include <set>

namespace Morrowfell {

TMfStockyard::TMfStockyard(QWidget* parent) : QToolBox(parent) {
  setObjectName("Stockyard");
  connect(this, &QToolBox::currentChanged, this, [this] { NavBarActiveGroupChanged(this); });
}

QStringList TMfStockyard::GroupCaptions() const {
  QStringList captions;
  for (int i = 0; i < count(); ++i) captions << itemText(i);
  return captions;
}

void TMfStockyard::MakeGroups() {
  std::set<std::string> seen;
  const QSignalBlocker blocker(this);
  for (const auto& [key, prototype] : BaseApplication::factory) {
    if (!prototype) continue;
    const std::string category = prototype->Category();
    if (!seen.insert(category).second) continue;
    auto* list = new QListWidget(this);
    list->setObjectName(QString::fromStdString(category));
    addItem(list, QString::fromStdString(category));
  }
}

void TMfStockyard::NavBarActiveGroupChanged(QObject*) {
  if (count() == 0) MakeGroups();
  auto* list = qobject_cast<QListWidget*>(currentWidget());
  if (!list) return;
  list->clear();
  const std::string category = itemText(currentIndex()).toStdString();
  for (const auto& [key, prototype] : BaseApplication::factory) {
    if (prototype && prototype->Category() == category) list->addItem(QString::fromStdString(key));
  }
}

void TMfStockyard::OpenPanelActionExecute(QAction* sender) {
  QString caption = sender->text();
  caption.remove('&');
  caption.remove('.');
  int found = -1;
  for (int i = 0; i < count(); ++i) {
    if (itemText(i).contains(caption)) found = i;
  }
  if (found >= 0) setCurrentIndex(found);
}

}  // namespace Morrowfell
