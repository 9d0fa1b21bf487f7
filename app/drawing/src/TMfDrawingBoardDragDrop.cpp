// The drawing board as a drag source and its four drop targets: the picture, the two strips and the
// dustbin.
#include <drawing/TMfDrawingBoard.h>

#include <drawing/BoreholePainter.h>
#include <drawing/PaintBox.h>

#include <services/ClipboardHandler.h>
#include <services/DragFormats.h>
#include <services/ItemDragData.h>
#include <services/TagReplacement.h>
#include <ui/CommandGuard.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/SoundBlaster.h>
#include <scenarios/ConstructionStage.h>

#include <QDropEvent>
#include <QLabel>

#include <cstdlib>

namespace Morrowfell {

void TMfDrawingBoard::BuildDropTargets() {
  for (QWidget* target : {picture_scroller_, strip_scroll_boxes_[0], strip_scroll_boxes_[1], dustbin_}) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
  }
}

bool TMfDrawingBoard::DropTargetEvent(QObject* watched, QEvent* event) {
  auto* drag = static_cast<QDropEvent*>(event);
  QWidget* paint_box = watched == picture_scroller_        ? static_cast<QWidget*>(paint_box_)
                       : watched == strip_scroll_boxes_[0] ? strip_boxes_[0]
                       : watched == strip_scroll_boxes_[1] ? strip_boxes_[1]
                                                           : nullptr;
  if (!paint_box && watched != dustbin_) return QWidget::eventFilter(watched, event);
  const QMimeData& data = *drag->mimeData();
  const QPoint at = drag->position().toPoint();
  bool accepted = false;
  UI::CommandGuard::Run([&] {
    if (watched == dustbin_) {
      const QPoint on_panel = dustbin_->mapTo(bottom_panel_, at);
      accepted = DropTargetBinDragOver(data, on_panel);
      if (accepted && event->type() == QEvent::Drop) {
        drag->acceptProposedAction();
        DropTargetBinDrop(data, on_panel);
      }
    } else {
      accepted = CanDrop(data);
      if (accepted && event->type() == QEvent::Drop) {
        drag->acceptProposedAction();
        const QPoint on_box = paint_box->mapFrom(static_cast<QWidget*>(watched), at);
        DoDrop(paint_box, data, on_box.x(), on_box.y());
      }
    }
  });
  if (accepted) {
    drag->acceptProposedAction();
  } else {
    // The system shows its no-drop cursor over a target that refuses.
    drag->ignore();
  }
  return true;
}

void TMfDrawingBoard::StartDrag(const GraphicPtr& graphic, const std::string& typeText) {
  if (!graphic || !graphic->GetItem()) return;
  const auto item = graphic->GetItem();
  // The target asks for the rendering from inside the system's drag loop, which an exception must not
  // cross: a failed rendering is reported and gives no data.
  auto* data = new ItemDragData(DragDropFormatNames::drawing_board_window, item->Name(), typeText, [this] {
    QByteArray rendered;
    UI::CommandGuard::Run([&] { rendered = DragSourceRenderCustomFormat(DragDropFormatNames::marker); });
    return rendered;
  });
  dragged_graphic_ = graphic;
  struct EndOfDrag {
    GraphicPtr& dragged;
    ~EndOfDrag() { dragged.reset(); }
  } end_of_drag{dragged_graphic_};
  const Qt::DropAction done =
      drag_executor_ ? drag_executor_(data, *item) : ExecuteItemDrag(this, data, *item, Qt::CopyAction);
  DragSourceAfterDrop(done != Qt::IgnoreAction);
}

void TMfDrawingBoard::DragFromPicture(const QPoint& at) {
  if (!pointer_.pressed || pointer_.drag_origin != 2) return;
  if (std::abs(pointer_.press_point.x() - at.x()) < 3 && std::abs(pointer_.press_point.y() - at.y()) < 3) return;
  pointer_.pressed = false;
  const GraphicPtr graphic = FirstSelectedGraphic();
  // The picture's drag types its item by category; no target reads it from a board drag.
  if (graphic) StartDrag(graphic, graphic->GetItem()->Category());
}

