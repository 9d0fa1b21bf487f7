#pragma once

#include <soils/Soil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// Granular fill placed by man.
class MadeGround : public Soil {
 public:
  explicit MadeGround(const std::string& name = "", const std::string& notes = "");
  MadeGround(const MadeGround& other);
  MadeGround& operator=(const MadeGround& other);
  ~MadeGround() override;
  void Swap(MadeGround& other);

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
