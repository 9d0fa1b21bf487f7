// The drawing board's pointer side: what lies under a pixel, clicks, panning, the zoom band, the
// feedback while the pointer moves, and the actions that work on the selection and the graphics' order.

#include <drawing/TMfDrawingBoard.h>

#include <drawing/BoreholePainter.h>
#include <drawing/PaintBox.h>
#include <drawing/Position.h>

#include <morrowfell/SignalManager.h>
#include <platform/Error.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/ScenarioCommand.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace Morrowfell {

namespace {

// A press must move this far before it becomes a band (or a drag).
constexpr int move_threshold = 3;

// Whether a visible graphic lies under a world point of one view.
class BaseGraphicIsAt {
 public:
  // Both values are world lengths already converted from pixels, and their meaning depends on the
  // view: x is horizontal and y is vertical on the screen, so y is a depth except in plan.
  BaseGraphicIsAt(const Quantity<0, 1, 0>& x, const Quantity<0, 1, 0>& y) : x_(x), y_(y) {}
  bool operator()(const GraphicPtr& graphic) const { return graphic->IsVisible(); }

 protected:
  Quantity<0, 1, 0> x_;
  Quantity<0, 1, 0> y_;
};

// View is 0 for cross section, 1 for plan and 2 for elevation, matching the switch in
// FindGraphicAt. The view is fixed at compile time, so the test is not chosen again for each
// graphic in the list.
template <int View>
class GraphicIsAt : public BaseGraphicIsAt {
 public:
  using BaseGraphicIsAt::BaseGraphicIsAt;
  // This operator hides the base one rather than overriding it, as nothing here is virtual. The
  // visibility test therefore has to be called by its qualified name, and it comes first so that a
  // hidden graphic is never hit.
  bool operator()(const GraphicPtr& graphic) const {
    if (!BaseGraphicIsAt::operator()(graphic)) return false;
    if constexpr (View == 0) return graphic->IsAtCrossSection(x_, y_);
    if constexpr (View == 1) return graphic->IsAtPlan(x_, y_);
    return graphic->IsAtElevation(x_, y_);
  }
};

// Gives the first match in list order, or a null pointer when nothing matches, so callers can use
// the result directly as a condition.
template <class Predicate>
GraphicPtr FirstOf(const TMfDrawingBoard::GraphicList& graphics, Predicate predicate) {
  const auto found = std::find_if(graphics.begin(), graphics.end(), predicate);
  return found == graphics.end() ? GraphicPtr() : *found;
}

bool IsGraphicSelected(const GraphicPtr& graphic) { return graphic->IsSelected(); }

// The range is half open and an empty one gives false. The Arrange update handlers rely on that
// when the list holds a single graphic that has nowhere to move.
bool AnySelected(TMfDrawingBoard::GraphicList::const_iterator from, TMfDrawingBoard::GraphicList::const_iterator to) {
  return std::any_of(from, to, IsGraphicSelected);
}

}  // namespace

// Hit tests.

GraphicPtr TMfDrawingBoard::FindGraphicAt(int x, int y) const {
  // Pixels are those of the picture, not of the viewport. The list is searched from its beginning,
  // so where graphics overlap the one nearest the beginning wins; that is why moving a graphic
  // towards the beginning counts as bringing it to the front.
  const Length h = adapter_.HorizontalLength(x);
  const Length v = adapter_.VerticalLength(y);
  switch (adapter_.View()) {
    case DrawingView::CrossSection: return FirstOf(graphics_, GraphicIsAt<0>(h, v));
    case DrawingView::Plan: return FirstOf(graphics_, GraphicIsAt<1>(h, v));
    case DrawingView::Elevation: return FirstOf(graphics_, GraphicIsAt<2>(h, v));
  }
  // Reached only if the view holds none of the three values, since each case returns.
  throw InternalError("TMfDrawingBoard::FindGraphicAt");
}

