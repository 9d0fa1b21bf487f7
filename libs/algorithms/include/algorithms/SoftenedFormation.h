#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// Retaining-wall design option: softening of the formation in front of the wall (described, no value).
class SoftenedFormation : public Algorithm {
 public:
  SoftenedFormation(const std::string& name, const std::string& notes);
  SoftenedFormation(const SoftenedFormation& other);
  SoftenedFormation& operator=(const SoftenedFormation& other);
  ~SoftenedFormation() override;
  void Swap(SoftenedFormation& other);

  SoftenedFormation* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
};

}  // namespace Morrowfell
