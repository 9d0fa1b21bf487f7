#pragma once

#include <soils/Soil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// Rock, graded by its strength.
class Rock : public Soil {
 public:
  explicit Rock(const std::string& name = "", const std::string& notes = "");
  Rock(const Rock& other);
  Rock& operator=(const Rock& other);
  ~Rock() override;
  void Swap(Rock& other);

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
