#pragma once

#include <quorvane/BearingCapacityFactors.h>

#include <string>

namespace Morrowfell {

// User-defined bearing-capacity factors: the same constants for every angle; shape and depth factors 1.
class CustomBearingCapacityFactors
    : public ItemOf<CustomBearingCapacityFactors, BearingCapacityFactors, BearingCapacityFactors, Algorithm> {
 public:
  // 18.40, 30.14 and 20.09: EN 1997-1 Annex D at φ = 30°.
  CustomBearingCapacityFactors(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Scalar Nq(const Angle& phi) const override;
  Scalar Nc(const Angle& phi) const override;
  Scalar Ny(const Angle& phi) const override;

  // 1 <= Nq <= 1000.
  void SetNq(const Scalar& nq);
  bool IsValidNq(const Scalar& nq) const;
  // 0 < Nc <= 1000.
  void SetNc(const Scalar& nc);
  bool IsValidNc(const Scalar& nc) const;
  // 0 <= Nγ <= 2000.
  void SetNy(const Scalar& ny);
  bool IsValidNy(const Scalar& ny) const;

 private:
  Scalar nq_;
  Scalar nc_;
  Scalar ny_;
};

}  // namespace Morrowfell
