#pragma once

#include <soils/CohesiveSoil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// Alluvial and estuarine deposits.
class RiverSoil : public ItemOf<RiverSoil, CohesiveSoil, CohesiveSoil, Soil, Material> {
 public:
  explicit RiverSoil(const std::string& name = "", const std::string& notes = "");

  std::vector<std::string> AdmissibleClasses() const override;
  std::vector<std::string> AdmissibleStates() const override;
  std::optional<TypicalRanges> TypicalRange() const override;
  BitmapResource PatternBitmap() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

}  // namespace Morrowfell