Graphic::ItemPtr TMfDrawingBoard::FindChildAt(const GraphicPtr& graphic, int x, int y) const {
  // A null graphic gives a null child, so the result of a failed hit test can be passed straight
  // in.
  if (!graphic) return {};
  const Length h = adapter_.HorizontalLength(x);
  const Length v = adapter_.VerticalLength(y);
  switch (adapter_.View()) {
    case DrawingView::CrossSection: return graphic->ChildAtCrossSection(h, v);
    case DrawingView::Plan: return graphic->ChildAtPlan(h, v);
    case DrawingView::Elevation: return graphic->ChildAtElevation(h, v);
  }
  throw InternalError("TMfDrawingBoard::FindChildAt");
}

// A view shows two of the three world axes, and the axis it can't show is left as a default
// Length. In plan that is the depth, so code that takes a depth from here gets the default one
// whatever y is.
TMfDrawingBoard::RealWorldCoordinates TMfDrawingBoard::GetRealWorldCoordinates(int x, int y) const {
  const Length h = adapter_.HorizontalLength(x);
  const Length v = adapter_.VerticalLength(y);
  switch (adapter_.View()) {
    case DrawingView::CrossSection: return {h, Length(), v};
    case DrawingView::Plan: return {h, v, Length()};
    case DrawingView::Elevation: return {Length(), h, v};
  }
  throw InternalError("TMfDrawingBoard::GetRealWorldCoordinates");
}

GraphicPtr TMfDrawingBoard::FirstSelectedGraphic() const { return FirstOf(graphics_, IsGraphicSelected); }

// Clicks.

void TMfDrawingBoard::SetGraphicSelected(Graphic& graphic, bool selected) {
  graphic.SetSelected(selected);
  // The child goes with its graphic, otherwise a composite would still hold a selected child after
  // it was itself deselected. Selecting leaves the child alone, because SelectChildAt picks it in
  // a separate step.
  if (!selected) graphic.DeselectChild();
}

// Clears the graphics and both strips together, so a new selection can start in either place
// without leaving one behind in the other. It does not repaint; the caller has to do that.
void TMfDrawingBoard::DeselectAll() {
  for (const auto& graphic : graphics_) SetGraphicSelected(*graphic, false);
  for (const auto& painter : {left_painter_, right_painter_})
    if (painter) painter->SetSelected(false);
}

// Shows the item's name as the hint and tells the rest of the program of the selection. Null is
// accepted because SelectAt may find no graphic, calculation or stage to announce.
void TMfDrawingBoard::Announce(const Graphic::ItemPtr& item) {
  if (!item) return;
  SetPictureHint(QString::fromStdString(item->Name()));
  SignalManager::Instance().ItemSelected(item);
}

// A plain click selects the graphic under the pointer. On empty ground it announces the current
// calculation or, failing that, the current stage. Only a hit calls RecordPress, and FinishPress
// reads that to decide between a possible drag and panning, so the caller must have cleared
// pointer_.pressed beforehand.
void TMfDrawingBoard::SelectAt(int x, int y) {
  picture_scroller_->setFocus();
  DeselectAll();
  Graphic::ItemPtr item;
  if (const GraphicPtr graphic = FindGraphicAt(x, y)) {
    graphic->SetSelected(true);
    item = graphic->GetItem();
    RecordPress(x, y);
  } else if (const auto calculation = current_calculation_.lock()) {
    item = calculation;
  } else if (const auto stage = current_stage_.lock()) {
    item = stage;
  }
  Announce(item);
  FinishPress(x, y);
}

