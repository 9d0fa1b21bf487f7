/*
 * Mime data that gets its drag formats at construction but, if it was given a renderer, calls it
 * for the value whenever the marker format is asked for.
 */
#include <panes/ItemDragData.h>

#include <services/DragFormats.h>

namespace Morrowfell {

ItemDragData::ItemDragData(const std::string& window, const std::string& object, const std::string& objectType,
                           Renderer render)
    : render_(std::move(render)) {
  SetDragFormats(*this, DragInstanceNumber(), window, object, objectType);
}

QVariant ItemDragData::retrieveData(const QString& format, QMetaType type) const {
  if (render_ && format == DragDropFormatNames::MimeType(DragDropFormatNames::marker)) return render_();
  return QMimeData::retrieveData(format, type);
}

}  // namespace Morrowfell
