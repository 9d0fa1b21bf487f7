#pragma once

#include <soils/Soil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// A granular soil of sand-sized grains; it may hold some carbonate.
class Sand : public ItemOf<Sand, Soil, Soil, Material> {
 public:
  explicit Sand(const std::string& name = "", const std::string& notes = "");

  // Mass fraction of carbonate, 0 to 1.
  Scalar CarbonateContent() const;
  void SetCarbonateContent(const Scalar& fraction);
  bool IsValidCarbonateContent(const Scalar& fraction) const;
  static Limits<Scalar> CarbonateContentLimits();

  std::vector<std::string> AdmissibleClasses() const override;
  std::vector<std::string> AdmissibleStates() const override;
  std::optional<TypicalRanges> TypicalRange() const override;
  BitmapResource PatternBitmap() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  Scalar carbonate_;
};

}  // namespace Morrowfell
