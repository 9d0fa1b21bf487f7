#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Retaining-wall design option: allowance for an unplanned excavation in front of the wall (described, no value).
class UnplannedExcavation : public Algorithm {
 public:
  UnplannedExcavation(const std::string& name, const std::string& notes);
  UnplannedExcavation(const UnplannedExcavation& other);
  UnplannedExcavation& operator=(const UnplannedExcavation& other);
  ~UnplannedExcavation() override;
  void Swap(UnplannedExcavation& other);

  UnplannedExcavation* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
