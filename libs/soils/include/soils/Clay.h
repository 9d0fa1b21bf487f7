#pragma once

#include <soils/CohesiveSoil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// A fine-grained plastic soil.
class Clay : public CohesiveSoil {
 public:
  explicit Clay(const std::string& name = "", const std::string& notes = "");
  Clay(const Clay& other);
  Clay& operator=(const Clay& other);
  ~Clay() override;
  void Swap(Clay& other);

  std::vector<std::string> AdmissibleClasses() const override;
  std::vector<std::string> AdmissibleStates() const override;
  std::optional<TypicalRanges> TypicalRange() const override;
  BitmapResource PatternBitmap() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  Item* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

}  // namespace Morrowfell
