/*
 * Turns plain numbers into quantities in engineering units, makes soils from a table of factories,
 * and flattens a soil into one line of text so that two states can be compared as strings. A test
 * picks a row of the table, calls its factory, takes ownership of the pointer it gets, and then
 * works through Soil or casts to a more specific class. The functions are inline, so several test
 * sources can include them without duplicate definitions.
 */
#pragma once
// Shared helpers of the soils tests: the thirteen kinds and a fingerprint of every value of a soil.

#include <soils/Chalk.h>
#include <soils/Clay.h>
#include <soils/CoarseSilt.h>
#include <soils/CohesiveMadeGround.h>
#include <soils/CustomCohesiveSoil.h>
#include <soils/CustomGranularSoil.h>
#include <soils/Gravel.h>
#include <soils/MadeGround.h>
#include <soils/OrganicSoil.h>
#include <soils/RiverSoil.h>
#include <soils/Rock.h>
#include <soils/Sand.h>
#include <soils/Silt.h>

#include <morrowfell/Units.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace SoilTest {

using namespace Morrowfell;
using Length = Quantity<0, 1, 0>;
using Stress = Quantity<1, -1, -2>;
using Weight = Quantity<1, -2, -2>;
using Density = Quantity<1, -3, 0>;
using Scalar = Quantity<0, 0, 0>;

// These helpers take a value in the named unit, while SIValue reads it back in SI: kNm3(20) gives
// 20000 N/m³.
inline Weight kNm3(double v) { return Weight(v, SIUnits::kN_per_m3); }
inline Stress kPa(double v) { return Stress(v, SIUnits::kPa); }
inline Stress MPa(double v) { return Stress(v, SIUnits::MPa); }
inline Stress GPa(double v) { return Stress(v, SIUnits::GPa); }
inline Length m(double v) { return Length(v, SIUnits::m); }

struct Kind {
  // Not always the C++ class name: the CustomMadeGround row makes a CohesiveMadeGround.
  const char* type;
  bool cohesive;
  // Each call makes a new soil that the caller must delete, so wrap the result in a unique_ptr at
  // once.
  std::function<Soil*()> make;
};

inline const std::vector<Kind>& Kinds() {
  // Tests may pick a row by position (index 4 is Clay), so add new kinds at the end.
  static const std::vector<Kind> kinds = {
      {"Gravel", false, [] { return new Gravel("Soil"); }},
      {"Sand", false, [] { return new Sand("Soil"); }},
      {"Silt", true, [] { return new Silt("Soil"); }},
      {"CoarseSilt", false, [] { return new CoarseSilt("Soil"); }},
      {"Clay", true, [] { return new Clay("Soil"); }},
      {"MadeGround", false, [] { return new MadeGround("Soil"); }},
      {"CustomMadeGround", true, [] { return new CohesiveMadeGround("Soil"); }},
      {"OrganicSoil", true, [] { return new OrganicSoil("Soil"); }},
      {"RiverSoil", true, [] { return new RiverSoil("Soil"); }},
      {"CustomGranularSoil", false, [] { return new CustomGranularSoil("Soil"); }},
      {"CustomCohesiveSoil", true, [] { return new CustomCohesiveSoil("Soil"); }},
      {"Chalk", false, [] { return new Chalk("Soil"); }},
      {"Rock", false, [] { return new Rock("Soil"); }},
  };
  return kinds;
}

// Every value a soil holds, as text: equal fingerprints mean nothing changed.
inline std::string Fingerprint(const Soil& soil) {
  std::ostringstream out;
  // Seventeen significant digits tell any two different doubles apart. With the default six,
  // 20000.01 and 20000.02 would both print as 20000.
  out.precision(17);
  // The peak strength reads as the critical one when the soil has none of its own, so the flag is
  // written too; otherwise gaining an equal peak would go unnoticed.
  out << soil.Name() << '|' << soil.Class() << '|' << soil.State() << '|' << soil.StrictValidation() << '|'
      << soil.ClassificationFlag() << '|' << soil.DryWeight().SIValue() << '|' << soil.WetWeight().SIValue() << '|'
      << soil.HasPeakDrainedStrength() << '|' << soil.PeakDrainedStrength().AngleOfShearing().Radians() << '|'
      << soil.PeakDrainedStrength().Cohesion().SIValue() << '|'
      << soil.CriticalDrainedStrength().AngleOfShearing().Radians() << '|'
      << soil.CriticalDrainedStrength().Cohesion().SIValue();
  for (unsigned level = 0; level < 2; ++level) {
    out << "|L" << level << ':' << soil.HasStiffness(level);
    // A missing level leaves just its 0 flag, and its stiffness is not read.
    if (soil.HasStiffness(level)) {
      const auto s = soil.GetStiffness(level);
      out << ',' << s->ShearModulus().SIValue() << ',' << s->PoissonsRatio().SIValue() << ','
          << s->ModulusReferenceDepth().SIValue() << ',' << s->ShearModulusIncrease().SIValue() << ','
          << s->ModulusDepthIncrease().SIValue() << ',' << s->Anisotropy().SIValue();
    }
  }
  // The maximum strength and its depth are left out because they follow from the minimum, the
  // increase and the distance.
  if (const auto* cohesive = dynamic_cast<const CohesiveSoil*>(&soil)) {
    out << "|cu:" << cohesive->MinimumUndrainedStrength().SIValue() << ','
        << cohesive->UndrainedStrengthIncrease().SIValue() << ','
        << cohesive->DepthOfMinimumUndrainedStrength().SIValue() << ','
        << cohesive->UndrainedStrengthIncreaseDistance().SIValue() << ',' << cohesive->UndrainedHalfStrain().SIValue();
  }
  if (const auto* sand = dynamic_cast<const Sand*>(&soil)) out << "|carbonate:" << sand->CarbonateContent().SIValue();
  return out.str();
}

}  // namespace SoilTest
