#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// The coefficient Ks of horizontal effective stress on a pile shaft, in compression (Kc) and tension (Kt).
// Options: 0 user-defined; 1 full-displacement piles (API RP 2A); 2 open-ended piles (API RP 2A);
// 3 bored piles.
class LateralEarthPressureCoefficient
    : public ItemOf<LateralEarthPressureCoefficient, OptionAlgorithm, OptionAlgorithm, Algorithm> {
 public:
  LateralEarthPressureCoefficient(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  Scalar Kc() const;
  Scalar Kt() const;
  // Kc when the pile is in compression, else Kt.
  Scalar operator()(bool inCompression) const;

  // 0 <= K <= 3; switch to the user-defined option (the other custom value stays).
  void SetCustomKc(const Scalar& k);
  void SetCustomKt(const Scalar& k);
  bool IsValidCustomKc(const Scalar& k) const;
  bool IsValidCustomKt(const Scalar& k) const;
  Scalar CustomKc() const;
  Scalar CustomKt() const;

 private:
  Scalar custom_kc_;
  Scalar custom_kt_;
};

}  // namespace Morrowfell
