#pragma once

#include <quorvane/BearingCapacityFactors.h>

#include <string>

namespace Morrowfell {

// EN 1997-1 Annex D: Prandtl's Nq and Nc; Nγ = 2(Nq − 1)tanφ (rough base); sq = 1 + (B/L)sinφ,
// sγ = 1 − 0.3·B/L, sc = (sq·Nq − 1)/(Nq − 1) (1 + 0.2·B/L undrained). Annex D has no depth factors.
class Eurocode7BearingCapacityFactors : public BearingCapacityFactors {
 public:
  Eurocode7BearingCapacityFactors(const std::string& name, const std::string& notes);
  Eurocode7BearingCapacityFactors(const Eurocode7BearingCapacityFactors& other);
  Eurocode7BearingCapacityFactors& operator=(const Eurocode7BearingCapacityFactors& other);
  ~Eurocode7BearingCapacityFactors() override;
  void Swap(Eurocode7BearingCapacityFactors& other);

  Eurocode7BearingCapacityFactors* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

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
