#include "ReportTestSupport.h"

#include <reports/ManMadeMaterialReport.h>

#include <materials/CustomConcrete.h>
#include <materials/GradeConcrete.h>
#include <materials/Steel.h>
#include <morrowfell/Units.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

TEST(ManMadeMaterialReport, Concretes) {
  ManMadeMaterialReport report;
  CustomConcrete custom("Blinding", "");
  custom.SetMassDensity(2500.0 * SIUnits::kg_per_m3);
  custom.SetPoissonsRatio(Quantity<0, 0, 0>(0.2));
  custom.SetYoungsModulus(30.0 * SIUnits::GPa);
  custom.SetCubeStrength(40.0 * SIUnits::MPa);
  custom.SetCylinderStrength(32.0 * SIUnits::MPa);
  GradeConcrete grade("Footing concrete", "/data/concretes.xml");
  grade.SetGradeValues("C35/45", 45.0 * SIUnits::MPa, 35.0 * SIUnits::MPa);

  EXPECT_EQ(static_cast<const Item&>(custom).Accept(report), 1);
  EXPECT_EQ(static_cast<const Item&>(grade).Accept(report), 1);

  // 2500 kg/m³ × 9.80665 m/s² = 24.516 kN/m³
  ExpectFields(report, "Blinding",
               {{"type", "Custom Concrete"},
                {"mass_density", "2500 kg/m³"},
                {"weight_density", "24.52 kN/m³"},
                {"youngs_modulus", "30 GPa"},
                {"poissons_ratio", "0.2"},
                {"cube_strength", "40 MPa"},
                {"cylinder_strength", "32 MPa"},
                {"grade", ""},
                {"yield_strength", ""}});
  ExpectFields(report, "Footing concrete",
               {{"type", "Grade Concrete"},
                {"grade", "C35/45"},
                {"library_file", "/data/concretes.xml"},
                {"cube_strength", "45 MPa"},
                {"cylinder_strength", "35 MPa"}});
}

TEST(ManMadeMaterialReport, Steels) {
  ManMadeMaterialReport report;
  CustomSteel custom("Plate", "");
  custom.SetMassDensity(7850.0 * SIUnits::kg_per_m3);
  custom.SetPoissonsRatio(Quantity<0, 0, 0>(0.3));
  custom.SetYoungsModulus(210.0 * SIUnits::GPa);
  custom.SetYieldStrength(275.0 * SIUnits::MPa);
  GradeSteel grade("Sheet piles", "/data/steels.xml");
  grade.SetGradeValues("S355", 355.0 * SIUnits::MPa);

  static_cast<const Item&>(custom).Accept(report);
  static_cast<const Item&>(grade).Accept(report);

  // 7850 × 9.80665 = 76 982 N/m³
  ExpectFields(report, "Plate",
               {{"type", "Custom Steel"},
                {"mass_density", "7850 kg/m³"},
                {"weight_density", "76.98 kN/m³"},
                {"youngs_modulus", "210 GPa"},
                {"poissons_ratio", "0.3"},
                {"yield_strength", "275 MPa"},
                {"cube_strength", ""}});
  ExpectFields(report, "Sheet piles",
               {{"type", "Grade Steel"},
                {"grade", "S355"},
                {"library_file", "/data/steels.xml"},
                {"yield_strength", "355 MPa"}});
}