void TMfDrawingBoard::SelectChildAt(int x, int y) {
  picture_scroller_->setFocus();
  const GraphicPtr graphic = FindGraphicAt(x, y);
  if (!graphic) return;
  // Only a composite has its selection changed here. A hit on one of its children selects both,
  // and the child is what gets announced; a hit between children selects the composite alone.
  if (graphic->IsComposite()) {
    DeselectAll();
    graphic->SetSelected(true);
    if (const auto child = FindChildAt(graphic, x, y)) {
      graphic->SelectChild(child);
      Announce(child);
    } else {
      graphic->DeselectChild();
      SignalManager::Instance().ItemSelected(graphic->GetItem());
    }
  }
  // On any other graphic a Ctrl+click only arms a drag of what is already selected.
  RecordPress(x, y);
  FinishPress(x, y);
}

// Arms a drag without starting it. Origin 2 marks a press on the picture, and BoreholeMouseMove
// refuses to start a strip drag while it is set.
void TMfDrawingBoard::RecordPress(int x, int y) {
  pointer_.pressed = true;
  pointer_.press_point = QPoint(x, y);
  pointer_.drag_origin = 2;
}

void TMfDrawingBoard::FinishPress(int x, int y) {
  // Any press on the picture ends a selection in the strips, also a Ctrl+click that selected nothing.
  for (const auto& painter : {left_painter_, right_painter_})
    if (painter) painter->SetSelected(false);
  paint_box_->update();
  strip_boxes_[0]->update();
  strip_boxes_[1]->update();
  // A recorded press belongs to a possible drag, so panning must not start as well.
  if (pointer_.pressed) return;
  // Panning makes sense only if the picture is larger than the viewport in at least one direction.
  // For example, an 800 by 900 picture in an 800 by 600 viewport can be panned, while one of 800
  // by 600 cannot.
  if (paint_box_->width() > picture_scroller_->width() || paint_box_->height() > picture_scroller_->height()) {
    panning_ = true;
    pan_from_ = paint_box_->mapToGlobal(QPoint(x, y));
    SetScreenCursor(Qt::ClosedHandCursor);
  }
}

// Moves the picture so that the clicked point comes to the middle of the viewport's width, and to
// half its height in plan or a quarter of it in the other views. In an 800 by 600 viewport, a
// cross section point seen at (500, 300) moves by (-100, -150) and ends at (400, 150).
void TMfDrawingBoard::CentreOn(int x, int y) {
  const QPoint at = picture_scroller_->mapFromGlobal(paint_box_->mapToGlobal(QPoint(x, y)));
  const int down = adapter_.View() == DrawingView::Plan ? 2 : 4;
  paint_box_->move(paint_box_->x() + picture_scroller_->width() / 2 - at.x(),
                   paint_box_->y() + picture_scroller_->height() / down - at.y());
  SignalManager::Instance().DrawingChanged(Handle());
}

// Panning.

void TMfDrawingBoard::PanTo(int x, int y) {
  SetScreenCursor(Qt::ClosedHandCursor);
  // Screen coordinates are needed because the paint box itself moves under the pointer while
  // panning. Measured in its own pixels, each move would shift the origin for the next one.
  const QPoint at = paint_box_->mapToGlobal(QPoint(x, y));
  PanBy(at.x() - pan_from_.x(), at.y() - pan_from_.y());
  // The next step is measured from here, so each call moves the picture only by what the pointer
  // has travelled since the last one.
  pan_from_ = at;
}

// DrawingChanged is sent once at the end of the pan; PanTo does not send it itself.
void TMfDrawingBoard::EndPan() {
  panning_ = false;
  SignalManager::Instance().DrawingChanged(Handle());
}

// The zoom band.

void TMfDrawingBoard::BeginZoomBand(int x, int y) {
  // All four band edges start at the press point, but nothing is drawn yet. The press becomes a
  // band only when TrackZoomBand sees it pass the threshold.
  pointer_.pressed = true;
  pointer_.press_point = QPoint(x, y);
  pointer_.band_left = pointer_.band_right = x;
  pointer_.band_top = pointer_.band_bottom = y;
  pointer_.band_drawn = false;
  SetScreenCursor(Qt::SizeAllCursor);
}

