#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// A published set of bearing-capacity factors Nq, Nc and Nγ with its shape and depth factors.
// Shape factors take (φ, B, L), depth factors (φ, D, B). φ outside 0°-50°, B <= 0 or L <= 0 throw
// DomainError; D < 0 is taken as 0.
class BearingCapacityFactors : public Algorithm {
 public:
  virtual Scalar Nq(const Angle& phi) const = 0;
  virtual Scalar Nc(const Angle& phi) const = 0;
  virtual Scalar Ny(const Angle& phi) const = 0;

  // Shape factors; 1 unless the method has them.
  virtual Scalar Sc(const Angle& phi, const Length& B, const Length& L) const;
  virtual Scalar Sq(const Angle& phi, const Length& B, const Length& L) const;
  virtual Scalar Sy(const Angle& phi, const Length& B, const Length& L) const;

  // Depth factors; 1 unless the method has them.
  virtual Scalar Dc(const Angle& phi, const Length& D, const Length& B) const;
  virtual Scalar Dq(const Angle& phi, const Length& D, const Length& B) const;
  virtual Scalar Dy(const Angle& phi, const Length& D, const Length& B) const;

  std::string Kind() const override;
  std::string Category() const override;
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

 protected:
  BearingCapacityFactors(const std::string& name, const std::string& notes);

  // The angle in radians; DomainError outside 0°-50°.
  double CheckedAngle(const Angle& phi) const;
  // A breadth or length in metres; DomainError when not > 0.
  double CheckedLength(const Length& length) const;
};

}  // namespace Morrowfell
