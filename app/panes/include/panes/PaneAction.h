#pragma once
// A command of a pane's own menu: caption, hint and key as the pane's menu shows them.

#include <QAction>
#include <QKeySequence>

#include <functional>

namespace Morrowfell {

// The action, owned by the pane and found by its object name; the key is shown in the menus but left to
// the main window's command of the same key unless the pane makes the action live on a widget.
QAction* MakePaneAction(QObject* pane, const char* name, const QString& caption, const QString& hint,
                        const QKeySequence& shortcut, std::function<void()> execute);

}  // namespace Morrowfell
