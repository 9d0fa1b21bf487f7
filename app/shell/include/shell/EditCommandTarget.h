#pragma once
// Where the ribbon's edit commands (cut, copy, paste, delete, duplicate, rename, properties) go: to the
// pane that has the focus, the project tree when no other pane with edit commands has it.

#include <QWidget>

namespace Morrowfell {

class TMfMessageBoard;
class TMfProjectManager;

enum class EditPane { project_tree, result_tree, message_board };

class EditCommandTarget {
 public:
  EditCommandTarget(const TMfProjectManager& tree, const TMfMessageBoard& board) : tree_(tree), board_(board) {}

  // The pane that holds the focus widget (which may be null).
  EditPane PaneOf(const QWidget* focus) const;
  // The pane of the application's focus widget.
  EditPane Current() const;

 private:
  const TMfProjectManager& tree_;
  const TMfMessageBoard& board_;
};

}  // namespace Morrowfell
