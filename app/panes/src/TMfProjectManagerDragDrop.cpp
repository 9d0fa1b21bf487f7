// The project tree as a drag source and a drop target.
#include <panes/TMfProjectManager.h>

#include <services/ClipboardHandler.h>
#include <services/DocumentMerge.h>
#include <services/DragFormats.h>
#include <services/TagReplacement.h>

#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/SoundBlaster.h>

#include <QApplication>
#include <QDropEvent>
#include <QMouseEvent>

#include <cstdlib>
#include <iostream>
#include <optional>

namespace Morrowfell {

namespace {

bool Has(const QMimeData& data, const char* format) { return DragFormatData(data, format).has_value(); }

// A missing format reads as empty text here, so a caller that must tell absent from blank asks
// Has() first.
QByteArray Trimmed(const QMimeData& data, const char* format) {
  return QByteArray::fromStdString(DragFormatData(data, format).value_or("")).trimmed();
}

void Broadcast(const std::string& text, Message::SeverityType severity) {
  SignalManager::Instance().Broadcast(new LeafMessage(text, severity), true);
}

}  // namespace

// Any press first disarms the previous one. Only a left press with an item selected arms again and
// records the start point that TreeControlMouseMove measures from.
void TMfProjectManager::TreeControlMouseDown(Qt::MouseButton button, const QPoint& at) {
  dragArmed = false;
  if (button != Qt::LeftButton) return;
  if (SelectedItem()) {
    dragArmed = true;
    dragStartX = at.x();
    dragStartY = at.y();
  }
}

void TMfProjectManager::TreeControlMouseMove(Qt::MouseButtons buttons, const QPoint& at) {
  if (!(buttons & Qt::LeftButton)) return;
  const auto item = SelectedItem();
  if (!item || !dragArmed) return;
  // More than two pixels along either axis starts the drag, so a slightly unsteady click stays a
  // click. Pressed at (10, 10), a move to (12, 12) does nothing, while (13, 10) starts the drag.
  if (std::abs(at.x() - dragStartX) <= 2 && std::abs(at.y() - dragStartY) <= 2) return;
  // Disarmed before the drag runs, so one press starts at most one drag. eventFilter also reads
  // the cleared flag to learn that the move was used.
  dragArmed = false;
  auto data = DragData(item);
  std::clog << "Setting drop format: Instance: " << DragInstanceNumber()
            << ", Window: " << DragDropFormatNames::project_tree_window << ", Object: " << item->Name() << std::endl;
  // release() gives up ownership, so whichever executor runs must take charge of the data. The
  // local shared pointer keeps the item alive until the drag has ended.
  const Qt::DropAction done = drag_executor_
                                  ? drag_executor_(data.release(), *item)
                                  : ExecuteItemDrag(tree_, data.release(), *item, Qt::CopyAction | Qt::MoveAction);
  DragSourceAfterDrop(done != Qt::IgnoreAction);
}

// Window, name and type are fixed when the drag starts, but the content is streamed only when the
// marker format is asked for. That callback reads the selection at that moment and uses this pane,
// which must therefore still exist.
std::unique_ptr<ItemDragData> TMfProjectManager::DragData(const std::shared_ptr<Item>& item) const {
  return std::make_unique<ItemDragData>(DragDropFormatNames::project_tree_window, item->Name(), item->Type(),
                                        [this] { return DragSourceRenderCustomFormat(DragDropFormatNames::marker); });
}

QByteArray TMfProjectManager::DragSourceRenderCustomFormat(const QString& format) const {
  const auto item = SelectedItem();
  if (!item || format != QLatin1String(DragDropFormatNames::marker)) return {};
  return QByteArray::fromStdString(ClipboardHandler::StreamToSharedMemory(item));
}

void TMfProjectManager::DragSourceAfterDrop(bool dropped) const {
  if (dropped) return;
  SoundBlaster::Instance().Play(2);
  std::clog << "Drag failed in TMfProjectManager::DragSourceAfterDrop" << std::endl;
  std::clog << "Donor not set" << std::endl;
}

// A drag from another instance is accepted whatever it carries, and DropTargetDrop looks at the
// content later. Within one instance the source window must be named and be neither this tree nor
// the drawing board. Data without an instance is refused.
bool TMfProjectManager::DropTargetDragOver(const QMimeData& data) const {
  const auto instance = DragInstanceOf(data);
  if (!instance) return false;
  if (*instance != DragInstanceNumber()) return true;
  if (!Has(data, DragDropFormatNames::window)) return false;
  const QByteArray window = Trimmed(data, DragDropFormatNames::window);
  return window != DragDropFormatNames::project_tree_window && window != DragDropFormatNames::drawing_board_window;
}

void TMfProjectManager::DropTargetDrop(const QMimeData& data) {
  const auto instance = DragInstanceOf(data);
  if (!instance) return;
  // Inside one instance only an item palette drag that names its object has an effect: a new item
  // is created from the prototype of that name and announced as selected.
  if (*instance == DragInstanceNumber()) {
    if (Trimmed(data, DragDropFormatNames::window) != DragDropFormatNames::item_palette_window ||
        !Has(data, DragDropFormatNames::object)) {
      return;
    }
    const std::string name = Trimmed(data, DragDropFormatNames::object).toStdString();
    const auto document = Document();
    if (!document) {
      Broadcast(MorrowfellDLL::Instance().LoadString(1739), Message::critical);
      return;
    }
    try {
      SignalManager::Instance().ItemSelected(document->Create(FindPrototype(BaseApplication::factory, name)));
    } catch (const std::exception& e) {
      Broadcast(e.what(), Message::error);
    }
    return;
  }
  const auto dropped = DragFormatData(data, DragDropFormatNames::marker);
  if (!dropped) return;
  const QByteArray block = QByteArray::fromStdString(*dropped);
  // The catch below lets a failed read or merge still reach the line that puts this cursor back.
  const QCursor remembered = tree_->cursor();
  tree_->setCursor(Qt::WaitCursor);
  try {
    const auto carrier = ClipboardHandler::ReadSharedMemory(block);
    if (const auto document = Document()) {
      DocumentMerge(document).Merge(carrier);
      PostRefreshTree();
    }
  } catch (const std::exception& e) {
    // Nothing is merged from a drop that does not read as a project.
    Broadcast(std::string("Nothing was dropped: the data is not a project item (") + e.what() + ")", Message::error);
  }
  tree_->setCursor(remembered);
}

bool TMfProjectManager::eventFilter(QObject* watched, QEvent* event) {
  if (watched != tree_->viewport()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The pressed node is the selected one before the drag is armed, as the tree itself would make it.
      if (QTreeWidgetItem* node = tree_->itemAt(mouse->position().toPoint())) tree_->setCurrentItem(node);
      TreeControlMouseDown(mouse->button(), mouse->position().toPoint());
      return false;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (dragArmed && (mouse->buttons() & Qt::LeftButton)) {
        TreeControlMouseMove(mouse->buttons(), mouse->position().toPoint());
        // Still armed means the pointer has not moved far enough, and the tree gets the event too.
        // Once a drag has run, the move is swallowed so that the tree does not act on it as well.
        return !dragArmed;
      }
      return false;
    }
    case QEvent::MouseButtonRelease: TreeControlMouseUp(); return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Returning true keeps
      // the tree's own drag handling from changing the answer.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (DropTargetDragOver(*drag->mimeData())) {
        drag->acceptProposedAction();
      } else {
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!DropTargetDragOver(*drop->mimeData())) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      DropTargetDrop(*drop->mimeData());
      return true;
    }
    default: return false;
  }
}

}  // namespace Morrowfell
