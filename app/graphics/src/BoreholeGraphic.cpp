/*
 * Draws a borehole as a vertical strip: in cross-section the column is split down the middle, each
 * layer's own pattern on the left and its soil's on the right, and in plan a circle as wide as the
 * strip. DrawCrossSection sets up the canvas and hands the layers one by one to a
 * DrawSoilColumnLayer, which carries the running depth, so layers must arrive from the top down.
 * The selection handles follow the same left and right split. A missing borehole is tolerated: hit
 * tests fail and no column is drawn.
 */
#include <graphics/BoreholeGraphic.h>

#include <drawing/StateSavers.h>
#include <services/CursorLookup.h>

#include <boreholes/SoilLayer.h>

#include <QImage>
#include <QPixmap>

#include <map>

namespace Morrowfell {

namespace {

typedef Quantity<0, 1, 0> Length;

// Added below the borehole's length in ColumnRect, so a borehole 10 long gets a column rectangle
// ending at 10.25.
const Length column_margin(0.25);
const Length plan_half_size(1.0);

// The pattern pictures are few and never change; decoding one per half band at every paint would be
// most of the cost of a strip's paint.
std::shared_ptr<const QImage> PatternImage(const BitmapResource& resource) {
  // The cache lives until the program ends and has no lock, so calls belong on one thread.
  // Whatever image the first load yields is kept for that resource.
  static std::map<BitmapResource, std::shared_ptr<const QImage>> images;
  const auto found = images.find(resource);
  if (found != images.end()) return found->second;
  QPixmap pixmap;
  LoadResourceBitmap(pixmap, resource);
  auto image = std::make_shared<const QImage>(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
  images.emplace(resource, image);
  return image;
}

// A band of one half without an outline, in the brush chosen by `fill`; the brush is given back.
template <class Fill>
void DrawHalf(CanvasAdapter& adapter, const LengthRect& rect, Fill fill) {
  Canvas& canvas = *adapter.GetCanvas();
  BrushStateSaver brush(canvas);
  fill(canvas.GetBrush());
  // Only the brush is restored on return. The pen stays clear, so the caller has to hold a
  // PenStateSaver, as DrawCrossSection does, or later outlines would vanish.
  canvas.GetPen().style = PenStyle::clear;
  adapter.Rectangle(rect);
}

}  // namespace

BoreholeGraphic::BoreholeGraphic(std::shared_ptr<const Item> borehole, bool visible)
    : StripGraphic(std::move(borehole)) {
  SetVisible(visible);
}

GraphicPtr BoreholeGraphic::Create(std::shared_ptr<const Item> item) {
  // The graphic starts hidden. An item that is not a Borehole becomes a null pointer here, which
  // is why the methods below test GetBorehole() before using it.
  return std::make_shared<BoreholeGraphic>(std::dynamic_pointer_cast<const Borehole>(item), false);
}

LengthRect BoreholeGraphic::ColumnRect() const {
  if (const auto borehole = GetBorehole())
    return LengthRect(StripBounds().Left(), Length(), StripBounds().Right(), borehole->Length() + column_margin);
  return LengthRect(Length(), Length(), StripBounds().Right(), StripBounds().Bottom());
}

LengthRect BoreholeGraphic::PlanSymbolRect(const LengthRect& rect) {
  // The symbol's height is taken from its width, centred on v = 0: edges at 2 and 4 give w = 2 and
  // a circle of radius 1 around (3, 0).
  const Length w = rect.Right() - rect.Left();
  return LengthRect(rect.Left(), w / 2, rect.Right(), -w / 2);
}

bool BoreholeGraphic::IsAtCrossSection(const Length&, const Length& v) const {
  const auto borehole = GetBorehole();
  return borehole && borehole->GetDepth() <= v && v <= borehole->Length();
}

bool BoreholeGraphic::IsAtPlan(const Length& h, const Length& v) const {
  const auto borehole = GetBorehole();
  // Both limits are inclusive: a borehole at x = 5 is hit from 4 to 6.
  return borehole && (h - borehole->GetX()).Abs() <= plan_half_size && (v - borehole->GetY()).Abs() <= plan_half_size;
}

bool BoreholeGraphic::IsAtElevation(const Length& h, const Length& v) const { return IsAtCrossSection(h, v); }

// The brush stays the strip's background.
void BoreholeGraphic::PrepareCanvas(CanvasAdapter& adapter) {
  Pen& pen = adapter.GetCanvas()->GetPen();
  pen.colour = Colours::green;
  pen.style = PenStyle::solid;
}

void BoreholeGraphic::DrawCrossSection(CanvasAdapter& adapter) {
  const auto borehole = GetBorehole();
  if (!borehole) return;
  Canvas& canvas = *adapter.GetCanvas();
  PenStateSaver pen(canvas);
  BrushStateSaver brush(canvas);
  const Length left = StripBounds().Left(), right = StripBounds().Right(), depth = borehole->GetDepth();
  // Without layers there are no patterns to show, so one silver cross-hatched rectangle stands for
  // the whole length. The pen keeps its mode and width.
  if (borehole->Layers().empty()) {
    canvas.GetPen() = Pen{Colours::silver, canvas.GetPen().mode, PenStyle::solid, canvas.GetPen().width};
    canvas.GetBrush().SetColour(Colours::silver);
    canvas.GetBrush().SetStyle(BrushStyle::diagonal_cross);
    adapter.Rectangle(LengthRect(left, depth, right, depth + borehole->Length()));
    return;
  }
  // One object serves the whole loop because it remembers where the last layer ended: thicknesses
  // 2 and 3 give bands 0 to 2 and 2 to 5.
  DrawSoilColumnLayer draw(adapter, LengthRect(left, depth, right, depth + borehole->Length()));
  for (const auto& layer : borehole->Layers()) draw(layer);
}

void BoreholeGraphic::DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) {
  const LengthRect column = ColumnRect();
  LengthRect frame = column;
  const auto borehole = GetBorehole();
  if (borehole && SelectedPart() != whole_borehole) {
    // With a part selected the frame starts empty and stays so if the selected layer is gone or no
    // longer belongs to this borehole. Otherwise it covers the left half for the layer itself and
    // the right half for its soil.
    frame = LengthRect();
    const auto layer = SelectedLayer();
    if (layer && borehole->HoldsLayer(layer)) {
      const Length top = borehole->DepthOfLayer(layer);
      const Length bottom = top + layer->Thickness();
      const Length centre = (column.Left() + column.Right()) / 2;
      frame = SelectedPart() == selected_layer ? LengthRect(column.Left(), top, centre, bottom)
                                               : LengthRect(centre, top, column.Right(), bottom);
    }
  }
  PaintSelectionFrame(adapter, frame, dragging, false);
}

void BoreholeGraphic::DrawPlan(CanvasAdapter& adapter) {
  Canvas& canvas = *adapter.GetCanvas();
  PenStateSaver pen(canvas);
  BrushStateSaver brush(canvas);
  adapter.Ellipse(PlanSymbolRect(ColumnRect()));
}

void BoreholeGraphic::DrawPlanHandles(CanvasAdapter& adapter, bool dragging) {
  PaintSelectionFrame(adapter, PlanSymbolRect(StripBounds()), dragging, true);
}

// A strip in elevation shows only its background.
void BoreholeGraphic::DrawElevation(CanvasAdapter&) {}
void BoreholeGraphic::DrawElevationHandles(CanvasAdapter&, bool) {}

DrawSoilColumnLayer::DrawSoilColumnLayer(CanvasAdapter& adapter, const LengthRect& column)
    : adapter_(adapter), column_(column) {}

// Layers start at depth 0 whatever the borehole's depth, the right half drawn before the left.
void DrawSoilColumnLayer::operator()(const std::shared_ptr<const Layer>& layer) {
  // Both half-drawing methods read layer_, so it must be set before they run; depth_ moves on only
  // after both have used the old top.
  layer_ = layer;
  const Length next = depth_ + layer->Thickness();
  DrawSoilHalf(depth_, next);
  DrawLayerHalf(depth_, next);
  depth_ = next;
}

void DrawSoilColumnLayer::DrawSoilHalf(const Length& top, const Length& bottom) {
  const Length centre = (column_.Left() + column_.Right()) / 2;
  // The cast is null for a layer of another kind, whose own pattern then fills this half as well.
  // A soil layer with no soil assigned gets green hatching instead of a bitmap.
  const auto* soil_layer = dynamic_cast<const SoilLayer*>(layer_.get());
  DrawHalf(adapter_, LengthRect(centre, top, column_.Right(), bottom), [&](Brush& brush) {
    if (soil_layer && soil_layer->GetSoil()) {
      brush.SetBitmap(PatternImage(soil_layer->GetSoil()->PatternBitmap()));
    } else if (soil_layer) {
      brush.SetColour(Colours::green);
      brush.SetStyle(BrushStyle::backward_diagonal);
    } else {
      brush.SetBitmap(PatternImage(layer_->PatternBitmap()));
    }
  });
}

void DrawSoilColumnLayer::DrawLayerHalf(const Length& top, const Length& bottom) {
  const Length centre = (column_.Left() + column_.Right()) / 2;
  DrawHalf(adapter_, LengthRect(column_.Left(), top, centre, bottom),
           [&](Brush& brush) { brush.SetBitmap(PatternImage(layer_->PatternBitmap())); });
}

}  // namespace Morrowfell
