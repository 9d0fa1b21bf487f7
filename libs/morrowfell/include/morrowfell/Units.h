#pragma once
// Every unit constant: one unit each, its name as GetUnits() gives it. Imperial and gravitational
// units are formed from their exact definitions.

#include <morrowfell/Quantity.h>

#include <span>

namespace Morrowfell {

namespace UnitDefinitions {
inline constexpr double in = 0.0254;
inline constexpr double ft = 0.3048;
inline constexpr double yd = 0.9144;
inline constexpr double fathom = 1.8288;
inline constexpr double mile = 1609.344;
inline constexpr double lb = 0.45359237;
inline constexpr double g_n = 9.80665;
inline constexpr double lbf = lb * g_n;
inline constexpr double pdl = lb * ft;
inline constexpr double kipf = 1000.0 * lbf;
inline constexpr double tonf = 2240.0 * lbf;
inline constexpr double US_tonf = 2000.0 * lbf;
inline constexpr double gf = 0.001 * g_n;
inline constexpr double kgf = g_n;
inline constexpr double tonnef = 1000.0 * kgf;
inline constexpr double ton = 2240.0 * lb;
inline constexpr double US_ton = 2000.0 * lb;
inline constexpr double tonne = 1000.0;
}  // namespace UnitDefinitions

namespace UnitRecords {
namespace def = UnitDefinitions;
inline constexpr Unit FundamentalUnits_nano{"nano", 1e-9};
inline constexpr Unit FundamentalUnits_micro{"micro", 1e-6};
inline constexpr Unit FundamentalUnits_milli{"milli", 1e-3};
inline constexpr Unit FundamentalUnits_percent{"%", 0.01};
inline constexpr Unit FundamentalUnits_unity{"-", 1.0};
inline constexpr Unit FundamentalUnits_kilo{"kilo", 1e3};
inline constexpr Unit FundamentalUnits_mega{"mega", 1e6};
inline constexpr Unit FundamentalUnits_giga{"giga", 1e9};
inline constexpr Unit SIUnits_mm{"mm", 1e-3};
inline constexpr Unit SIUnits_cm{"cm", 1e-2};
inline constexpr Unit SIUnits_m{"m", 1.0};
inline constexpr Unit SIUnits_km{"km", 1e3};
inline constexpr Unit SIUnits_mm2{"mm²", 1e-6};
inline constexpr Unit SIUnits_cm2{"cm²", 1e-4};
inline constexpr Unit SIUnits_m2{"m²", 1.0};
inline constexpr Unit SIUnits_mm3{"mm³", 1e-9};
inline constexpr Unit SIUnits_cm3{"cm³", 1e-6};
inline constexpr Unit SIUnits_m3{"m³", 1.0};
inline constexpr Unit SIUnits_cm4{"cm⁴", 1e-8};
inline constexpr Unit SIUnits_m4{"m⁴", 1.0};
inline constexpr Unit SIUnits_N{"N", 1.0};
inline constexpr Unit SIUnits_kN{"kN", 1e3};
inline constexpr Unit SIUnits_MN{"MN", 1e6};
inline constexpr Unit SIUnits_GN{"GN", 1e9};
inline constexpr Unit SIUnits_N_per_m{"N/m", 1.0};
inline constexpr Unit SIUnits_kN_per_m{"kN/m", 1e3};
inline constexpr Unit SIUnits_MN_per_m{"MN/m", 1e6};
inline constexpr Unit SIUnits_GN_per_m{"GN/m", 1e9};
inline constexpr Unit SIUnits_Pa{"Pa", 1.0};
inline constexpr Unit SIUnits_kPa{"kPa", 1e3};
inline constexpr Unit SIUnits_MPa{"MPa", 1e6};
inline constexpr Unit SIUnits_GPa{"GPa", 1e9};
inline constexpr Unit SIUnits_N_per_m3{"N/m³", 1.0};
inline constexpr Unit SIUnits_kN_per_m3{"kN/m³", 1e3};
inline constexpr Unit SIUnits_MN_per_m3{"MN/m³", 1e6};
inline constexpr Unit SIUnits_GN_per_m3{"GN/m³", 1e9};
inline constexpr Unit SIUnits_kg_per_m{"kg/m", 1.0};
inline constexpr Unit SIUnits_kg_per_m3{"kg/m³", 1.0};
inline constexpr Unit SIUnits_Mg_per_m3{"Mg/m³", 1e3};
inline constexpr Unit SIUnits_Nm{"Nm", 1.0};
inline constexpr Unit SIUnits_kNm{"kNm", 1e3};
inline constexpr Unit SIUnits_MNm{"MNm", 1e6};
inline constexpr Unit SIUnits_GNm{"GNm", 1e9};
inline constexpr Unit SIUnits_m_per_kN{"m/kN", 1e-3};
inline constexpr Unit ImperialUnits_in{"in", def::in};
inline constexpr Unit ImperialUnits_ft{"ft", def::ft};
inline constexpr Unit ImperialUnits_yd{"yd", def::yd};
inline constexpr Unit ImperialUnits_fathom{"fathom", def::fathom};
inline constexpr Unit ImperialUnits_mile{"mile", def::mile};
inline constexpr Unit ImperialUnits_in2{"in²", def::in* def::in};
inline constexpr Unit ImperialUnits_ft2{"ft²", def::ft* def::ft};
inline constexpr Unit ImperialUnits_yd2{"yd²", def::yd* def::yd};
inline constexpr Unit ImperialUnits_in3{"in³", def::in* def::in* def::in};
inline constexpr Unit ImperialUnits_ft3{"ft³", def::ft* def::ft* def::ft};
inline constexpr Unit ImperialUnits_yd3{"yd³", def::yd* def::yd* def::yd};
inline constexpr Unit ImperialUnits_in4{"in⁴", def::in* def::in* def::in* def::in};
inline constexpr Unit ImperialUnits_ft4{"ft⁴", def::ft* def::ft* def::ft* def::ft};
inline constexpr Unit ImperialUnits_pdl{"pdl", def::pdl};
inline constexpr Unit ImperialUnits_lbf{"lbf", def::lbf};
inline constexpr Unit ImperialUnits_kipf{"kipf", def::kipf};
inline constexpr Unit ImperialUnits_tonf{"tonf", def::tonf};
inline constexpr Unit ImperialUnits_US_tonf{"US tonf", def::US_tonf};
inline constexpr Unit ImperialUnits_pdl_per_ft{"pdl/ft", def::pdl / def::ft};
inline constexpr Unit ImperialUnits_lbf_per_ft{"lbf/ft", def::lbf / def::ft};
inline constexpr Unit ImperialUnits_tonf_per_ft{"tonf/ft", def::tonf / def::ft};
inline constexpr Unit ImperialUnits_kipf_per_ft{"kipf/ft", def::kipf / def::ft};
inline constexpr Unit ImperialUnits_US_tonf_per_ft{"US tonf/ft", def::US_tonf / def::ft};
inline constexpr Unit ImperialUnits_psi{"psi", def::lbf / (def::in * def::in)};
inline constexpr Unit ImperialUnits_lbf_per_ft2{"lbf/ft²", def::lbf / (def::ft * def::ft)};
inline constexpr Unit ImperialUnits_tonf_per_ft2{"tonf/ft²", def::tonf / (def::ft * def::ft)};
inline constexpr Unit ImperialUnits_kipf_per_in2{"kipf/in²", def::kipf / (def::in * def::in)};
inline constexpr Unit ImperialUnits_kipf_per_ft2{"kipf/ft²", def::kipf / (def::ft * def::ft)};
inline constexpr Unit ImperialUnits_US_tonf_per_ft2{"US tonf/ft²", def::US_tonf / (def::ft * def::ft)};
inline constexpr Unit ImperialUnits_lbf_per_in3{"lbf/in³", def::lbf / (def::in * def::in * def::in)};
inline constexpr Unit ImperialUnits_lbf_per_ft3{"lbf/ft³", def::lbf / (def::ft * def::ft * def::ft)};
inline constexpr Unit ImperialUnits_tonf_per_ft3{"tonf/ft³", def::tonf / (def::ft * def::ft * def::ft)};
inline constexpr Unit ImperialUnits_US_tonf_per_ft3{"US tonf/ft³", def::US_tonf / (def::ft * def::ft * def::ft)};
inline constexpr Unit ImperialUnits_lb_per_ft{"lb/ft", def::lb / def::ft};
inline constexpr Unit ImperialUnits_lb_per_ft3{"lb/ft³", def::lb / (def::ft * def::ft * def::ft)};
inline constexpr Unit ImperialUnits_ton_per_ft3{"ton/ft³", def::ton / (def::ft * def::ft * def::ft)};
inline constexpr Unit ImperialUnits_US_ton_per_ft3{"US ton/ft³", def::US_ton / (def::ft * def::ft * def::ft)};
inline constexpr Unit ImperialUnits_pdl_ft{"pdl ft", def::pdl* def::ft};
inline constexpr Unit ImperialUnits_lbf_ft{"lbf ft", def::lbf* def::ft};
inline constexpr Unit ImperialUnits_tonf_ft{"tonf ft", def::tonf* def::ft};
inline constexpr Unit ImperialUnits_kipf_in{"kipf in", def::kipf* def::in};
inline constexpr Unit ImperialUnits_kipf_ft{"kipf ft", def::kipf* def::ft};
inline constexpr Unit ImperialUnits_US_tonf_ft{"US tonf ft", def::US_tonf* def::ft};
inline constexpr Unit CGSUnits_gf{"gf", def::gf};
inline constexpr Unit CGSUnits_kgf{"kgf", def::kgf};
inline constexpr Unit CGSUnits_tonnef{"tonnef", def::tonnef};
inline constexpr Unit CGSUnits_gf_per_m{"gf/m", def::gf};
inline constexpr Unit CGSUnits_kgf_per_m{"kgf/m", def::kgf};
inline constexpr Unit CGSUnits_kgf_per_cm2{"kgf/cm²", def::kgf / 1e-4};
inline constexpr Unit CGSUnits_tonnef_per_m2{"tonnef/m²", def::tonnef};
inline constexpr Unit CGSUnits_kgf_per_m3{"kgf/m³", def::kgf};
inline constexpr Unit CGSUnits_tonnef_per_m3{"tonnef/m³", def::tonnef};
inline constexpr Unit CGSUnits_tonne_per_m3{"tonne/m³", def::tonne};
inline constexpr Unit CGSUnits_gf_m{"gf m", def::gf};
inline constexpr Unit CGSUnits_kgf_m{"kgf m", def::kgf};
inline constexpr Unit CGSUnits_tonnef_m{"tonnef m", def::tonnef};
}  // namespace UnitRecords

namespace FundamentalUnits {
inline constexpr Quantity<0, 0, 0> nano{UnitRecords::FundamentalUnits_nano};
inline constexpr Quantity<0, 0, 0> micro{UnitRecords::FundamentalUnits_micro};
inline constexpr Quantity<0, 0, 0> milli{UnitRecords::FundamentalUnits_milli};
inline constexpr Quantity<0, 0, 0> percent{UnitRecords::FundamentalUnits_percent};
inline constexpr Quantity<0, 0, 0> unity{UnitRecords::FundamentalUnits_unity};
inline constexpr Quantity<0, 0, 0> kilo{UnitRecords::FundamentalUnits_kilo};
inline constexpr Quantity<0, 0, 0> mega{UnitRecords::FundamentalUnits_mega};
inline constexpr Quantity<0, 0, 0> giga{UnitRecords::FundamentalUnits_giga};
}  // namespace FundamentalUnits

namespace SIUnits {
inline constexpr Quantity<0, 1, 0> mm{UnitRecords::SIUnits_mm};
inline constexpr Quantity<0, 1, 0> cm{UnitRecords::SIUnits_cm};
inline constexpr Quantity<0, 1, 0> m{UnitRecords::SIUnits_m};
inline constexpr Quantity<0, 1, 0> km{UnitRecords::SIUnits_km};
inline constexpr Quantity<0, 2, 0> mm2{UnitRecords::SIUnits_mm2};
inline constexpr Quantity<0, 2, 0> cm2{UnitRecords::SIUnits_cm2};
inline constexpr Quantity<0, 2, 0> m2{UnitRecords::SIUnits_m2};
inline constexpr Quantity<0, 3, 0> mm3{UnitRecords::SIUnits_mm3};
inline constexpr Quantity<0, 3, 0> cm3{UnitRecords::SIUnits_cm3};
inline constexpr Quantity<0, 3, 0> m3{UnitRecords::SIUnits_m3};
inline constexpr Quantity<0, 4, 0> cm4{UnitRecords::SIUnits_cm4};
inline constexpr Quantity<0, 4, 0> m4{UnitRecords::SIUnits_m4};
inline constexpr Quantity<1, 1, -2> N{UnitRecords::SIUnits_N};
inline constexpr Quantity<1, 1, -2> kN{UnitRecords::SIUnits_kN};
inline constexpr Quantity<1, 1, -2> MN{UnitRecords::SIUnits_MN};
inline constexpr Quantity<1, 1, -2> GN{UnitRecords::SIUnits_GN};
inline constexpr Quantity<1, 0, -2> N_per_m{UnitRecords::SIUnits_N_per_m};
inline constexpr Quantity<1, 0, -2> kN_per_m{UnitRecords::SIUnits_kN_per_m};
inline constexpr Quantity<1, 0, -2> MN_per_m{UnitRecords::SIUnits_MN_per_m};
inline constexpr Quantity<1, 0, -2> GN_per_m{UnitRecords::SIUnits_GN_per_m};
inline constexpr Quantity<1, -1, -2> Pa{UnitRecords::SIUnits_Pa};
inline constexpr Quantity<1, -1, -2> kPa{UnitRecords::SIUnits_kPa};
inline constexpr Quantity<1, -1, -2> MPa{UnitRecords::SIUnits_MPa};
inline constexpr Quantity<1, -1, -2> GPa{UnitRecords::SIUnits_GPa};
inline constexpr Quantity<1, -2, -2> N_per_m3{UnitRecords::SIUnits_N_per_m3};
inline constexpr Quantity<1, -2, -2> kN_per_m3{UnitRecords::SIUnits_kN_per_m3};
inline constexpr Quantity<1, -2, -2> MN_per_m3{UnitRecords::SIUnits_MN_per_m3};
inline constexpr Quantity<1, -2, -2> GN_per_m3{UnitRecords::SIUnits_GN_per_m3};
inline constexpr Quantity<1, -1, 0> kg_per_m{UnitRecords::SIUnits_kg_per_m};
inline constexpr Quantity<1, -3, 0> kg_per_m3{UnitRecords::SIUnits_kg_per_m3};
inline constexpr Quantity<1, -3, 0> Mg_per_m3{UnitRecords::SIUnits_Mg_per_m3};
inline constexpr Quantity<1, 2, -2> Nm{UnitRecords::SIUnits_Nm};
inline constexpr Quantity<1, 2, -2> kNm{UnitRecords::SIUnits_kNm};
inline constexpr Quantity<1, 2, -2> MNm{UnitRecords::SIUnits_MNm};
inline constexpr Quantity<1, 2, -2> GNm{UnitRecords::SIUnits_GNm};
inline constexpr Quantity<-1, 0, 2> m_per_kN{UnitRecords::SIUnits_m_per_kN};
}  // namespace SIUnits

namespace ImperialUnits {
inline constexpr Quantity<0, 1, 0> in{UnitRecords::ImperialUnits_in};
inline constexpr Quantity<0, 1, 0> ft{UnitRecords::ImperialUnits_ft};
inline constexpr Quantity<0, 1, 0> yd{UnitRecords::ImperialUnits_yd};
inline constexpr Quantity<0, 1, 0> fathom{UnitRecords::ImperialUnits_fathom};
inline constexpr Quantity<0, 1, 0> mile{UnitRecords::ImperialUnits_mile};
inline constexpr Quantity<0, 2, 0> in2{UnitRecords::ImperialUnits_in2};
inline constexpr Quantity<0, 2, 0> ft2{UnitRecords::ImperialUnits_ft2};
inline constexpr Quantity<0, 2, 0> yd2{UnitRecords::ImperialUnits_yd2};
inline constexpr Quantity<0, 3, 0> in3{UnitRecords::ImperialUnits_in3};
inline constexpr Quantity<0, 3, 0> ft3{UnitRecords::ImperialUnits_ft3};
inline constexpr Quantity<0, 3, 0> yd3{UnitRecords::ImperialUnits_yd3};
inline constexpr Quantity<0, 4, 0> in4{UnitRecords::ImperialUnits_in4};
inline constexpr Quantity<0, 4, 0> ft4{UnitRecords::ImperialUnits_ft4};
inline constexpr Quantity<1, 1, -2> pdl{UnitRecords::ImperialUnits_pdl};
inline constexpr Quantity<1, 1, -2> lbf{UnitRecords::ImperialUnits_lbf};
inline constexpr Quantity<1, 1, -2> kipf{UnitRecords::ImperialUnits_kipf};
inline constexpr Quantity<1, 1, -2> tonf{UnitRecords::ImperialUnits_tonf};
inline constexpr Quantity<1, 1, -2> US_tonf{UnitRecords::ImperialUnits_US_tonf};
inline constexpr Quantity<1, 0, -2> pdl_per_ft{UnitRecords::ImperialUnits_pdl_per_ft};
inline constexpr Quantity<1, 0, -2> lbf_per_ft{UnitRecords::ImperialUnits_lbf_per_ft};
inline constexpr Quantity<1, 0, -2> tonf_per_ft{UnitRecords::ImperialUnits_tonf_per_ft};
inline constexpr Quantity<1, 0, -2> kipf_per_ft{UnitRecords::ImperialUnits_kipf_per_ft};
inline constexpr Quantity<1, 0, -2> US_tonf_per_ft{UnitRecords::ImperialUnits_US_tonf_per_ft};
inline constexpr Quantity<1, -1, -2> psi{UnitRecords::ImperialUnits_psi};
inline constexpr Quantity<1, -1, -2> lbf_per_ft2{UnitRecords::ImperialUnits_lbf_per_ft2};
inline constexpr Quantity<1, -1, -2> tonf_per_ft2{UnitRecords::ImperialUnits_tonf_per_ft2};
inline constexpr Quantity<1, -1, -2> kipf_per_in2{UnitRecords::ImperialUnits_kipf_per_in2};
inline constexpr Quantity<1, -1, -2> kipf_per_ft2{UnitRecords::ImperialUnits_kipf_per_ft2};
inline constexpr Quantity<1, -1, -2> US_tonf_per_ft2{UnitRecords::ImperialUnits_US_tonf_per_ft2};
inline constexpr Quantity<1, -2, -2> lbf_per_in3{UnitRecords::ImperialUnits_lbf_per_in3};
inline constexpr Quantity<1, -2, -2> lbf_per_ft3{UnitRecords::ImperialUnits_lbf_per_ft3};
inline constexpr Quantity<1, -2, -2> tonf_per_ft3{UnitRecords::ImperialUnits_tonf_per_ft3};
inline constexpr Quantity<1, -2, -2> US_tonf_per_ft3{UnitRecords::ImperialUnits_US_tonf_per_ft3};
inline constexpr Quantity<1, -1, 0> lb_per_ft{UnitRecords::ImperialUnits_lb_per_ft};
inline constexpr Quantity<1, -3, 0> lb_per_ft3{UnitRecords::ImperialUnits_lb_per_ft3};
inline constexpr Quantity<1, -3, 0> ton_per_ft3{UnitRecords::ImperialUnits_ton_per_ft3};
inline constexpr Quantity<1, -3, 0> US_ton_per_ft3{UnitRecords::ImperialUnits_US_ton_per_ft3};
inline constexpr Quantity<1, 2, -2> pdl_ft{UnitRecords::ImperialUnits_pdl_ft};
inline constexpr Quantity<1, 2, -2> lbf_ft{UnitRecords::ImperialUnits_lbf_ft};
inline constexpr Quantity<1, 2, -2> tonf_ft{UnitRecords::ImperialUnits_tonf_ft};
inline constexpr Quantity<1, 2, -2> kipf_in{UnitRecords::ImperialUnits_kipf_in};
inline constexpr Quantity<1, 2, -2> kipf_ft{UnitRecords::ImperialUnits_kipf_ft};
inline constexpr Quantity<1, 2, -2> US_tonf_ft{UnitRecords::ImperialUnits_US_tonf_ft};
}  // namespace ImperialUnits

namespace CGSUnits {
inline constexpr Quantity<1, 1, -2> gf{UnitRecords::CGSUnits_gf};
inline constexpr Quantity<1, 1, -2> kgf{UnitRecords::CGSUnits_kgf};
inline constexpr Quantity<1, 1, -2> tonnef{UnitRecords::CGSUnits_tonnef};
inline constexpr Quantity<1, 0, -2> gf_per_m{UnitRecords::CGSUnits_gf_per_m};
inline constexpr Quantity<1, 0, -2> kgf_per_m{UnitRecords::CGSUnits_kgf_per_m};
inline constexpr Quantity<1, -1, -2> kgf_per_cm2{UnitRecords::CGSUnits_kgf_per_cm2};
inline constexpr Quantity<1, -1, -2> tonnef_per_m2{UnitRecords::CGSUnits_tonnef_per_m2};
inline constexpr Quantity<1, -2, -2> kgf_per_m3{UnitRecords::CGSUnits_kgf_per_m3};
inline constexpr Quantity<1, -2, -2> tonnef_per_m3{UnitRecords::CGSUnits_tonnef_per_m3};
inline constexpr Quantity<1, -3, 0> tonne_per_m3{UnitRecords::CGSUnits_tonne_per_m3};
inline constexpr Quantity<1, 2, -2> gf_m{UnitRecords::CGSUnits_gf_m};
inline constexpr Quantity<1, 2, -2> kgf_m{UnitRecords::CGSUnits_kgf_m};
inline constexpr Quantity<1, 2, -2> tonnef_m{UnitRecords::CGSUnits_tonnef_m};
}  // namespace CGSUnits

// Every unit record with its dimension (for look-ups by name and for tests).
struct UnitEntry {
  int m, l, t;
  const Unit* unit;
};
std::span<const UnitEntry> AllUnits();

}  // namespace Morrowfell
