#include <panes/TMfProjectManager.h>

#include <morrowfell/SignalManager.h>

#include <map>

namespace Morrowfell {

TMfProjectManager::TMfProjectManager(QWidget* parent) : QTreeWidget(parent) {
  setObjectName("ProjectManager");
  setHeaderHidden(true);
  auto& hub = SignalManager::Instance();
  connections_.emplace_back(hub.ConnectToAppStarted([this](BaseApplicationSignalPtr app) { application_ = app; }));
  auto refresh = [this](auto) { RefreshTree(); };
  connections_.emplace_back(hub.ConnectToDocumentCreated(refresh));
  connections_.emplace_back(hub.ConnectToDocumentOpened(refresh));
  connections_.emplace_back(hub.ConnectToDocumentClosed([this](BaseDocumentSignalPtr) {
    clear();
    items_.clear();
  }));
  connections_.emplace_back(hub.ConnectToItemCreated(refresh));
  connections_.emplace_back(hub.ConnectToItemDestroyed(refresh));
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (auto item = SelectedItem()) SignalManager::Instance().ItemSelected(item);
  });
}

TMfProjectManager::~TMfProjectManager() = default;

std::shared_ptr<Item> TMfProjectManager::SelectedItem() const {
  const auto selected = selectedItems();
  if (selected.isEmpty()) return {};
  const QVariant index = selected.front()->data(0, Qt::UserRole);
  if (!index.isValid()) return {};
  const auto i = index.toULongLong();
  return i < items_.size() ? items_[i].lock() : nullptr;
}

void TMfProjectManager::RefreshTree() {
  const QSignalBlocker blocker(this);
  clear();
  items_.clear();
  const auto app = application_.lock();
  const auto document = app ? app->GetDocument() : nullptr;
  if (!document) return;
  std::map<std::string, QTreeWidgetItem*> groups;
  for (const auto& item : document->Items()) {
    if (!item) continue;
    auto& group = groups[item->Category()];
    if (!group) {
      group = new QTreeWidgetItem(this, {QString::fromStdString(item->Category())});
      QFont font = group->font(0);
      font.setBold(true);
      group->setFont(0, font);
    }
    auto* node = new QTreeWidgetItem(group, {QString::fromStdString(item->Name())});
    node->setToolTip(0, QString::fromStdString(item->Type()));
    node->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(items_.size()));
    items_.push_back(item);
  }
  expandAll();
}

void TMfProjectManager::EditItemActionUpdate(QAction* sender) { sender->setEnabled(SelectedItem() != nullptr); }

}  // namespace Morrowfell
