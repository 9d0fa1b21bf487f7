#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Retaining-wall design option: the minimum surcharge on the retained ground (described, no value).
class MinimumSurcharge : public Algorithm {
 public:
  MinimumSurcharge(const std::string& name, const std::string& notes);
  MinimumSurcharge(const MinimumSurcharge& other);
  MinimumSurcharge& operator=(const MinimumSurcharge& other);
  ~MinimumSurcharge() override;
  void Swap(MinimumSurcharge& other);

  MinimumSurcharge* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
