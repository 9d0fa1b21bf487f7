#pragma once

#include <soils/CohesiveSoil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// Alluvial and estuarine deposits.
class RiverSoil : public CohesiveSoil {
 public:
  explicit RiverSoil(const std::string& name = "", const std::string& notes = "");
  RiverSoil(const RiverSoil& other);
  RiverSoil& operator=(const RiverSoil& other);
  ~RiverSoil() override;
  void Swap(RiverSoil& other);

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
