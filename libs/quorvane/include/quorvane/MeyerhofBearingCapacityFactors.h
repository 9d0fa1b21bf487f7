#pragma once

#include <quorvane/BearingCapacityFactors.h>

#include <string>

namespace Morrowfell {

// Meyerhof (1963): Prandtl's Nq and Nc; Nγ = (Nq − 1)tan(1.4φ); shape and depth factors with Kp.
class MeyerhofBearingCapacityFactors
    : public ItemOf<MeyerhofBearingCapacityFactors, BearingCapacityFactors, BearingCapacityFactors, Algorithm> {
 public:
  MeyerhofBearingCapacityFactors(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Scalar Nq(const Angle& phi) const override;
  Scalar Nc(const Angle& phi) const override;
  Scalar Ny(const Angle& phi) const override;
  Scalar Sc(const Angle& phi, const Length& B, const Length& L) const override;
  Scalar Sq(const Angle& phi, const Length& B, const Length& L) const override;
  Scalar Sy(const Angle& phi, const Length& B, const Length& L) const override;
  Scalar Dc(const Angle& phi, const Length& D, const Length& B) const override;
  Scalar Dq(const Angle& phi, const Length& D, const Length& B) const override;
  Scalar Dy(const Angle& phi, const Length& D, const Length& B) const override;
};

}  // namespace Morrowfell
