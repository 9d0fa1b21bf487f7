#pragma once

#include <pelmuir/WaterTable.h>

#include <string>

namespace Morrowfell {

// Ground water in a slope, with a flow type: 0 hydrostatic, 1 parallel to the slope, 2 horizontal,
// 3 given by a pore-pressure ratio.
class SlopeFlowWaterTable : public ItemOf<SlopeFlowWaterTable, WaterTable, WaterTable, SpaceItem> {
 public:
  static constexpr unsigned no_of_flows = 4;

  explicit SlopeFlowWaterTable(const std::string& name, const std::string& notes = "");
  SlopeFlowWaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                      const std::string& notes);

  unsigned Flow() const;
  void SetFlow(unsigned flow);
  bool IsValidFlow(unsigned flow) const;
  // The flow's text (8525 + flow).
  std::string FlowName() const;
  // Exact match against the flow texts; another text is refused.
  void SetFlowByName(const std::string& name);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  unsigned flow_ = 0;
};

}  // namespace Morrowfell
