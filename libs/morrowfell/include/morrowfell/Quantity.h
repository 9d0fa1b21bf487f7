#pragma once
// A physical value of dimension mass^M length^L time^T: the SI number and the unit it was given in.

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace Morrowfell {

// The constant record behind every unit constant: its name and the SI value of one unit.
struct Unit {
  std::string_view name;
  double si_per_unit;
};

namespace detail {

constexpr std::string_view BaseUnitName(int m, int l, int t) {
  if (m == 0 && l == 0 && t == 0) return "-";
  if (m == 0 && l == 1 && t == 0) return "m";
  if (m == 0 && l == 2 && t == 0) return "m²";
  if (m == 0 && l == 3 && t == 0) return "m³";
  if (m == 0 && l == 4 && t == 0) return "m⁴";
  if (m == 1 && l == -3 && t == 0) return "kg/m³";
  if (m == 1 && l == -1 && t == 0) return "kg/m";
  if (m == 1 && l == 1 && t == -2) return "N";
  if (m == 1 && l == 0 && t == -2) return "N/m";
  if (m == 1 && l == -1 && t == -2) return "Pa";
  if (m == 1 && l == -2 && t == -2) return "N/m³";
  if (m == 1 && l == 2 && t == -2) return "Nm";
  if (m == -1 && l == 0 && t == 2) return "m/N";
  if (m == -1 && l == 2 && t == 2) return "m³/N";
  if (m == 0 && l == 1 && t == -2) return "m/s²";
  return "SI";
}

template <int M, int L, int T>
inline constexpr Unit base_unit{BaseUnitName(M, L, T), 1.0};

// The unit constant of dimension (m, l, t) with that name; null when there is none.
const Unit* FindUnitRecord(int m, int l, int t, std::string_view name);

}  // namespace detail

template <int M, int L, int T>
class Quantity {
 public:
  constexpr Quantity() : si_(0.0), unit_(&detail::base_unit<M, L, T>) {}
  constexpr explicit Quantity(double si) : si_(si), unit_(&detail::base_unit<M, L, T>) {}
  constexpr Quantity(double number, const Quantity& unit) : si_(number * unit.si_), unit_(unit.unit_) {}
  // One unit: how the unit constants are made.
  constexpr explicit Quantity(const Unit& unit) : si_(unit.si_per_unit), unit_(&unit) {}
  constexpr Quantity(const Quantity&) = default;
  constexpr Quantity& operator=(const Quantity&) = default;

  // The number in the quantity's own unit.
  constexpr double Value() const { return si_ / unit_->si_per_unit; }
  constexpr double SIValue() const { return si_; }
  constexpr double As(const Quantity& unit) const { return si_ / unit.si_; }
  constexpr Quantity ConvertedTo(const Quantity& unit) const { return Quantity(si_, unit.unit_, 0); }
  constexpr Quantity InBaseUnits() const { return Quantity(si_); }
  std::string GetUnits() const { return std::string(unit_->name); }
  constexpr std::string_view UnitName() const { return unit_->name; }
  constexpr const Unit& OwnUnit() const { return *unit_; }
  Quantity Abs() const { return Quantity(std::fabs(si_), unit_, 0); }

  constexpr Quantity operator+() const { return *this; }
  constexpr Quantity operator-() const { return Quantity(-si_, unit_, 0); }

  constexpr Quantity& operator+=(const Quantity& other) {
    si_ += other.si_;
    unit_ = &detail::base_unit<M, L, T>;
    return *this;
  }
  constexpr Quantity& operator-=(const Quantity& other) {
    si_ -= other.si_;
    unit_ = &detail::base_unit<M, L, T>;
    return *this;
  }
  constexpr Quantity& operator*=(double factor) {
    si_ *= factor;
    return *this;
  }
  constexpr Quantity& operator/=(double divisor) {
    si_ /= divisor;
    return *this;
  }
  constexpr Quantity& operator*=(int factor) {
    si_ *= factor;
    return *this;
  }
  constexpr Quantity& operator/=(int divisor) {
    si_ /= divisor;
    return *this;
  }

  friend constexpr Quantity operator+(const Quantity& a, const Quantity& b) { return Quantity(a.si_ + b.si_); }
  friend constexpr Quantity operator-(const Quantity& a, const Quantity& b) { return Quantity(a.si_ - b.si_); }
  friend constexpr Quantity operator*(const Quantity& q, double f) { return Quantity(q.si_ * f, q.unit_, 0); }
  friend constexpr Quantity operator*(const Quantity& q, int f) { return Quantity(q.si_ * f, q.unit_, 0); }
  friend constexpr Quantity operator*(double f, const Quantity& q) { return Quantity(f * q.si_, q.unit_, 0); }
  friend constexpr Quantity operator*(int f, const Quantity& q) { return Quantity(f * q.si_, q.unit_, 0); }
  friend constexpr Quantity operator/(const Quantity& q, double d) { return Quantity(q.si_ / d, q.unit_, 0); }
  friend constexpr Quantity operator/(const Quantity& q, int d) { return Quantity(q.si_ / d, q.unit_, 0); }

  friend constexpr bool operator==(const Quantity& a, const Quantity& b) { return a.si_ == b.si_; }
  friend constexpr bool operator!=(const Quantity& a, const Quantity& b) { return a.si_ != b.si_; }
  friend constexpr bool operator<(const Quantity& a, const Quantity& b) { return a.si_ < b.si_; }
  friend constexpr bool operator<=(const Quantity& a, const Quantity& b) { return a.si_ <= b.si_; }
  friend constexpr bool operator>(const Quantity& a, const Quantity& b) { return a.si_ > b.si_; }
  friend constexpr bool operator>=(const Quantity& a, const Quantity& b) { return a.si_ >= b.si_; }

  friend std::ostream& operator<<(std::ostream& os, const Quantity& q) {
    os << q.Value();
    if (q.unit_->name != "-") os << ' ' << q.unit_->name;
    return os;
  }

 private:
  constexpr Quantity(double si, const Unit* unit, int) : si_(si), unit_(unit) {}

  double si_;
  const Unit* unit_;
};

// Products and quotients of different dimensions, in SI base units.
template <int M1, int L1, int T1, int M2, int L2, int T2>
constexpr Quantity<M1 + M2, L1 + L2, T1 + T2> operator*(const Quantity<M1, L1, T1>& a, const Quantity<M2, L2, T2>& b) {
  return Quantity<M1 + M2, L1 + L2, T1 + T2>(a.SIValue() * b.SIValue());
}

template <int M1, int L1, int T1, int M2, int L2, int T2>
constexpr Quantity<M1 - M2, L1 - L2, T1 - T2> operator/(const Quantity<M1, L1, T1>& a, const Quantity<M2, L2, T2>& b) {
  return Quantity<M1 - M2, L1 - L2, T1 - T2>(a.SIValue() / b.SIValue());
}

// The unit constant of this dimension with that name (as written by GetUnits), if any.
template <int M, int L, int T>
std::optional<Quantity<M, L, T>> FindUnit(std::string_view name) {
  if (const Unit* unit = detail::FindUnitRecord(M, L, T, name)) return Quantity<M, L, T>(*unit);
  // Dimensions without a constant of that name still know their base unit.
  if (name != "SI" && name == detail::base_unit<M, L, T>.name) return Quantity<M, L, T>(1.0);
  return std::nullopt;
}

// Standard gravity.
inline constexpr Quantity<0, 1, -2> Gravity{9.80665};

Quantity<1, -2, -2> DensityToWeight(const Quantity<1, -3, 0>& density);
Quantity<1, -3, 0> WeightToDensity(const Quantity<1, -2, -2>& weight);

}  // namespace Morrowfell
