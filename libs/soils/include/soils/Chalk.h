#pragma once

#include <soils/Soil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// Chalk, graded by its density.
class Chalk : public Soil {
 public:
  explicit Chalk(const std::string& name = "", const std::string& notes = "");
  Chalk(const Chalk& other);
  Chalk& operator=(const Chalk& other);
  ~Chalk() override;
  void Swap(Chalk& other);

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
