#pragma once
// A combination of actions: its own resultant force and moment drawn dashed and hollow at its point,
// then each member with the member's own graphic. The one composite graphic: a member can be picked
// out of it with the pointer.

#include <graphics/ActionGraphic.h>

#include <actions/CombinationOfActions.h>

namespace Morrowfell {

class CombinationOfActionsGraphic : public ActionGraphic {
 public:
  explicit CombinationOfActionsGraphic(std::shared_ptr<const CombinationOfActions> combination);
  static GraphicPtr Create(std::shared_ptr<const Item> item);

  // Hit in the members' box when the view has a resultant force, else in the resultant moment's square.
  bool IsComposite() const override;
  // The first member whose own graphic is hit, or none.
  ItemPtr ChildAtCrossSection(const Length& h, const Length& v) const override;
  ItemPtr ChildAtElevation(const Length& h, const Length& v) const override;
  ItemPtr ChildAtPlan(const Length& h, const Length& v) const override;
  ItemPtr GetSelectedChild() const override;
  void SelectChild(ItemPtr child) override;
  void DeselectChild() override;
  void DrawHead(CanvasAdapter& adapter, const Length& h, const Length& v) override;
  void DrawShaft(CanvasAdapter& adapter, const Length& h, const Length& v, const Angle& angle) override;

  // The box over the members' points, 1.5 m round them and 3 m above the shallowest in the views with
  // depth; all zero without members.
  LengthRect Bounds(DrawingView view) const;

 protected:
  bool IsAt(DrawingView view, const Length& h, const Length& v) const override;
  void Draw(CanvasAdapter& adapter) override;
  void DrawFrame(CanvasAdapter& adapter, bool dragging) override;

 private:
  std::shared_ptr<const CombinationOfActions> Combination() const;
  ItemPtr ChildAt(DrawingView view, const Length& h, const Length& v) const;
  void DrawResultantForce(CanvasAdapter& adapter, const Length& h, const Length& v, double fh, double fv);
  void DrawResultantMoment(CanvasAdapter& adapter, const Length& h, const Length& v, double m, bool plan);

  ItemPtr selected_child_;
};

}  // namespace Morrowfell
