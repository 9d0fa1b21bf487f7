#pragma once

#include <soils/Soil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// A granular soil described by the user; it has no typical ranges and no peak strength to begin with.
class CustomGranularSoil : public Soil {
 public:
  explicit CustomGranularSoil(const std::string& name = "", const std::string& notes = "");
  CustomGranularSoil(const CustomGranularSoil& other);
  CustomGranularSoil& operator=(const CustomGranularSoil& other);
  ~CustomGranularSoil() override;
  void Swap(CustomGranularSoil& other);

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
