/*
 * Supplies the data of an item drag and runs the drag. The constructor fills in the formats at
 * once, but with a renderer the marker's content is produced only when a target asks for it.
 */
#include <services/ItemDragData.h>

#include <services/CursorLookup.h>
#include <services/DragFormats.h>

#include <morrowfell/Item.h>

#include <QDrag>

namespace Morrowfell {

ItemDragData::ItemDragData(const std::string& window, const std::string& object, const std::string& objectType,
                           Renderer render)
    : render_(std::move(render)) {
  // Offers the marker with empty data, so that targets see the format before anything is rendered.
  SetDragFormats(*this, DragInstanceNumber(), window, object, objectType);
}

QVariant ItemDragData::retrieveData(const QString& format, QMetaType type) const {
  if (render_ && format == DragDropFormatNames::MimeType(DragDropFormatNames::marker)) return render_();
  return QMimeData::retrieveData(format, type);
}

Qt::DropAction ExecuteItemDrag(QObject* source, QMimeData* data, const Item& item, Qt::DropActions actions) {
  auto* drag = new QDrag(source);
  // The drag takes ownership of the data, so the caller must not delete it.
  drag->setMimeData(data);
  const QCursor shape = CursorLookup::Instance().Cursor(CursorLookup::Instance().Find(item.DroppingCursor()));
  if (!shape.pixmap().isNull()) {
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction})
      if (actions & action) drag->setDragCursor(shape.pixmap(), action);
  }
  return drag->exec(actions, Qt::CopyAction);
}

}  // namespace Morrowfell
