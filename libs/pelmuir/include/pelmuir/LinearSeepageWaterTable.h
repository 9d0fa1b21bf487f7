#pragma once

#include <pelmuir/GroundWaterTable.h>

#include <string>

namespace Morrowfell {

// A ground water table whose gradient reflects steady vertical seepage: its gradient is specified
// from the start.
class LinearSeepageWaterTable : public GroundWaterTable {
 public:
  explicit LinearSeepageWaterTable(const std::string& name, const std::string& notes = "");
  LinearSeepageWaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                          const std::string& notes);
  LinearSeepageWaterTable(const LinearSeepageWaterTable& other);
  LinearSeepageWaterTable& operator=(const LinearSeepageWaterTable& other);
  ~LinearSeepageWaterTable() override;
  void Swap(LinearSeepageWaterTable& other);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  Item* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

}  // namespace Morrowfell
