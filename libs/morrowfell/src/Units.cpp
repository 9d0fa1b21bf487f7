#include <morrowfell/Units.h>

#include <iterator>

namespace Morrowfell {

namespace {

constexpr UnitEntry all_units[] = {
    {0, 0, 0, &UnitRecords::FundamentalUnits_nano},
    {0, 0, 0, &UnitRecords::FundamentalUnits_micro},
    {0, 0, 0, &UnitRecords::FundamentalUnits_milli},
    {0, 0, 0, &UnitRecords::FundamentalUnits_percent},
    {0, 0, 0, &UnitRecords::FundamentalUnits_unity},
    {0, 0, 0, &UnitRecords::FundamentalUnits_kilo},
    {0, 0, 0, &UnitRecords::FundamentalUnits_mega},
    {0, 0, 0, &UnitRecords::FundamentalUnits_giga},
    {0, 1, 0, &UnitRecords::SIUnits_mm},
    {0, 1, 0, &UnitRecords::SIUnits_cm},
    {0, 1, 0, &UnitRecords::SIUnits_m},
    {0, 1, 0, &UnitRecords::SIUnits_km},
    {0, 2, 0, &UnitRecords::SIUnits_mm2},
    {0, 2, 0, &UnitRecords::SIUnits_cm2},
    {0, 2, 0, &UnitRecords::SIUnits_m2},
    {0, 3, 0, &UnitRecords::SIUnits_mm3},
    {0, 3, 0, &UnitRecords::SIUnits_cm3},
    {0, 3, 0, &UnitRecords::SIUnits_m3},
    {0, 4, 0, &UnitRecords::SIUnits_cm4},
    {0, 4, 0, &UnitRecords::SIUnits_m4},
    {1, 1, -2, &UnitRecords::SIUnits_N},
    {1, 1, -2, &UnitRecords::SIUnits_kN},
    {1, 1, -2, &UnitRecords::SIUnits_MN},
    {1, 1, -2, &UnitRecords::SIUnits_GN},
    {1, 0, -2, &UnitRecords::SIUnits_N_per_m},
    {1, 0, -2, &UnitRecords::SIUnits_kN_per_m},
    {1, 0, -2, &UnitRecords::SIUnits_MN_per_m},
    {1, 0, -2, &UnitRecords::SIUnits_GN_per_m},
    {1, -1, -2, &UnitRecords::SIUnits_Pa},
    {1, -1, -2, &UnitRecords::SIUnits_kPa},
    {1, -1, -2, &UnitRecords::SIUnits_MPa},
    {1, -1, -2, &UnitRecords::SIUnits_GPa},
    {1, -2, -2, &UnitRecords::SIUnits_N_per_m3},
    {1, -2, -2, &UnitRecords::SIUnits_kN_per_m3},
    {1, -2, -2, &UnitRecords::SIUnits_MN_per_m3},
    {1, -2, -2, &UnitRecords::SIUnits_GN_per_m3},
    {1, -1, 0, &UnitRecords::SIUnits_kg_per_m},
    {1, -3, 0, &UnitRecords::SIUnits_kg_per_m3},
    {1, -3, 0, &UnitRecords::SIUnits_Mg_per_m3},
    {1, 2, -2, &UnitRecords::SIUnits_Nm},
    {1, 2, -2, &UnitRecords::SIUnits_kNm},
    {1, 2, -2, &UnitRecords::SIUnits_MNm},
    {1, 2, -2, &UnitRecords::SIUnits_GNm},
    {-1, 0, 2, &UnitRecords::SIUnits_m_per_kN},
    {0, 1, 0, &UnitRecords::ImperialUnits_in},
    {0, 1, 0, &UnitRecords::ImperialUnits_ft},
    {0, 1, 0, &UnitRecords::ImperialUnits_yd},
    {0, 1, 0, &UnitRecords::ImperialUnits_fathom},
    {0, 1, 0, &UnitRecords::ImperialUnits_mile},
    {0, 2, 0, &UnitRecords::ImperialUnits_in2},
    {0, 2, 0, &UnitRecords::ImperialUnits_ft2},
    {0, 2, 0, &UnitRecords::ImperialUnits_yd2},
    {0, 3, 0, &UnitRecords::ImperialUnits_in3},
    {0, 3, 0, &UnitRecords::ImperialUnits_ft3},
    {0, 3, 0, &UnitRecords::ImperialUnits_yd3},
    {0, 4, 0, &UnitRecords::ImperialUnits_in4},
    {0, 4, 0, &UnitRecords::ImperialUnits_ft4},
    {1, 1, -2, &UnitRecords::ImperialUnits_pdl},
    {1, 1, -2, &UnitRecords::ImperialUnits_lbf},
    {1, 1, -2, &UnitRecords::ImperialUnits_kipf},
    {1, 1, -2, &UnitRecords::ImperialUnits_tonf},
    {1, 1, -2, &UnitRecords::ImperialUnits_US_tonf},
    {1, 0, -2, &UnitRecords::ImperialUnits_pdl_per_ft},
    {1, 0, -2, &UnitRecords::ImperialUnits_lbf_per_ft},
    {1, 0, -2, &UnitRecords::ImperialUnits_tonf_per_ft},
    {1, 0, -2, &UnitRecords::ImperialUnits_kipf_per_ft},
    {1, 0, -2, &UnitRecords::ImperialUnits_US_tonf_per_ft},
    {1, -1, -2, &UnitRecords::ImperialUnits_psi},
    {1, -1, -2, &UnitRecords::ImperialUnits_lbf_per_ft2},
    {1, -1, -2, &UnitRecords::ImperialUnits_tonf_per_ft2},
    {1, -1, -2, &UnitRecords::ImperialUnits_kipf_per_in2},
    {1, -1, -2, &UnitRecords::ImperialUnits_kipf_per_ft2},
    {1, -1, -2, &UnitRecords::ImperialUnits_US_tonf_per_ft2},
    {1, -2, -2, &UnitRecords::ImperialUnits_lbf_per_in3},
    {1, -2, -2, &UnitRecords::ImperialUnits_lbf_per_ft3},
    {1, -2, -2, &UnitRecords::ImperialUnits_tonf_per_ft3},
    {1, -2, -2, &UnitRecords::ImperialUnits_US_tonf_per_ft3},
    {1, -1, 0, &UnitRecords::ImperialUnits_lb_per_ft},
    {1, -3, 0, &UnitRecords::ImperialUnits_lb_per_ft3},
    {1, -3, 0, &UnitRecords::ImperialUnits_ton_per_ft3},
    {1, -3, 0, &UnitRecords::ImperialUnits_US_ton_per_ft3},
    {1, 2, -2, &UnitRecords::ImperialUnits_pdl_ft},
    {1, 2, -2, &UnitRecords::ImperialUnits_lbf_ft},
    {1, 2, -2, &UnitRecords::ImperialUnits_tonf_ft},
    {1, 2, -2, &UnitRecords::ImperialUnits_kipf_in},
    {1, 2, -2, &UnitRecords::ImperialUnits_kipf_ft},
    {1, 2, -2, &UnitRecords::ImperialUnits_US_tonf_ft},
    {1, 1, -2, &UnitRecords::CGSUnits_gf},
    {1, 1, -2, &UnitRecords::CGSUnits_kgf},
    {1, 1, -2, &UnitRecords::CGSUnits_tonnef},
    {1, 0, -2, &UnitRecords::CGSUnits_gf_per_m},
    {1, 0, -2, &UnitRecords::CGSUnits_kgf_per_m},
    {1, -1, -2, &UnitRecords::CGSUnits_kgf_per_cm2},
    {1, -1, -2, &UnitRecords::CGSUnits_tonnef_per_m2},
    {1, -2, -2, &UnitRecords::CGSUnits_kgf_per_m3},
    {1, -2, -2, &UnitRecords::CGSUnits_tonnef_per_m3},
    {1, -3, 0, &UnitRecords::CGSUnits_tonne_per_m3},
    {1, 2, -2, &UnitRecords::CGSUnits_gf_m},
    {1, 2, -2, &UnitRecords::CGSUnits_kgf_m},
    {1, 2, -2, &UnitRecords::CGSUnits_tonnef_m},
};

}  // namespace

std::span<const UnitEntry> AllUnits() { return all_units; }

namespace detail {

const Unit* FindUnitRecord(int m, int l, int t, std::string_view name) {
  for (const auto& entry : all_units) {
    if (entry.m == m && entry.l == l && entry.t == t && entry.unit->name == name) return entry.unit;
  }
  return nullptr;
}

}  // namespace detail

Quantity<1, -2, -2> DensityToWeight(const Quantity<1, -3, 0>& density) {
  return Quantity<1, -2, -2>(density.SIValue() * Gravity.SIValue());
}

Quantity<1, -3, 0> WeightToDensity(const Quantity<1, -2, -2>& weight) {
  return Quantity<1, -3, 0>(weight.SIValue() / Gravity.SIValue());
}

}  // namespace Morrowfell