void TMfDrawingBoard::TrackZoomBand(int x, int y) {
  SetScreenCursor(Qt::SizeAllCursor);
  // Either direction is enough. After a press at (100, 100), a move to (102, 102) does nothing,
  // while one to (103, 100) starts the band.
  if (pointer_.pressed && (std::abs(pointer_.press_point.x() - x) >= move_threshold ||
                           std::abs(pointer_.press_point.y() - y) >= move_threshold)) {
    pointer_.band_active = true;
    // The threshold counts only once. From here on band_active keeps the band going, even when the
    // pointer returns close to where it was pressed.
    pointer_.pressed = false;
  }
  if (!pointer_.band_active) return;
  pointer_.band_right = x;
  pointer_.band_bottom = y;
  pointer_.band_drawn = true;
  paint_box_->update();
}

// Takes the band off the picture but keeps its corners, which PaintBoxMouseUp still passes to
// ZoomToRect afterwards.
void TMfDrawingBoard::EraseZoomBand() {
  if (!pointer_.band_drawn) return;
  pointer_.band_drawn = false;
  paint_box_->update();
}

void TMfDrawingBoard::PaintZoomBand(QPainter& painter) const {
  if (!pointer_.band_drawn) return;
  // A white dashed outline xor-ed onto the picture shows dark on the white drawing.
  painter.save();
  // This mode would affect whatever is painted next with the same painter, hence the save and
  // restore around the band.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(
      QRect(QPoint(pointer_.band_left, pointer_.band_top), QPoint(pointer_.band_right, pointer_.band_bottom))
          .normalized());
  painter.restore();
}

// Changes the scale and brings the given picture pixel to the middle of the viewport. The pixel is
// turned into world lengths first, because after SetScale the same pixel stands for another world
// point.
void TMfDrawingBoard::ScaleAbout(unsigned scale, QPoint picturePixel) {
  const Length h = adapter_.HorizontalLength(picturePixel.x());
  const Length v = adapter_.VerticalLength(picturePixel.y());
  SetScale(scale);
  // The scale keeps the middle of the viewport; the point asked for goes there.
  const QPoint now = paint_box_->pos() + QPoint(adapter_.HorizontalPixel(h), adapter_.VerticalPixel(v));
  // Pans by the distance still missing. In an 800 by 600 viewport, a point now at (500, 250) needs
  // a pan of (-100, 50) to reach (400, 300).
  PanBy(picture_scroller_->width() / 2 - now.x(), picture_scroller_->height() / 2 - now.y());
  SignalManager::Instance().DrawingChanged(Handle());
}

void TMfDrawingBoard::ZoomToRect(int left, int top, int right, int bottom) {
  // A band dragged up or to the left is the same window as one dragged down or to the right.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  // The centre is a pixel at the old scale, which is what ScaleAbout expects, as it converts the
  // point before it changes the scale.
  const QPoint centre(left + (right - left) / 2, top + (bottom - top) / 2);
  const int w = right - left;
  const int h = bottom - top;
  const int sw = picture_scroller_->width();
  const int sh = picture_scroller_->height();
  const unsigned scale = adapter_.Scale();
  unsigned wanted = 0;
  if (w == 0 || h == 0) {
    wanted = adapter_.LargestScale();
  } else if (sw == 0 || sh == 0) {
    wanted = adapter_.SmallestScale();
  } else if (sw / w < sh / h) {
    // The width is the tighter side here. At scale 100, a band of 200 by 50 in an 800 by 600
    // viewport gives 4 against 12, so the wanted scale is 200 * 100 / 800 = 25.
    wanted = static_cast<unsigned>(w) * scale / static_cast<unsigned>(sw);
  } else {
    wanted = static_cast<unsigned>(h) * scale / static_cast<unsigned>(sh);
  }
  ScaleAbout(wanted, centre);
}

// A smaller scale number means a closer view, so zooming in steps down and zooming out steps up.
void TMfDrawingBoard::ZoomInAt(QPoint picturePixel) { ScaleAbout(adapter_.NextSmallerScale(), picturePixel); }

