#pragma once
// The program's private drag-and-drop formats: a drop target tells from them which program
// instance, which pane and which item a drag comes from.

#include <QMimeData>

#include <string>

namespace Morrowfell {

struct DragDropFormatNames {
  static const char* const marker;       // "Ta/v drag/drop format"
  static const char* const instance;     // "Ta/v instance"
  static const char* const window;       // "Ta/v window"
  static const char* const object;       // "Ta/v Object"
  static const char* const object_type;  // "Ta/v Object Type"
  static const char* const project_tree_window;
  static const char* const item_palette_window;
  static const char* const drawing_board_window;
};

// This run's instance number: a random number fixed for the life of the process.
unsigned long long DragInstanceNumber();

// Replaces the drag source's formats with the six private ones in their order and sets its text
// to the object text.
void SetDragFormats(QMimeData& source, unsigned long long instance, const std::string& window,
                    const std::string& object, const std::string& objectType);

}  // namespace Morrowfell
