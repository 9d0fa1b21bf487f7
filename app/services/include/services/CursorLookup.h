#pragma once
// Cursor numbers for the cursors items show while dragged: each distinct cursor resource is loaded
// once and given the next number (1, 2, 3, ...); one that cannot be loaded is answered with the
// standard drag cursor's number, -12, from then on.

#include <platform/Resource.h>

#include <QCursor>

#include <map>

namespace Morrowfell {

class CursorLookup {
 public:
  static constexpr int drag_cursor = -12;

  static CursorLookup& Instance();
  CursorLookup() = default;

  int Find(const CursorResource& resource);
  int Add(const CursorResource& resource);
  // The cursor of a number handed out here; the drag cursor for -12 and for unknown numbers.
  QCursor Cursor(int number) const;
  bool HasCursor(int number) const { return cursors_.count(number) != 0; }

 private:
  std::map<CursorResource, int> numbers_;
  std::map<int, QCursor> cursors_;
};

// The resource's picture decoded into the pixmap; an Error naming the number when the module has no
// such picture.
void LoadResourceBitmap(QPixmap& bitmap, const BitmapResource& resource);

}  // namespace Morrowfell
