/*
 * Turns cursor resources into numbers and numbers back into cursors. Find answers from the numbers
 * already given and leaves new resources to Add. Failed loads are remembered as well, so Find does
 * not try them again, but only loaded pictures get an entry that Cursor can look up.
 */
#include <services/CursorLookup.h>
#include <services/ResourcePictures.h>

#include <platform/Error.h>

#include <QPixmap>

#include <string>

namespace Morrowfell {

CursorLookup& CursorLookup::Instance() {
  static CursorLookup lookup;
  return lookup;
}

int CursorLookup::Find(const CursorResource& resource) {
  const auto found = numbers_.find(resource);
  if (found != numbers_.end()) return found->second;
  return Add(resource);
}

int CursorLookup::Add(const CursorResource& resource) {
  // Failed resources count too: if the second of three cannot be loaded, the other two get 1 and
  // 3.
  int number = static_cast<int>(numbers_.size()) + 1;
  const auto image = resource.Load();
  const QPixmap picture = image ? PicturePixmap(image->data, QSize(resource.Width(), resource.Height())) : QPixmap();
  if (!picture.isNull()) {
    cursors_[number] = QCursor(picture, image->hot_x, image->hot_y);
  } else {
    number = drag_cursor;
  }
  numbers_.emplace(resource, number);
  const auto found = numbers_.find(resource);
  if (found == numbers_.end()) throw InternalError("CursorLookup::Add");
  return found->second;
}

QCursor CursorLookup::Cursor(int number) const {
  const auto found = cursors_.find(number);
  return found == cursors_.end() ? QCursor(Qt::DragMoveCursor) : found->second;
}

void LoadResourceBitmap(QPixmap& bitmap, const BitmapResource& resource) { bitmap = ResourcePixmap(resource); }

}  // namespace Morrowfell
