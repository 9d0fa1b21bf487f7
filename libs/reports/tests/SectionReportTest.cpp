#include "ReportTestSupport.h"

#include <reports/SectionReport.h>

#include <morrowfell/Units.h>
#include <sections/CircularSection.h>
#include <sections/CustomSection.h>
#include <sections/Larssen.h>
#include <sections/RectangularSection.h>

using namespace Morrowfell;
using ReportTests::ExpectFields;

TEST(SectionReport, MouldedSections) {
  SectionReport report;
  CircularSection circle("Pile shaft", "");
  circle.SetDiameter(0.6 * SIUnits::m);
  RectangularSection rectangle("Beam", "");
  rectangle.SetBreadth(0.3 * SIUnits::m);
  rectangle.SetDepth(0.5 * SIUnits::m);
  CustomSection custom("Odd shape", "");
  custom.SetArea(0.02 * SIUnits::m2);
  custom.SetCircumference(0.8 * SIUnits::m);
  custom.SetSectionModulus(0.001 * SIUnits::m3);
  custom.SetMomentOfInertia(0.00005 * SIUnits::m4);

  for (const Item* item :
       {static_cast<const Item*>(&circle), static_cast<const Item*>(&rectangle), static_cast<const Item*>(&custom)})
    EXPECT_EQ(item->Accept(report), 1);

  // π × 0.6² / 4 = 0.28274 m² = 2827 cm²; π × 0.6 = 1.885 m
  ExpectFields(
      report, "Pile shaft",
      {{"type", "Circular Section"}, {"area", "2827 cm²"}, {"diameter", "0.6 m"}, {"circumference", "1.885 m"}});
  ExpectFields(report, "Beam",
               {{"type", "Rectangular Section"}, {"area", "1500 cm²"}, {"breadth", "0.3 m"}, {"depth", "0.5 m"}});
  ExpectFields(report, "Odd shape",
               {{"area", "200 cm²"},
                {"circumference", "0.8 m"},
                {"section_modulus", "1000 cm³"},
                {"moment_of_inertia", "5000 cm⁴"}});
}

// Rolled sections have no slot of their own in the program's document report, yet reach this one.
TEST(SectionReport, HotRolledSection) {
  SectionReport report;
  Larssen larssen("Sheet pile", "");
  larssen.SetSectionValues("LX16", "/data/sections/lx16.svg", 0.0151 * SIUnits::m2, 1.2 * SIUnits::m,
                           0.0016 * SIUnits::m3, 0.0003 * SIUnits::m4);
  EXPECT_EQ(static_cast<const Item&>(larssen).Accept(report), 1);
  ExpectFields(report, "Sheet pile",
               {{"type", "Larssen Section"},
                {"area", "151 cm²"},
                {"designation", "LX16"},
                {"drawing_file", "/data/sections/lx16.svg"},
                {"circumference", "1.2 m"},
                {"section_modulus", "1600 cm³"},
                {"moment_of_inertia", "3e+04 cm⁴"}});
}
