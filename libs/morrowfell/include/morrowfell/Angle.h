#pragma once
// An angle, held in radians.

#include <platform/Platform.h>

#include <iosfwd>

namespace Morrowfell {

class Angle {
 public:
  constexpr Angle() = default;
  constexpr explicit Angle(int degrees) : radians_(FromDegrees(static_cast<long double>(degrees))) {}
  constexpr explicit Angle(double degrees) : radians_(FromDegrees(static_cast<long double>(degrees))) {}
  constexpr Angle(const Angle&) = default;
  constexpr Angle& operator=(const Angle&) = default;

  static constexpr Angle FromRadians(double radians) {
    Angle angle;
    angle.radians_ = radians;
    return angle;
  }

  constexpr double Radians() const { return radians_; }
  constexpr double Degrees() const { return static_cast<double>(static_cast<long double>(radians_) * (180.0L / pi_l)); }

  constexpr Angle operator-() const { return FromRadians(-radians_); }
  friend constexpr Angle operator+(const Angle& a, const Angle& b) { return FromRadians(a.radians_ + b.radians_); }
  friend constexpr Angle operator-(const Angle& a, const Angle& b) { return FromRadians(a.radians_ - b.radians_); }
  friend constexpr Angle operator*(const Angle& a, double f) { return FromRadians(a.radians_ * f); }
  friend constexpr Angle operator*(double f, const Angle& a) { return FromRadians(f * a.radians_); }
  friend constexpr Angle operator/(const Angle& a, double d) { return FromRadians(a.radians_ / d); }

  friend constexpr bool operator==(const Angle& a, const Angle& b) { return a.radians_ == b.radians_; }
  friend constexpr bool operator!=(const Angle& a, const Angle& b) { return a.radians_ != b.radians_; }
  friend constexpr bool operator<(const Angle& a, const Angle& b) { return a.radians_ < b.radians_; }
  friend constexpr bool operator<=(const Angle& a, const Angle& b) { return a.radians_ <= b.radians_; }
  friend constexpr bool operator>(const Angle& a, const Angle& b) { return a.radians_ > b.radians_; }
  friend constexpr bool operator>=(const Angle& a, const Angle& b) { return a.radians_ >= b.radians_; }

 private:
  // degrees × π × (1/180), in that order, in long double.
  static constexpr double FromDegrees(long double degrees) {
    return static_cast<double>(degrees * pi_l * (1.0L / 180.0L));
  }

  double radians_ = 0.0;
};

// Degrees with the stream's flags, then "°".
std::ostream& operator<<(std::ostream& os, const Angle& angle);

}  // namespace Morrowfell