void TMfDrawingBoard::ZoomOutAt(QPoint picturePixel) { ScaleAbout(adapter_.NextLargerScale(), picturePixel); }

// Feedback while the pointer moves.

void TMfDrawingBoard::HoverAt(int x, int y) {
  if (const GraphicPtr graphic = FindGraphicAt(x, y)) {
    const auto child = FindChildAt(graphic, x, y);
    // The child's name is preferred, so a composite shows its own name only where no child lies
    // under the pointer.
    SetPictureHint(QString::fromStdString((child ? child : graphic->GetItem())->Name()));
    paint_box_->setCursor(Qt::PointingHandCursor);
  } else if (const auto calculation = current_calculation_.lock()) {
    SetPictureHint(QString::fromStdString(calculation->Name()));
    paint_box_->setCursor(Qt::CrossCursor);
  } else if (const auto stage = current_stage_.lock()) {
    SetPictureHint(QString::fromStdString(stage->Name()));
    paint_box_->setCursor(Qt::CrossCursor);
  }
  // The position is sent on every hover, whether or not something was hit, so the coordinates keep
  // following the pointer over empty ground.
  const RealWorldCoordinates at = GetRealWorldCoordinates(x, y);
  SignalManager::Instance().DrawingPositionNotify(std::make_shared<LengthPosition>(at.x, at.y, at.depth));
}

// Qt keeps override cursors on a stack. Only the first shape is pushed and later ones replace it,
// so one restore is enough however often TrackZoomBand or PanTo sets a shape. An empty shape takes
// the cursor away.
void TMfDrawingBoard::SetScreenCursor(std::optional<Qt::CursorShape> shape) {
  if (!shape) {
    // Without the flag, a release that follows no cursor change would pop an override set
    // elsewhere in the program.
    if (screen_cursor_set_) QGuiApplication::restoreOverrideCursor();
    screen_cursor_set_ = false;
  } else if (screen_cursor_set_) {
    QGuiApplication::changeOverrideCursor(QCursor(*shape));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(*shape));
    screen_cursor_set_ = true;
  }
}

// Mouse events of the picture.

void TMfDrawingBoard::PaintBoxMouseDown(QMouseEvent* event) {
  // Cleared for every button, so that a press left over from before can't be taken for this one in
  // FinishPress.
  pointer_.pressed = false;
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  // Zoom mode comes first and takes double clicks and Ctrl+clicks too, so nothing is selected or
  // centred while it is on.
  if (zoom_window_mode_) {
    BeginZoomBand(at.x(), at.y());
  } else if (event->type() == QEvent::MouseButtonDblClick) {
    CentreOn(at.x(), at.y());
  } else if (event->modifiers() & Qt::ControlModifier) {
    SelectChildAt(at.x(), at.y());
  } else {
    SelectAt(at.x(), at.y());
  }
  SignalManager::Instance().DrawingChanged(Handle());
}

void TMfDrawingBoard::PaintBoxMouseMove(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const bool left = event->buttons() & Qt::LeftButton;
  // Panning is tested before the buttons, since a pan also has the left button down and would
  // otherwise be treated as a band or a drag.
  if (panning_) {
    PanTo(at.x(), at.y());
  } else if (zoom_window_mode_ && left) {
    TrackZoomBand(at.x(), at.y());
  } else if (left) {
    // A press on a graphic moved far enough starts a drag of the selection.
    DragFromPicture(at);
  } else {
    HoverAt(at.x(), at.y());
  }
}

