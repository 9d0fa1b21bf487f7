#pragma once
// The data of a drag out of a pane: the private formats, with the heavy one (the dragged item as a
// one-item project) rendered only when a target asks for it.

#include <QMimeData>

#include <functional>
#include <string>

class QObject;

namespace Morrowfell {

class Item;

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

// Runs the system's drag of the data (owned by the drag from here on) out of the source, showing the
// item's dropping cursor over a target that takes it; the action the target took, or IgnoreAction.
Qt::DropAction ExecuteItemDrag(QObject* source, QMimeData* data, const Item& item, Qt::DropActions actions);

}  // namespace Morrowfell
