#pragma once

#include <pelmuir/GroundWaterTable.h>

#include <string>

namespace Morrowfell {

// A ground water table whose gradient reflects steady vertical seepage: its gradient is specified
// from the start.
class LinearSeepageWaterTable
    : public ItemOf<LinearSeepageWaterTable, GroundWaterTable, GroundWaterTable, WaterTable, SpaceItem> {
 public:
  explicit LinearSeepageWaterTable(const std::string& name, const std::string& notes = "");
  LinearSeepageWaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                          const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

}  // namespace Morrowfell