GraphicPtr TMfDrawingBoard::SelectedGraphicForDrag() const {
  if (GraphicPtr graphic = FirstSelectedGraphic()) return graphic;
  for (const auto& painter : {left_painter_, right_painter_})
    if (painter && painter->IsSelected()) return painter->GetGraphic();
  return {};
}

QByteArray TMfDrawingBoard::DragSourceRenderCustomFormat(const QString& format) const {
  const GraphicPtr graphic = SelectedGraphicForDrag();
  if (!graphic || format != QLatin1String(DragDropFormatNames::marker)) return {};
  const auto document = OpenDocument();
  if (!document) return {};
  // The graphic holds its item read-only; the carrier copies the project's own.
  const auto item = document->FindItem(graphic->GetItem()->Name());
  if (!item) return {};
  return QByteArray::fromStdString(ClipboardHandler::StreamToSharedMemory(item));
}

void TMfDrawingBoard::DragSourceAfterDrop(bool dropped) {
  dragged_graphic_.reset();
  if (!dropped) SoundBlaster::Instance().Play(2);
}

bool TMfDrawingBoard::CanDrop(const QMimeData& data) const {
  if (!IsDragOfThisInstance(data)) return false;
  const auto window = TrimmedDragFormatData(data, DragDropFormatNames::window);
  const auto type = TrimmedDragFormatData(data, DragDropFormatNames::object_type);
  if (!window || !type) return false;
  const auto stage = current_stage_.lock();
  if (!stage) return false;
  // What was dragged off the board goes back only through the dustbin.
  return *window != DragDropFormatNames::drawing_board_window && stage->AcceptType(*type);
}

void TMfDrawingBoard::DoDrop(QWidget* paintBox, const QMimeData& data, int x, int y) {
  if (!IsDragOfThisInstance(data)) return;
  const auto name = DragFormatData(data, DragDropFormatNames::object);
  const auto document = OpenDocument();
  if (!name || !document) return;
  if (TrimmedDragFormatData(data, DragDropFormatNames::window) != DragDropFormatNames::item_palette_window) {
    DropItem(paintBox, document->FindItem(*name), x, y);
    return;
  }
  // A palette drag names a prototype, not an item of the project: the drop makes the item, as a drop on
  // the project tree does, but the project takes it only once the drop has used it, so a refused drop
  // leaves neither a stray item nor a modified project. It is named as the project names a new item.
  const auto item = document->MakeItem(FindPrototype(BaseApplication::factory, *name), "TMfDrawingBoard::DoDrop");
  const auto changed = ApplyDrop(paintBox, item, y);
  if (!changed) return;
  document->AdoptItem(item);
  SignalManager::Instance().ItemChanged(changed);
}

bool TMfDrawingBoard::DropTargetBinDragOver(const QMimeData& data, const QPoint& at) const {
  if (!QRect(dustbin_->mapTo(bottom_panel_, QPoint(0, 0)), dustbin_->size()).contains(at)) return false;
  if (!IsDragOfThisInstance(data)) return false;
  if (TrimmedDragFormatData(data, DragDropFormatNames::window) != DragDropFormatNames::drawing_board_window)
    return false;
  return current_stage_.lock() != nullptr;
}

void TMfDrawingBoard::DropTargetBinDrop(const QMimeData& data, const QPoint& at) {
  const auto stage = current_stage_.lock();
  if (!stage || !QRect(dustbin_->mapTo(bottom_panel_, QPoint(0, 0)), dustbin_->size()).contains(at)) return;
  if (!DragFormatData(data, DragDropFormatNames::instance)) return;
  const auto name = DragFormatData(data, DragDropFormatNames::object);
  const auto document = OpenDocument();
  if (!name || !document) return;
  const auto item = document->FindItem(*name);
  if (!item) return;
  // The item leaves the stage and stays in the project.
  if (stage->RemoveElement(item)) SignalManager::Instance().ItemChanged(stage);
  SoundBlaster::Instance().Play(0);
}

}  // namespace Morrowfell
