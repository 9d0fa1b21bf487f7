#pragma once
// The published bearing-capacity formulas, shared by the factor sets and the bearing-capacity
// algorithm. Angles in radians; inputs already checked by the caller.

namespace Morrowfell::BearingFormulas {

// Prandtl-Reissner: Nq = e^(π tanφ)·tan²(45° + φ/2).
double PrandtlNq(double phi);
// (Nq − 1)·cotφ, π + 2 at φ = 0.
double PrandtlNc(double phi);
// Rankine passive coefficient tan²(45° + φ/2).
double PassiveCoefficient(double phi);
// B'/L' <= 1 whatever the order of the lengths; an infinite length gives 0 (a strip).
double ShapeRatio(double breadth, double length);
// D/B for D/B <= 1, arctan(D/B) beyond; D < 0 taken as 0.
double DepthParameter(double depth, double breadth);
// D/B with D < 0 taken as 0.
double DepthRatio(double depth, double breadth);

// Terzaghi (1943); Nγ by Coduto's (2001) fit of Terzaghi's values.
double TerzaghiNq(double phi);
double TerzaghiNc(double phi);
double TerzaghiNy(double phi);
double TerzaghiSc(double r);
double TerzaghiSy(double r);

// Meyerhof (1963).
double MeyerhofNy(double phi);
double MeyerhofSc(double phi, double r);
double MeyerhofSq(double phi, double r);  // also sγ
double MeyerhofDc(double phi, double dOverB);
double MeyerhofDq(double phi, double dOverB);  // also dγ

// Brinch Hansen (1970).
double HansenNy(double phi);
double HansenSc(double phi, double r);
double HansenSq(double phi, double r);
double HansenSy(double r);
double HansenDc(double k);
double HansenDq(double phi, double k);

// Vesic (1973), shallow footings; sc and sγ as Hansen, dq as Hansen.
double Vesic73Ny(double phi);
double Vesic73Sq(double phi, double r);
double Vesic73Dc(double phi, double k);

// Vesic (1977), pile base by cavity expansion: K0 at rest, Irr reduced rigidity index.
double Vesic77Nq(double phi, double k0, double irr);
double Vesic77Nc(double phi, double irr);

// Berezantzev et al. (1961), pile base, L/D about 20.
double BerezantzevNq(double phi);
double BerezantzevNc(double phi);

// API RP 2A, pile base in cohesionless soil.
double APINq(double phi);

// EN 1997-1 Annex D (rough base).
double AnnexDNy(double phi);
double AnnexDSq(double phi, double r);
double AnnexDSy(double r);
double AnnexDSc(double phi, double r);

}  // namespace Morrowfell::BearingFormulas
