#include <shell/EditCommandTarget.h>

#include <panes/TMfMessageBoard.h>
#include <panes/TMfProjectManager.h>
#include <panes/TMfResultManager.h>

#include <QApplication>

namespace Morrowfell {

namespace {
bool Within(const QWidget* focus, const QWidget* pane) { return focus && (focus == pane || pane->isAncestorOf(focus)); }
}  // namespace

EditPane EditCommandTarget::PaneOf(const QWidget* focus) const {
  if (Within(focus, tree_.ResultManager())) return EditPane::result_tree;
  if (Within(focus, &board_)) return EditPane::message_board;
  return EditPane::project_tree;
}

EditPane EditCommandTarget::Current() const { return PaneOf(QApplication::focusWidget()); }

}  // namespace Morrowfell
