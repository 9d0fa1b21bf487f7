#include "ReportTestSupport.h"

#include <reports/SoilReport.h>

#include <morrowfell/Units.h>
#include <soils/Clay.h>
#include <soils/CustomGranularSoil.h>
#include <soils/DrainedStrength.h>
#include <soils/Sand.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

TEST(SoilReport, GranularSoil) {
  SoilReport report;
  Sand sand("Dense sand", "");
  sand.SetStrictValidation(false);
  sand.SetWeights(16.0 * SIUnits::kN_per_m3, 19.5 * SIUnits::kN_per_m3);
  sand.SetPeakDrainedStrength(DrainedStrength(Angle(36.0), 0.0 * SIUnits::kPa));
  sand.SetCriticalDrainedStrength(DrainedStrength(Angle(32.0), 0.0 * SIUnits::kPa));
  sand.SetPoissonsRatio(Quantity<0, 0, 0>(0.25), 0);
  sand.SetShearModulus(20.0 * SIUnits::MPa, 0);
  sand.SetCarbonateContent(Quantity<0, 0, 0>(0.15));

  EXPECT_EQ(static_cast<const Item&>(sand).Accept(report), 1);
  // densities: 16 000 / 9.80665 = 1631.5 and 19 500 / 9.80665 = 1988.4 kg/m³; E = 2 × 20 × 1.25 = 50 MPa
  ExpectFields(report, "Dense sand",
               {{"type", "Sand"},
                {"class", "Medium sand"},
                {"state", "Medium dense"},
                {"strict_validation", "No"},
                {"dry_weight", "16 kN/m³"},
                {"wet_weight", "19.5 kN/m³"},
                {"dry_density", "1632 kg/m³"},
                {"wet_density", "1988 kg/m³"},
                {"phi_peak", "36°"},
                {"c_peak", "0 kPa"},
                {"phi_crit", "32°"},
                {"c_crit", "0 kPa"},
                {"g0", "20 MPa"},
                {"e0", "50 MPa"},
                {"nu0", "0.25"},
                {"g1", "-"},
                {"e1", "-"},
                {"nu1", "-"},
                {"carbonate_content", "0.15"},
                {"cu_min", ""}});
}

TEST(SoilReport, CohesiveSoilWithItsUndrainedProfile) {
  SoilReport report;
  Clay clay("Firm clay", "");
  clay.SetStrictValidation(true);
  clay.SetMinimumUndrainedStrength(50.0 * SIUnits::kPa);
  clay.SetUndrainedStrengthIncrease(30.0 * SIUnits::kPa);
  clay.SetDepthOfMinimumUndrainedStrength(1.0 * SIUnits::m);
  clay.SetUndrainedStrengthIncreaseDistance(4.0 * SIUnits::m);
  clay.SetUndrainedHalfStrain(Quantity<0, 0, 0>(0.01));
  clay.SetShearModulus(8.0 * SIUnits::MPa, 1);
  clay.SetPoissonsRatio(Quantity<0, 0, 0>(0.2), 1);

  static_cast<const Item&>(clay).Accept(report);
  ExpectFields(report, "Firm clay",
               {{"type", "Clay"},
                {"strict_validation", "Yes"},
                {"cu_min", "50 kPa"},
                {"cu_increase", "30 kPa"},
                {"cu_max", "80 kPa"},
                {"depth_cu_min", "1 m"},
                {"cu_increase_distance", "4 m"},
                {"depth_cu_max", "5 m"},
                {"half_strain", "0.01"},
                {"g1", "8 MPa"},
                {"e1", "19.2 MPa"},
                {"nu1", "0.2"},
                {"carbonate_content", ""}});
}

TEST(SoilReport, SoilWithoutPeakStrengthShowsDash) {
  SoilReport report;
  CustomGranularSoil soil("Fill", "");
  soil.SetCriticalDrainedStrength(DrainedStrength(Angle(29.0), 2.0 * SIUnits::kPa));
  static_cast<const Item&>(soil).Accept(report);
  ExpectFields(report, "Fill", {{"phi_peak", "-"}, {"c_peak", "-"}, {"phi_crit", "29°"}, {"c_crit", "2 kPa"}});
}
