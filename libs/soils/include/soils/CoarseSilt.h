#pragma once

#include <soils/Soil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// A coarse silt, which behaves as a granular soil.
class CoarseSilt : public ItemOf<CoarseSilt, Soil, Soil, Material> {
 public:
  explicit CoarseSilt(const std::string& name = "", const std::string& notes = "");

  std::vector<std::string> AdmissibleClasses() const override;
  std::vector<std::string> AdmissibleStates() const override;
  std::optional<TypicalRanges> TypicalRange() const override;
  BitmapResource PatternBitmap() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

}  // namespace Morrowfell
