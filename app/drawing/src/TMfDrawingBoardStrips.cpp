// The drawing board's borehole strips: their painters, the pointer over them and what a dropped item
// does to the borehole of a strip or to the current stage.
#include <drawing/TMfDrawingBoard.h>

#include <drawing/BoreholePainter.h>
#include <drawing/PaintBox.h>
#include <drawing/Position.h>
#include <drawing/QPainterCanvas.h>

#include <boreholes/SoilLayer.h>
#include <platform/Error.h>
#include <scenarios/ConstructionStage.h>
#include <soils/Soil.h>

#include <QMouseEvent>

#include <cstdlib>

namespace Morrowfell {

namespace {

typedef Quantity<0, 1, 0> Length;

// The keys that count in a strip click; any other held key or button makes the click select nothing.
Qt::KeyboardModifiers ClickKeys(Qt::KeyboardModifiers modifiers) {
  // Qt can also report the keypad and group switch as modifiers. Masking them off lets the exact
  // comparisons in BoreholeMouseDown work on these four keys alone.
  return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

// The strip boxes must exist first, as each painter is built on its own. A borehole that is no
// longer alive is skipped, which leaves that strip's painter without one from here.
void TMfDrawingBoard::CreateStripPainters() {
  left_painter_ = std::make_shared<BoreholePainter>(strip_boxes_[0], adapter_);
  right_painter_ = std::make_shared<BoreholePainter>(strip_boxes_[1], adapter_);
  if (const auto left = left_borehole_.lock()) left_painter_->SetBorehole(left);
  if (const auto right = right_borehole_.lock()) right_painter_->SetBorehole(right);
}

void TMfDrawingBoard::BindStripHandlers(PaintBox* box, int side) {
  // The painter is looked up at each event instead of being captured, so the handlers keep working
  // after CreateStripPainters has replaced the painters, and do nothing while there are none.
  auto painter = [this, side] { return side == 0 ? left_painter_.get() : right_painter_.get(); };
  box->setMouseTracking(true);
  box->on_paint = [this, painter](QPainter& qpainter, const QRect&) { PaintStrip(painter(), qpainter); };
  box->on_move = [this, painter](QMouseEvent* event) {
    if (BoreholePainter* strip = painter()) BoreholeMouseMove(*strip, event->buttons(), event->position().toPoint());
  };
  box->on_press = [this, painter](QMouseEvent* event) {
    if (BoreholePainter* strip = painter())
      BoreholeMouseDown(*strip, event->buttons(), event->modifiers(), event->position().toPoint());
    // Marks the press as coming from a strip, replacing the 2 that RecordPress may have left from
    // the picture and that would block a strip drag.
    pointer_.drag_origin = 0;
  };
  box->on_release = [this](QMouseEvent*) { pointer_.pressed = false; };
}

void TMfDrawingBoard::PaintStrip(BoreholePainter* strip, QPainter& painter) {
  // A plan has no depth axis to draw a soil column against, so the strips stay empty in that view.
  if (!strip || adapter_.View() == DrawingView::Plan) return;
  QPainterCanvas canvas(painter);
  strip->Paint(canvas);
}

void TMfDrawingBoard::BoreholeMouseMove(BoreholePainter& painter, Qt::MouseButtons buttons, const QPoint& at) {
  const CanvasAdapter& strip = painter.Adapter();
  // The axis that the view can't show keeps its default value and is reported like that.
  Length x, y, depth;
  switch (strip.View()) {
    case DrawingView::CrossSection:
      x = strip.HorizontalLength(at.x());
      depth = strip.VerticalLength(at.y());
      break;
    case DrawingView::Plan:
      x = strip.HorizontalLength(at.x());
      y = strip.VerticalLength(at.y());
      break;
    case DrawingView::Elevation:
      y = strip.HorizontalLength(at.x());
      depth = strip.VerticalLength(at.y());
      break;
    default: throw InternalError("TMfDrawingBoard::BoreholeMouseMove");
  }
  ShowPosition(x, y, depth);
  SignalManager::Instance().DrawingPositionNotify(std::make_shared<LengthPosition>(x, y, depth));

  // A drag needs the left button down, a press that selected something, and a press that did not
  // come from the picture.
  if (!(buttons & Qt::LeftButton) || !pointer_.pressed || pointer_.drag_origin == 2) return;
  if (std::abs(pointer_.press_point.x() - at.x()) < 3 && std::abs(pointer_.press_point.y() - at.y()) < 3) return;
  // Cleared before the drag starts, so further moves of the same press can't start a second one.
  pointer_.pressed = false;
  for (const auto& side : {left_painter_, right_painter_}) {
    if (side && side->IsSelected()) {
      // A strip's drag names its borehole whatever part of it is selected.
      const GraphicPtr graphic = side->GetGraphic();
      StartDrag(graphic, graphic->GetItem()->Name());
      return;
    }
  }
}

void TMfDrawingBoard::BoreholeMouseDown(BoreholePainter& painter, Qt::MouseButtons buttons,
                                        Qt::KeyboardModifiers modifiers, const QPoint& at) {
  pointer_.pressed = false;
  if (!(buttons & Qt::LeftButton)) return;
  const auto borehole = painter.GetBorehole();
  const std::shared_ptr<StripGraphic> graphic = painter.GetGraphic();
  // The old selection is read before DeselectAll ends it, because what a repeated click selects
  // depends on what was selected before.
  const bool was_selected = graphic && graphic->IsSelected();
  const std::uint8_t previous_part = graphic ? graphic->SelectedPart() : std::uint8_t{StripGraphic::whole_borehole};
  const auto previous_layer = graphic ? graphic->SelectedLayer() : nullptr;

  DeselectAll();
  bool selected = false;
  if (borehole && graphic) {
    Length depth, h;
    switch (adapter_.View()) {
      case DrawingView::CrossSection:
      case DrawingView::Elevation:
        depth = adapter_.VerticalLength(at.y());
        h = adapter_.HorizontalLength(at.x());
        break;
      case DrawingView::Plan: break;
      default: throw InternalError("TMfDrawingBoard::BoreholeMouseDown");
    }
    const std::shared_ptr<const Layer> layer = borehole->FindLayerAtDepth(depth);
    auto& hub = SignalManager::Instance();
    auto select_borehole = [&] {
      graphic->SetSelectedPart(StripGraphic::whole_borehole);
      graphic->SetSelected(true);
      hub.ItemSelected(borehole);
      selected = true;
    };
    // Selects the layer under the pointer. The part and the layer are set before the selection is
    // announced, so listeners find the strip already up to date.
    auto select_layer = [&] {
      graphic->SetSelectedPart(StripGraphic::selected_layer);
      graphic->SetSelectedLayer(layer);
      graphic->SetSelected(true);
      hub.ItemSelected(layer);
      selected = true;
    };
    auto select_soil = [&] {
      const auto* soil_layer = dynamic_cast<const SoilLayer*>(layer.get());
      // A layer that is no SoilLayer, or one without a soil, selects nothing. DeselectAll has
      // already run, so such a click leaves the strip deselected.
      if (!soil_layer || !soil_layer->GetSoil()) return;
      graphic->SetSelectedLayer(layer);
      graphic->SetSelectedPart(StripGraphic::selected_soil);
      graphic->SetSelected(true);
      hub.ItemSelected(soil_layer->GetSoil());
      selected = true;
    };
    // The whole button set is compared, so a left click with another button held down does not
    // count.
    const bool left_alone = buttons == Qt::LeftButton && ClickKeys(modifiers) == Qt::NoModifier;
    // The left third of the strip stands for layers and the rest for soils. In a strip 90 pixels
    // wide, x = 29 picks the layer and x = 30 the soil.
    const bool left_third = h < adapter_.HorizontalLength(strip_boxes_[0]->width() / 3);
    const bool same_layer = layer == previous_layer;
    if (!layer) {
      // Below the last layer nothing is selected.
    } else if (left_alone && !was_selected) {
      select_borehole();
    } else if (left_alone) {
      // Repeated clicks step through the parts. The first click selects the borehole, a second in
      // the left third selects the layer there, and a third on the same layer goes back to the
      // borehole; on another layer it selects that one instead.
      switch (previous_part) {
        case StripGraphic::whole_borehole: left_third ? select_layer() : select_soil(); break;
        case StripGraphic::selected_layer:
          if (!left_third)
            select_soil();
          else if (same_layer)
            select_borehole();
          else
            select_layer();
          break;
        case StripGraphic::selected_soil:
          if (left_third)
            select_layer();
          else if (same_layer)
            select_borehole();
          else
            select_soil();
          break;
        default: break;
      }
    } else if (buttons == Qt::LeftButton && ClickKeys(modifiers) == Qt::ControlModifier) {
      graphic->SetSelectedPart(StripGraphic::selected_layer);
      select_layer();
    } else if (buttons == Qt::LeftButton && ClickKeys(modifiers) == Qt::ShiftModifier) {
      graphic->SetSelectedPart(StripGraphic::selected_soil);
      select_soil();
    }
  }
  // Also after a click on an empty strip, so no stale handles stay on the picture.
  Relayout();
  // Only a click that selected something arms a drag, so BoreholeMouseMove never drags after a
  // click below the last layer.
  if (selected) {
    pointer_.pressed = true;
    pointer_.press_point = at;
  }
}

void TMfDrawingBoard::DropItem(QWidget* target, std::shared_ptr<Item> item, int, int y) {
  // Listeners hear only of real changes, as ApplyDrop gives null for a refused drop.
  if (const auto changed = ApplyDrop(target, item, y)) SignalManager::Instance().ItemChanged(changed);
}

std::shared_ptr<Item> TMfDrawingBoard::ApplyDrop(QWidget* target, const std::shared_ptr<Item>& item, int y) {
  const auto stage = current_stage_.lock();
  // Without a current stage every drop is refused, also one that would change only a borehole.
  if (!stage || !item) return {};
  const auto borehole = (target == strip_boxes_[0] ? left_borehole_ : right_borehole_).lock();
  if (const auto layer = std::dynamic_pointer_cast<Layer>(item)) {
    if (!borehole) return {};
    const auto found = borehole->FindLayerAtDepth(GetRealWorldCoordinates(0, y).depth);
    // A layer the borehole already holds is refused, so the column never lists one layer twice.
    const bool inserted = found ? borehole->InsertBefore(layer, found) : Borehole::AppendLayer(*borehole, layer);
    return inserted ? borehole : nullptr;
  }
  if (const auto soil = std::dynamic_pointer_cast<Soil>(item)) {
    if (!borehole) return {};
    const auto found =
        std::dynamic_pointer_cast<SoilLayer>(borehole->FindLayerAtDepth(GetRealWorldCoordinates(0, y).depth));
    // Dropping the soil that the layer already has is no change, so it is refused and nothing is
    // announced.
    if (!found || found->GetSoil() == soil) return {};
    found->SetSoil(soil);
    return found;
  }
  // A stage can't be put into another stage. Anything else is offered to the current stage, which
  // may refuse it, and the drop then counts as no change.
  if (std::dynamic_pointer_cast<ConstructionStage>(item) || !stage->InsertElement(item)) return {};
  return stage;
}

}  // namespace Morrowfell
