#pragma once
// The inspector of the ground surface: placed by depth and level only (its X and Y rows are hidden),
// with the slope, step or embankment dimensions of its kind.

#include <inspector/ItemInspector.h>

#include <morrowfell/Visitor.h>

namespace Morrowfell {

class BilinearSlope;
class LinearSlope;
class PlaneGround;
class Slope;
class SteppedGround;

class GroundInspector : public SpaceItemInspector,
                        public Visitor<PlaneGround, int>,
                        public Visitor<SteppedGround, int>,
                        public Visitor<LinearSlope, int>,
                        public Visitor<BilinearSlope, int> {
 public:
  GroundInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~GroundInspector() override;

  int Visit(PlaneGround& ground) override;
  int Visit(SteppedGround& ground) override;
  int Visit(LinearSlope& slope) override;
  int Visit(BilinearSlope& slope) override;

  // The common and location rows with X and Y hidden; returns 1.
  int AddGroundRows(SpaceItem& ground);
  // The ground rows, then height, face angle and crest angle; returns 1.
  int InspectSlope(Slope& slope);
};

}  // namespace Morrowfell
