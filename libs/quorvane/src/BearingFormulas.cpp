#include "BearingFormulas.h"

#include <platform/Platform.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Morrowfell::BearingFormulas {

namespace {
constexpr double degree = pi / 180.0;

// Linear interpolation in a table of (φ in degrees, value), constant beyond its ends.
struct Point {
  double phi;
  double value;
};

template <std::size_t N>
double Interpolate(const Point (&table)[N], double phiDegrees) {
  if (phiDegrees <= table[0].phi) return table[0].value;
  if (phiDegrees >= table[N - 1].phi) return table[N - 1].value;
  for (std::size_t i = 1; i < N; ++i) {
    if (phiDegrees <= table[i].phi) {
      const Point& a = table[i - 1];
      const Point& b = table[i];
      return a.value + (b.value - a.value) * (phiDegrees - a.phi) / (b.phi - a.phi);
    }
  }
  return table[N - 1].value;
}

// API RP 2A: Nq of the δ = φ − 5° soil classes.
constexpr Point api_nq[] = {{20.0, 8.0}, {25.0, 12.0}, {30.0, 20.0}, {35.0, 40.0}, {40.0, 50.0}};

// Berezantzev et al. (1961) for L/D about 20, as reproduced by Tomlinson; to be checked against the
// published chart.
constexpr Point berezantzev_nq[] = {{26.0, 10.0}, {28.0, 15.0}, {30.0, 21.0}, {32.0, 30.0},
                                    {34.0, 43.0}, {36.0, 62.0}, {38.0, 90.0}, {40.0, 135.0}};
}  // namespace

double PrandtlNq(double phi) {
  const double t = std::tan(pi / 4.0 + phi / 2.0);
  return std::exp(pi * std::tan(phi)) * t * t;
}

double PrandtlNc(double phi) {
  if (phi == 0.0) return pi + 2.0;
  return (PrandtlNq(phi) - 1.0) / std::tan(phi);
}

double PassiveCoefficient(double phi) {
  const double t = std::tan(pi / 4.0 + phi / 2.0);
  return t * t;
}

double ShapeRatio(double breadth, double length) {
  const double shorter = std::min(breadth, length);
  const double longer = std::max(breadth, length);
  if (std::isinf(shorter)) return 1.0;
  return shorter / longer;
}

double DepthRatio(double depth, double breadth) { return std::max(depth, 0.0) / breadth; }

double DepthParameter(double depth, double breadth) {
  const double ratio = DepthRatio(depth, breadth);
  return ratio <= 1.0 ? ratio : std::atan(ratio);
}

// Terzaghi

double TerzaghiNq(double phi) {
  const double a = std::exp((0.75 * pi - phi / 2.0) * std::tan(phi));
  const double c = std::cos(pi / 4.0 + phi / 2.0);
  return a * a / (2.0 * c * c);
}

double TerzaghiNc(double phi) {
  if (phi == 0.0) return 1.5 * pi + 1.0;
  return (TerzaghiNq(phi) - 1.0) / std::tan(phi);
}

double TerzaghiNy(double phi) {
  return 2.0 * (TerzaghiNq(phi) + 1.0) * std::tan(phi) / (1.0 + 0.4 * std::sin(4.0 * phi));
}

// Terzaghi's strip (1, 1) and square (1.3, 0.8) factors, linear in B/L between them.
double TerzaghiSc(double r) { return 1.0 + 0.3 * r; }
double TerzaghiSy(double r) { return 1.0 - 0.2 * r; }

// Meyerhof

double MeyerhofNy(double phi) { return (PrandtlNq(phi) - 1.0) * std::tan(1.4 * phi); }

double MeyerhofSc(double phi, double r) { return 1.0 + 0.2 * PassiveCoefficient(phi) * r; }

double MeyerhofSq(double phi, double r) { return phi > 10.0 * degree ? 1.0 + 0.1 * PassiveCoefficient(phi) * r : 1.0; }

double MeyerhofDc(double phi, double dOverB) { return 1.0 + 0.2 * std::sqrt(PassiveCoefficient(phi)) * dOverB; }

double MeyerhofDq(double phi, double dOverB) {
  return phi > 10.0 * degree ? 1.0 + 0.1 * std::sqrt(PassiveCoefficient(phi)) * dOverB : 1.0;
}

// Brinch Hansen

double HansenNy(double phi) { return 1.5 * (PrandtlNq(phi) - 1.0) * std::tan(phi); }

double HansenSc(double phi, double r) {
  if (phi == 0.0) return 1.0 + 0.2 * r;
  return 1.0 + PrandtlNq(phi) / PrandtlNc(phi) * r;
}

double HansenSq(double phi, double r) { return 1.0 + r * std::sin(phi); }

double HansenSy(double r) { return std::max(1.0 - 0.4 * r, 0.6); }

double HansenDc(double k) { return 1.0 + 0.4 * k; }

double HansenDq(double phi, double k) {
  const double s = 1.0 - std::sin(phi);
  return 1.0 + 2.0 * std::tan(phi) * s * s * k;
}

// Vesic (1973)

double Vesic73Ny(double phi) { return 2.0 * (PrandtlNq(phi) + 1.0) * std::tan(phi); }

double Vesic73Sq(double phi, double r) { return 1.0 + r * std::tan(phi); }

double Vesic73Dc(double phi, double k) {
  if (phi == 0.0) return 1.0 + 0.4 * k;
  const double dq = HansenDq(phi, k);
  return dq - (1.0 - dq) / (PrandtlNc(phi) * std::tan(phi));
}

// Vesic (1977)

namespace {
// Nσ* = [3/(3 − sinφ)]·e^((π/2 − φ)tanφ)·tan²(45° + φ/2)·Irr^(4sinφ / (3(1 + sinφ))).
double Vesic77Nsigma(double phi, double irr) {
  const double s = std::sin(phi);
  return 3.0 / (3.0 - s) * std::exp((pi / 2.0 - phi) * std::tan(phi)) * PassiveCoefficient(phi) *
         std::pow(irr, 4.0 * s / (3.0 * (1.0 + s)));
}
}  // namespace

double Vesic77Nq(double phi, double k0, double irr) { return (1.0 + 2.0 * k0) / 3.0 * Vesic77Nsigma(phi, irr); }

double Vesic77Nc(double phi, double irr) {
  if (phi == 0.0) return 4.0 / 3.0 * (std::log(irr) + 1.0) + pi / 2.0 + 1.0;
  return (Vesic77Nsigma(phi, irr) - 1.0) / std::tan(phi);
}

// Berezantzev

double BerezantzevNq(double phi) {
  const double degrees = phi / degree;
  if (degrees < berezantzev_nq[0].phi) return PrandtlNq(phi);
  return Interpolate(berezantzev_nq, degrees);
}

double BerezantzevNc(double phi) {
  if (phi == 0.0) return 9.0;
  return (BerezantzevNq(phi) - 1.0) / std::tan(phi);
}

// API RP 2A

double APINq(double phi) { return Interpolate(api_nq, phi / degree); }

// EN 1997-1 Annex D

double AnnexDNy(double phi) { return 2.0 * (PrandtlNq(phi) - 1.0) * std::tan(phi); }

double AnnexDSq(double phi, double r) { return 1.0 + r * std::sin(phi); }

double AnnexDSy(double r) { return 1.0 - 0.3 * r; }

double AnnexDSc(double phi, double r) {
  if (phi == 0.0) return 1.0 + 0.2 * r;
  const double nq = PrandtlNq(phi);
  return (AnnexDSq(phi, r) * nq - 1.0) / (nq - 1.0);
}

}  // namespace Morrowfell::BearingFormulas