void TMfDrawingBoard::PaintBoxMouseUp(QMouseEvent* event) {
  SetScreenCursor(std::nullopt);
  pointer_.pressed = false;
  const QPoint at = event->position().toPoint();
  if (panning_) {
    EndPan();
  } else if (pointer_.band_active) {
    // The band is taken off before zooming, so that a repaint at the new scale doesn't show it at
    // its old pixels.
    EraseZoomBand();
    ZoomToRect(pointer_.band_left, pointer_.band_top, pointer_.band_right, pointer_.band_bottom);
  } else if (event->buttons() & Qt::LeftButton) {
    // Another button let go during a left press zooms at the pointer: out with Ctrl, else in.
    if (event->modifiers() & Qt::ControlModifier) {
      ZoomOutAt(at);
    } else {
      ZoomInAt(at);
    }
  }
  // Cleared on every release, whichever branch ran, so the next press starts without a band.
  pointer_.band_active = false;
}

// Selection actions.

void TMfDrawingBoard::FindObjectActionExecute(QAction*) {
  if (const GraphicPtr graphic = FirstSelectedGraphic()) SignalManager::Instance().ItemSelected(graphic->GetItem());
}

void TMfDrawingBoard::FindObjectActionUpdate(QAction* sender) {
  sender->setEnabled(static_cast<bool>(FirstSelectedGraphic()));
}

void TMfDrawingBoard::EditObjectActionExecute(QAction*) {
  if (const GraphicPtr graphic = FirstSelectedGraphic()) SignalManager::Instance().ItemChanged(graphic->GetItem());
}

void TMfDrawingBoard::DeselectActionExecute(QAction*) {
  DeselectAll();
  paint_box_->update();
}

void TMfDrawingBoard::DeselectActionUpdate(QAction* sender) {
  sender->setEnabled(static_cast<bool>(FirstSelectedGraphic()));
}

void TMfDrawingBoard::SelectAllActionExecute(QAction*) {
  for (const auto& graphic : graphics_) graphic->SetSelected(true);
  paint_box_->update();
}

void TMfDrawingBoard::SelectAllActionUpdate(QAction* sender) { sender->setEnabled(!graphics_.empty()); }

void TMfDrawingBoard::HideSelectedItemsActionExecute(QAction*) {
  for (const auto& graphic : graphics_) {
    // Hiding leaves the graphic selected, so the actions that work on the selection still apply to
    // it although the pointer can no longer hit it.
    if (graphic->IsSelected()) graphic->SetVisible(false);
  }
  paint_box_->update();
}

void TMfDrawingBoard::HideSelectedItemsActionUpdate(QAction* sender) {
  sender->setEnabled(static_cast<bool>(FirstSelectedGraphic()));
}

void TMfDrawingBoard::ShowAllItemsActionExecute(QAction*) {
  for (const auto& graphic : graphics_) graphic->SetVisible(true);
  paint_box_->update();
}

void TMfDrawingBoard::ShowAllItemsActionUpdate(QAction* sender) { sender->setEnabled(!graphics_.empty()); }

// Arranging reorders the list only; the next paint shows the new order.

void TMfDrawingBoard::BringToFrontActionExecute(QAction*) {
  // The beginning of the list is the front. The stable partition keeps the order within both
  // groups: with B and D selected, a B c D becomes B D a c.
  std::stable_partition(graphics_.begin(), graphics_.end(), IsGraphicSelected);
}

void TMfDrawingBoard::SendToBackActionExecute(QAction*) {
  // The same partition the other way round: a B c D becomes a c B D.
  std::stable_partition(graphics_.begin(), graphics_.end(),
                        [](const GraphicPtr& graphic) { return !graphic->IsSelected(); });
}

void TMfDrawingBoard::BringForwardsActionExecute(QAction*) {
  if (graphics_.empty()) return;
  // The search starts at the second graphic because the first has nothing in front of it. Only the
  // first match moves, by one place: with B and D selected, a B c D becomes B a c D.
  const auto selected = std::find_if(std::next(graphics_.begin()), graphics_.end(), IsGraphicSelected);
  if (selected != graphics_.end()) std::iter_swap(selected, std::prev(selected));
}

