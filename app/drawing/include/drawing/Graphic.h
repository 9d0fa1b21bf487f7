#pragma once
// The base of every drawn item: it holds the item, knows whether it is selected and visible, draws it
// through a canvas adapter in each view, tells whether a world point hits it and draws its selection
// handles. A point is always (horizontal, vertical) of the view.

#include <drawing/CanvasAdapter.h>
#include <drawing/Rect.h>

#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>

#include <memory>

namespace Morrowfell {

class Graphic {
 public:
  typedef Quantity<0, 1, 0> Length;
  typedef std::shared_ptr<const Item> ItemPtr;

  explicit Graphic(ItemPtr item);
  virtual ~Graphic();
  Graphic(const Graphic&) = delete;
  Graphic& operator=(const Graphic&) = delete;

  ItemPtr GetItem() const { return item_; }
  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected) { selected_ = selected; }
  // The drawing board neither paints nor hits a hidden graphic; the graphic itself does not look.
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  virtual bool IsAtCrossSection(const Length& horizontal, const Length& vertical) const = 0;
  virtual bool IsAtPlan(const Length& horizontal, const Length& vertical) const = 0;
  virtual bool IsAtElevation(const Length& horizontal, const Length& vertical) const = 0;
  // 10 cm.
  virtual Length HitTolerance() const;
  // Composite graphics draw member items and can select one of them.
  virtual bool IsComposite() const;
  virtual ItemPtr ChildAtCrossSection(const Length& horizontal, const Length& vertical) const;
  virtual ItemPtr ChildAtElevation(const Length& horizontal, const Length& vertical) const;
  virtual ItemPtr ChildAtPlan(const Length& horizontal, const Length& vertical) const;
  virtual ItemPtr GetSelectedChild() const;
  virtual void SelectChild(ItemPtr child);
  virtual void DeselectChild();
  // Sets the pen and brush of the item kind before it is drawn.
  virtual void PrepareCanvas(CanvasAdapter& adapter);
  virtual void FinishPainting(CanvasAdapter& adapter);
  virtual void DrawCrossSection(CanvasAdapter& adapter) = 0;
  virtual void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) = 0;
  virtual void DrawPlan(CanvasAdapter& adapter) = 0;
  virtual void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) = 0;
  virtual void DrawElevation(CanvasAdapter& adapter) = 0;
  virtual void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) = 0;

  // The drawing of the adapter's view, between a saved and restored pen and brush. A view other than
  // the three throws InternalError "Graphic::Paint" (and "Graphic::PaintHandles").
  void Paint(CanvasAdapter& adapter);
  void PaintHandles(CanvasAdapter& adapter, bool dragging);
  // A one-pixel blue frame with four corner handles around the rectangle, grown by 5 pixels each way
  // when asked, and kept inside the view.
  void PaintSelectionFrame(CanvasAdapter& adapter, const LengthRect& rect, bool dragging, bool grow);
  static LengthRect ViewRect(const CanvasAdapter& adapter) { return adapter.ViewRect(); }
  // The rectangle widened by a pixels left and right and b pixels at the top and bottom; normalised,
  // so that it can be intersected in every view, also a mirrored one or a plan.
  static LengthRect GrowByPixels(const CanvasAdapter& adapter, const LengthRect& rect, int a, int b);
  // A filled blue square of 10 pixels centred on the point.
  static void PaintCornerHandle(CanvasAdapter& adapter, const Length& horizontal, const Length& vertical);

 private:
  ItemPtr item_;
  bool selected_ = false;
  bool visible_ = true;
};

typedef std::shared_ptr<Graphic> GraphicPtr;

}  // namespace Morrowfell
