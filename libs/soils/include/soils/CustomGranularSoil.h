#pragma once

#include <soils/Soil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// A granular soil described by the user; it has no typical ranges and no peak strength to begin with.
class CustomGranularSoil : public ItemOf<CustomGranularSoil, Soil, Soil, Material> {
 public:
  explicit CustomGranularSoil(const std::string& name = "", const std::string& notes = "");

  std::vector<std::string> AdmissibleClasses() const override;
  std::vector<std::string> AdmissibleStates() const override;
  std::optional<TypicalRanges> TypicalRange() const override;
  BitmapResource PatternBitmap() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

}  // namespace Morrowfell
