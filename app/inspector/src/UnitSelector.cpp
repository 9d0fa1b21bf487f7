#include <inspector/UnitSelector.h>

#include <morrowfell/Units.h>

namespace Morrowfell {

template <>
ScalarSelector::UnitSelector() {
  using namespace FundamentalUnits;
  AddUnit(nano);
  AddUnit(micro);
  AddUnit(milli);
  AddUnit(percent);
  AddSIDefaultUnit(unity);
  AddUnit(kilo);
  AddUnit(mega);
  AddUnit(giga);
}

template <>
AngleSelector::UnitSelector() {
  units_.emplace("°", Angle(1));
  units_.emplace("radians", Angle::FromRadians(1.0));
  current_default_ = "°";
}

template <>
LengthSelector::UnitSelector() {
  AddUnit(SIUnits::mm);
  AddUnit(SIUnits::cm);
  AddSIDefaultUnit(SIUnits::m);
  AddUnit(SIUnits::km);
  AddUnit(ImperialUnits::in);
  AddImperialDefaultUnit(ImperialUnits::ft);
  AddUnit(ImperialUnits::yd);
  AddUnit(ImperialUnits::fathom);
  AddUnit(ImperialUnits::mile);
}

template <>
AreaSelector::UnitSelector() {
  AddUnit(SIUnits::mm2);
  AddSIDefaultUnit(SIUnits::cm2);
  AddUnit(SIUnits::m2);
  AddUnit(ImperialUnits::in2);
  AddUnit(ImperialUnits::ft2);
  AddImperialDefaultUnit(ImperialUnits::yd2);
}

template <>
VolumeSelector::UnitSelector() {
  AddUnit(SIUnits::mm3);
  AddSIDefaultUnit(SIUnits::cm3);
  AddUnit(SIUnits::m3);
  AddImperialDefaultUnit(ImperialUnits::in3);
  AddUnit(ImperialUnits::ft3);
  AddUnit(ImperialUnits::yd3);
}

template <>
SecondMomentOfAreaSelector::UnitSelector() {
  AddSIDefaultUnit(SIUnits::cm4);
  AddUnit(SIUnits::m4);
  AddImperialDefaultUnit(ImperialUnits::in4);
  AddUnit(ImperialUnits::ft4);
}

template <>
ForceSelector::UnitSelector() {
  AddUnit(SIUnits::N);
  AddSIDefaultUnit(SIUnits::kN);
  AddUnit(SIUnits::MN);
  AddUnit(SIUnits::GN);
  AddUnit(ImperialUnits::pdl);
  AddUnit(ImperialUnits::lbf);
  AddImperialDefaultUnit(ImperialUnits::kipf);
  AddUnit(ImperialUnits::tonf);
  AddUnit(ImperialUnits::US_tonf);
  AddUnit(CGSUnits::gf);
  AddUnit(CGSUnits::kgf);
  AddUnit(CGSUnits::tonnef);
}

template <>
LineForceSelector::UnitSelector() {
  AddUnit(SIUnits::N_per_m);
  AddSIDefaultUnit(SIUnits::kN_per_m);
  AddUnit(SIUnits::MN_per_m);
  AddUnit(SIUnits::GN_per_m);
  AddUnit(CGSUnits::gf_per_m);
  AddUnit(CGSUnits::kgf_per_m);
  AddUnit(ImperialUnits::pdl_per_ft);
  AddUnit(ImperialUnits::lbf_per_ft);
  AddUnit(ImperialUnits::tonf_per_ft);
  AddImperialDefaultUnit(ImperialUnits::kipf_per_ft);
  AddUnit(ImperialUnits::US_tonf_per_ft);
}

template <>
StressSelector::UnitSelector() {
  AddUnit(SIUnits::Pa);
  AddSIDefaultUnit(SIUnits::kPa);
  AddUnit(SIUnits::MPa);
  AddUnit(SIUnits::GPa);
  AddUnit(ImperialUnits::psi);
  AddImperialDefaultUnit(ImperialUnits::lbf_per_ft2);
  AddUnit(ImperialUnits::tonf_per_ft2);
  AddUnit(ImperialUnits::kipf_per_in2);
  AddUnit(ImperialUnits::kipf_per_ft2);
  AddUnit(ImperialUnits::US_tonf_per_ft2);
  AddUnit(CGSUnits::kgf_per_cm2);
  AddUnit(CGSUnits::tonnef_per_m2);
}

template <>
WeightSelector::UnitSelector() {
  AddUnit(SIUnits::N_per_m3);
  AddSIDefaultUnit(SIUnits::kN_per_m3);
  AddUnit(SIUnits::MN_per_m3);
  AddUnit(SIUnits::GN_per_m3);
  AddUnit(ImperialUnits::lbf_per_in3);
  AddImperialDefaultUnit(ImperialUnits::lbf_per_ft3);
  AddUnit(ImperialUnits::tonf_per_ft3);
  AddUnit(ImperialUnits::US_tonf_per_ft3);
  AddUnit(CGSUnits::kgf_per_m3);
  AddUnit(CGSUnits::tonnef_per_m3);
}

template <>
MassPerLengthSelector::UnitSelector() {
  AddSIDefaultUnit(SIUnits::kg_per_m);
  AddImperialDefaultUnit(ImperialUnits::lb_per_ft);
}

template <>
DensitySelector::UnitSelector() {
  AddSIDefaultUnit(SIUnits::kg_per_m3);
  AddUnit(SIUnits::Mg_per_m3);
  AddImperialDefaultUnit(ImperialUnits::lb_per_ft3);
  AddUnit(ImperialUnits::ton_per_ft3);
  AddUnit(ImperialUnits::US_ton_per_ft3);
  AddUnit(CGSUnits::tonne_per_m3);
}

template <>
MomentOfForceSelector::UnitSelector() {
  AddUnit(SIUnits::Nm);
  AddSIDefaultUnit(SIUnits::kNm);
  AddUnit(SIUnits::MNm);
  AddUnit(SIUnits::GNm);
  AddUnit(CGSUnits::gf_m);
  AddUnit(CGSUnits::kgf_m);
  AddUnit(CGSUnits::tonnef_m);
  AddUnit(ImperialUnits::pdl_ft);
  AddUnit(ImperialUnits::lbf_ft);
  AddUnit(ImperialUnits::tonf_ft);
  AddUnit(ImperialUnits::kipf_in);
  AddImperialDefaultUnit(ImperialUnits::kipf_ft);
  AddUnit(ImperialUnits::US_tonf_ft);
}

template <>
CompressibilitySelector::UnitSelector() {
  AddSIDefaultUnit(SIUnits::m_per_kN);
}

}  // namespace Morrowfell
