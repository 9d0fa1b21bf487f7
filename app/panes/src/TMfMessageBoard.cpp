#include <panes/TMfMessageBoard.h>

#include <morrowfell/SignalManager.h>

#include <QHeaderView>
#include <QVBoxLayout>

namespace Morrowfell {

TMfMessageBoard::TMfMessageBoard(QWidget* parent) : QWidget(parent) {
  setObjectName("MessageBoard");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tabs_ = new QTabBar(this);
  for (const char* caption : {"All", "Information", "Warnings", "Errors", "Critical"}) tabs_->addTab(caption);
  layout->addWidget(tabs_);
  tree_ = new QTreeWidget(this);
  tree_->setHeaderLabels({"Message", "Time"});
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  tree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  layout->addWidget(tree_);
  connect(tabs_, &QTabBar::currentChanged, this, [this] { RebuildTree(); });
  connection_ = SignalManager::Instance().ConnectToMessage([this](MessageSignalPtr message, bool) {
    if (!message) return;
    messages_.push_back(message);
    if (Shows(*message)) AddNode(nullptr, *message);
  });
}

TMfMessageBoard::~TMfMessageBoard() = default;

bool TMfMessageBoard::Shows(const Message& message) const {
  const int tab = tabs_->currentIndex();
  return tab <= 0 || static_cast<int>(message.Severity()) == tab - 1;
}

void TMfMessageBoard::AddNode(QTreeWidgetItem* parent, const Message& message) {
  static const char* severities[] = {"Information", "Warning", "Error", "Critical"};
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
  node->setText(0, QString::fromStdString(message.Text()));
  node->setToolTip(0, severities[message.Severity()]);
  const std::string stamped = message.TimestampedText();
  node->setText(1, QString::fromStdString(stamped.substr(0, stamped.size() - message.Text().size())).trimmed());
  static const QColor colours[] = {QColor(30, 120, 40), QColor(170, 120, 0), QColor(190, 30, 30), QColor(30, 60, 200)};
  node->setForeground(0, colours[message.Severity()]);
  if (const auto* composite = dynamic_cast<const CompositeMessage*>(&message)) {
    for (const auto& child : composite->children) {
      if (child) AddNode(node, *child);
    }
  }
}

void TMfMessageBoard::RebuildTree() {
  tree_->clear();
  for (const auto& message : messages_) {
    if (Shows(*message)) AddNode(nullptr, *message);
  }
}

void TMfMessageBoard::CollapseAllActionExecute(QObject*) { tree_->collapseAll(); }
void TMfMessageBoard::ExpandAllActionExecute(QObject*) { tree_->expandAll(); }

}  // namespace Morrowfell
