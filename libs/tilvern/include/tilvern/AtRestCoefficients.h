#pragma once

#include <tilvern/LimitingCoefficients.h>

#include <string>
#include <vector>

namespace Morrowfell {

// Coefficients of earth pressure at rest. Options: 0 user-defined; 1 Jaky (1944); 2 Mayne and Kulhawy (1982).
class AtRestCoefficients
    : public ItemOf<AtRestCoefficients, LimitingCoefficients, LimitingCoefficients, OptionAlgorithm, Algorithm> {
 public:
  AtRestCoefficients(const std::string& name, const std::string& notes);
  AtRestCoefficients(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  // Jaky: 1 − sinφ' (OCR ignored); Mayne and Kulhawy: (1 − sinφ')·OCR^sinφ', OCR >= 1.
  Scalar K0(const Angle& phi, const Scalar& ocr = Scalar(1.0)) const;

  Scalar CustomK0() const;
  // [0, 3]; switches to the user-defined option.
  void SetCustomK0(const Scalar& k0);
  bool IsValidCustomK0(const Scalar& k0) const;

 private:
  Scalar custom_k0_;
};

}  // namespace Morrowfell
