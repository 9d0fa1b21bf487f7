#pragma once
// The program's private drag-and-drop formats: a drop target tells from them which program
// instance, which pane and which item a drag comes from.

#include <QMimeData>
#include <QString>

#include <optional>
#include <string>

namespace Morrowfell {

struct DragDropFormatNames {
  static const char* const marker;       // "Ta/v drag/drop format"
  static const char* const instance;     // "Ta/v instance"
  static const char* const window;       // "Ta/v window"
  static const char* const object;       // "Ta/v Object"
  static const char* const object_type;  // "Ta/v Object Type"
  static const char* const object_copy;  // "1", the object text once more
  static const char* const project_tree_window;
  static const char* const item_palette_window;
  static const char* const drawing_board_window;

  // The MIME type a format travels under. Drag protocols carry MIME-shaped names only, so a name with
  // blanks such as "Ta/v Object" would be mangled or dropped between programs. InvalidArgument naming
  // the format for a name that is not one of the six.
  static QString MimeType(const std::string& format);
};

// This run's instance number: a random number fixed for the life of the process.
unsigned long long DragInstanceNumber();

// Replaces the drag source's formats with the six private ones in their order and sets its text
// to the object text.
void SetDragFormats(QMimeData& source, unsigned long long instance, const std::string& window,
                    const std::string& object, const std::string& objectType);

// The data a drag carries in one of the private formats; nothing when the drag does not carry it.
std::optional<std::string> DragFormatData(const QMimeData& data, const std::string& format);
// The same without leading and trailing blanks and control characters (codes up to 32).
std::optional<std::string> TrimmedDragFormatData(const QMimeData& data, const std::string& format);
// The instance number a drag carries; nothing when it is missing or not a decimal number.
std::optional<unsigned long long> DragInstanceOf(const QMimeData& data);
// Whether the drag comes from this run of the program.
bool IsDragOfThisInstance(const QMimeData& data);

}  // namespace Morrowfell
