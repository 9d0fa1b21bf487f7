#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Retaining-wall design option: a water-filled tension crack in cohesive retained ground (described, no value).
class TensionCrack : public Algorithm {
 public:
  TensionCrack(const std::string& name, const std::string& notes);
  TensionCrack(const TensionCrack& other);
  TensionCrack& operator=(const TensionCrack& other);
  ~TensionCrack() override;
  void Swap(TensionCrack& other);

  TensionCrack* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
