#pragma once
// A pane's own commands reached through typed ids, as the main window's are: each id indexes the action
// made for it, so a misspelt command does not compile. `Id` is an enum class whose last enumerator,
// `count`, is no command.

#include <QAction>

#include <array>
#include <cstddef>

// A command's id and its action's object name, written once: `PANE_COMMAND(BoardCommand, CopyAction)`.
#define PANE_COMMAND(Enum, id) Enum::id, #id

namespace Morrowfell::UI {

template <class Id>
class PaneCommands {
 public:
  static constexpr std::size_t size = static_cast<std::size_t>(Id::count);

  void Set(Id id, QAction* action) { actions_[Index(id)] = action; }
  QAction* operator[](Id id) const { return actions_[Index(id)]; }

 private:
  static constexpr std::size_t Index(Id id) { return static_cast<std::size_t>(id); }

  std::array<QAction*, size> actions_{};
};

}  // namespace Morrowfell::UI
