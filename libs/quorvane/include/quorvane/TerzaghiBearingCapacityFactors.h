#pragma once

#include <quorvane/BearingCapacityFactors.h>

#include <string>

namespace Morrowfell {

// Terzaghi (1943): Nq = a²/(2cos²(45° + φ/2)), a = e^((3π/4 − φ/2)tanφ); Nc = (Nq − 1)cotφ (5.71 at
// φ = 0); Nγ = 2(Nq + 1)tanφ/(1 + 0.4 sin 4φ) (Coduto's fit). sc = 1 + 0.3·B/L, sγ = 1 − 0.2·B/L.
class TerzaghiBearingCapacityFactors
    : public ItemOf<TerzaghiBearingCapacityFactors, BearingCapacityFactors, BearingCapacityFactors, Algorithm> {
 public:
  TerzaghiBearingCapacityFactors(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Scalar Nq(const Angle& phi) const override;
  Scalar Nc(const Angle& phi) const override;
  Scalar Ny(const Angle& phi) const override;
  Scalar Sc(const Angle& phi, const Length& B, const Length& L) const override;
  Scalar Sq(const Angle& phi, const Length& B, const Length& L) const override;
  Scalar Sy(const Angle& phi, const Length& B, const Length& L) const override;
};

}  // namespace Morrowfell
