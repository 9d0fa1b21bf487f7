/*
 * Builds an action owned by its pane; with an empty execute, triggering it calls nothing.
 */
#include <panes/PaneAction.h>

namespace Morrowfell {

QAction* MakePaneAction(QObject* pane, const char* name, const QString& caption, const QString& hint,
                        const QKeySequence& shortcut, std::function<void()> execute) {
  auto* action = new QAction(caption, pane);
  action->setObjectName(name);
  action->setStatusTip(hint);
  action->setToolTip(hint);
  action->setShortcut(shortcut);
  // The shortcut works only while the focus is in the action's widget or its children.
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  if (execute) QObject::connect(action, &QAction::triggered, pane, [execute] { execute(); });
  return action;
}

}  // namespace Morrowfell
