#pragma once
// The ribbon table: every command of the main window with its action's name, caption, hint,
// shortcut and kind, and the tabs and groups of the ribbon that place them. Nothing else defines
// these; a command's picture is named here and looked up in the icon theme.

#include <shell/CommandId.h>

#include <vector>

namespace Morrowfell {

struct CommandRow {
  enum Flag : unsigned { checkable = 1, hidden = 2, disabled = 4 };

  CommandId id;
  const char* name;
  const char* caption;  // UTF-8
  const char* hint;
  const char* shortcut;  // a key is given to one command only: two enabled commands sharing one both stay silent
  unsigned flags = 0;
  int data = -1;  // the number the command passes on (a scale, a graph kind); -1 for none
  int tag = 0;    // the report element's print flag; 0 for none
};

const CommandRow& CommandRowOf(CommandId id);
// The icon theme name of the command's picture.
const char* CommandPictureName(CommandId id);

struct RibbonGroupRow {
  const char* caption;
  std::vector<CommandId> commands;
  bool large = true;
  int widget_at = -1;  // where the group's own widget goes among its buttons; -1 for none
};

struct RibbonTabRow {
  const char* name;
  const char* caption;
  std::vector<RibbonGroupRow> groups;
};

const std::vector<RibbonTabRow>& RibbonTabRows();

}  // namespace Morrowfell