void TMfDrawingBoard::SendBackwardsActionExecute(QAction*) {
  if (graphics_.empty()) return;
  const auto selected = std::find_if(std::next(graphics_.begin()), graphics_.end(), IsGraphicSelected);
  if (selected != graphics_.end() && std::next(selected) != graphics_.end())
    std::iter_swap(selected, std::next(selected));
}

void TMfDrawingBoard::BringForwardsActionUpdate(QAction* sender) {
  // True only if something behind the first place is selected, so a selected graphic that is
  // already in front doesn't enable the action by itself.
  sender->setEnabled(!graphics_.empty() && AnySelected(std::next(graphics_.begin()), graphics_.end()));
}

void TMfDrawingBoard::SendBackwardsActionUpdate(QAction* sender) {
  sender->setEnabled(!graphics_.empty() && AnySelected(graphics_.begin(), std::prev(graphics_.end())));
}

void TMfDrawingBoard::BuildSelectionActions() {
  // The window's panel toggles hold Ctrl+Alt+B and Ctrl+Alt+S, so Bring Forwards and Send Backwards
  // have no key of their own.
  const ActionRow rows[] = {
      {PANE_COMMAND(BoardCommand, FindObjectAction), "Object", "&Find", "Find the selected object",
       &TMfDrawingBoard::FindObjectActionExecute, &TMfDrawingBoard::FindObjectActionUpdate},
      {PANE_COMMAND(BoardCommand, EditObjectAction), "Object", "&Edit", "", &TMfDrawingBoard::EditObjectActionExecute,
       &TMfDrawingBoard::FindObjectActionUpdate},
      {PANE_COMMAND(BoardCommand, DeselectAction), "Select", "&Deselect", "Deselect the selected object(s)",
       &TMfDrawingBoard::DeselectActionExecute, &TMfDrawingBoard::DeselectActionUpdate},
      {PANE_COMMAND(BoardCommand, SelectAllAction), "Select", "&All Items", "Select all items",
       &TMfDrawingBoard::SelectAllActionExecute, &TMfDrawingBoard::SelectAllActionUpdate, "Ctrl+A"},
      {PANE_COMMAND(BoardCommand, HideSelectedItemsAction), "Show", "&Hide Selected Item(s)",
       "Hide the selected items(s)", &TMfDrawingBoard::HideSelectedItemsActionExecute,
       &TMfDrawingBoard::HideSelectedItemsActionUpdate},
      {PANE_COMMAND(BoardCommand, ShowAllItemsAction), "Show", "&All Items", "Show all items",
       &TMfDrawingBoard::ShowAllItemsActionExecute, &TMfDrawingBoard::ShowAllItemsActionUpdate},
      {PANE_COMMAND(BoardCommand, BringToFrontAction), "Arrange", "Bring to &Front", "",
       &TMfDrawingBoard::BringToFrontActionExecute, &TMfDrawingBoard::BringForwardsActionUpdate, "Ctrl+Alt+F"},
      {PANE_COMMAND(BoardCommand, BringForwardsAction), "Arrange", "&Bring Forwards", "",
       &TMfDrawingBoard::BringForwardsActionExecute, &TMfDrawingBoard::BringForwardsActionUpdate},
      {PANE_COMMAND(BoardCommand, SendBackwardsAction), "Arrange", "&Send Backwards", "",
       &TMfDrawingBoard::SendBackwardsActionExecute, &TMfDrawingBoard::SendBackwardsActionUpdate},
      {PANE_COMMAND(BoardCommand, SendToBackAction), "Arrange", "Send to Bac&k", "",
       &TMfDrawingBoard::SendToBackActionExecute, &TMfDrawingBoard::SendBackwardsActionUpdate, "Ctrl+Alt+K"},
  };
  // Some rows share an update handler: Edit uses the one for Find, and Bring to Front and Send to
  // Back use those of the single steps. A change to such a handler affects both of its actions.
  for (const auto& row : rows) AddAction(row);
}

}  // namespace Morrowfell
