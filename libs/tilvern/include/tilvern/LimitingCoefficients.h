#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>

namespace Morrowfell {

// Limiting coefficients of lateral earth pressure (active, passive, at rest). The arguments are the
// angle of shearing resistance φ', the wall friction δ, the slope β of the retained ground surface and
// the ratio cw/c of wall adhesion to cohesion. φ' outside 0°-50°, δ outside 0°-φ' or β outside
// −φ'-φ' throw DomainError.
class LimitingCoefficients : public OptionAlgorithm {
 public:
  std::string Kind() const override;
  std::string Category() const override;
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

 protected:
  LimitingCoefficients(const std::string& name, unsigned option, const std::string& notes);

  // Each returns its argument in radians after the domain test.
  double CheckedAngle(const Angle& phi) const;
  double CheckedWallFriction(const Angle& delta, const Angle& phi) const;
  double CheckedSlope(const Angle& beta, const Angle& phi) const;
  double CheckedAdhesionRatio(const Scalar& ratio) const;
  [[noreturn]] void ThrowNotDefined(const Angle& value) const;
  // Refuses a custom value outside [minimum, maximum] with the row caption of that text number.
  void CheckCustom(const Scalar& value, int caption, double minimum, double maximum) const;
};

}  // namespace Morrowfell
