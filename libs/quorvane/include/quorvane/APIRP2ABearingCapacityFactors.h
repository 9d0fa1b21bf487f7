#pragma once

#include <quorvane/BearingCapacityFactors.h>

#include <string>

namespace Morrowfell {

// API RP 2A, pile base in cohesionless soil: Nq through (20°, 8), (25°, 12), (30°, 20), (35°, 40),
// (40°, 50), linear between and constant beyond; Nc = 9; Nγ = 0.
class APIRP2ABearingCapacityFactors
    : public ItemOf<APIRP2ABearingCapacityFactors, BearingCapacityFactors, BearingCapacityFactors, Algorithm> {
 public:
  APIRP2ABearingCapacityFactors(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Scalar Nq(const Angle& phi) const override;
  Scalar Nc(const Angle& phi) const override;
  Scalar Ny(const Angle& phi) const override;
};

}  // namespace Morrowfell
