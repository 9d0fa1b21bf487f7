#pragma once

#include <quorvane/BearingCapacityFactors.h>

#include <string>

namespace Morrowfell {

// Berezantzev et al. (1961), pile base (L/D about 20): Nq from the published chart, linear between its
// points; Nc = (Nq − 1)cotφ, 9 at φ = 0; Nγ = 0.
class BerezantzevBearingCapacityFactors
    : public ItemOf<BerezantzevBearingCapacityFactors, BearingCapacityFactors, BearingCapacityFactors, Algorithm> {
 public:
  BerezantzevBearingCapacityFactors(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Scalar Nq(const Angle& phi) const override;
  Scalar Nc(const Angle& phi) const override;
  Scalar Ny(const Angle& phi) const override;
};

}  // namespace Morrowfell
