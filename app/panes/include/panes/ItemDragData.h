#pragma once
// The data of a drag out of a pane: the private formats, with the heavy one (the dragged item as a
// one-item project) rendered only when a target asks for it.

#include <QMimeData>

#include <functional>
#include <string>

namespace Morrowfell {

class ItemDragData : public QMimeData {
  Q_OBJECT
 public:
  // Gives the data of the drag/drop format when a target asks for it.
  typedef std::function<QByteArray()> Renderer;

  ItemDragData(const std::string& window, const std::string& object, const std::string& objectType, Renderer render);

 protected:
  QVariant retrieveData(const QString& format, QMetaType type) const override;

 private:
  Renderer render_;
};

}  // namespace Morrowfell
