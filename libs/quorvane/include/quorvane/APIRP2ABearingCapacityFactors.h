#pragma once

#include <quorvane/BearingCapacityFactors.h>

#include <string>

namespace Morrowfell {

// API RP 2A, pile base in cohesionless soil: Nq through (20°, 8), (25°, 12), (30°, 20), (35°, 40),
// (40°, 50), linear between and constant beyond; Nc = 9; Nγ = 0.
class APIRP2ABearingCapacityFactors : public BearingCapacityFactors {
 public:
  APIRP2ABearingCapacityFactors(const std::string& name, const std::string& notes);
  APIRP2ABearingCapacityFactors(const APIRP2ABearingCapacityFactors& other);
  APIRP2ABearingCapacityFactors& operator=(const APIRP2ABearingCapacityFactors& other);
  ~APIRP2ABearingCapacityFactors() override;
  void Swap(APIRP2ABearingCapacityFactors& other);

  APIRP2ABearingCapacityFactors* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Scalar Nq(const Angle& phi) const override;
  Scalar Nc(const Angle& phi) const override;
  Scalar Ny(const Angle& phi) const override;
};

}  // namespace Morrowfell
