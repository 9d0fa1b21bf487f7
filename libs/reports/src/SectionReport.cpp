#include <reports/SectionReport.h>

#include <morrowfell/Units.h>
#include <sections/BearingPileSection.h>
#include <sections/CircularSection.h>
#include <sections/CustomSection.h>
#include <sections/Frodingham.h>
#include <sections/HotRolledSection.h>
#include <sections/Larssen.h>
#include <sections/RectangularSection.h>
#include <sections/Section.h>

namespace Morrowfell {

int SectionReport::Visit(const CircularSection& section) {
  RecordArea(section);
  RecordGuarded(section, "diameter", [&] { return Text(section.Diameter(), SIUnits::m); });
  RecordGuarded(section, "circumference", [&] { return Text(section.Circumference(), SIUnits::m); });
  return 1;
}

int SectionReport::Visit(const RectangularSection& section) {
  RecordArea(section);
  RecordGuarded(section, "breadth", [&] { return Text(section.Breadth(), SIUnits::m); });
  RecordGuarded(section, "depth", [&] { return Text(section.Depth(), SIUnits::m); });
  return 1;
}

int SectionReport::Visit(const CustomSection& section) {
  RecordArea(section);
  RecordProperties(section);
  return 1;
}

int SectionReport::Visit(const Larssen& section) { return RecordHotRolled(section); }
int SectionReport::Visit(const Frodingham& section) { return RecordHotRolled(section); }
int SectionReport::Visit(const BearingPileSection& section) { return RecordHotRolled(section); }

void SectionReport::RecordArea(const Section& section) {
  BeginItem(section);
  RecordGuarded(section, "area", [&] { return Text(section.Area(), SIUnits::cm2); });
}

void SectionReport::RecordProperties(const Section& section) {
  RecordGuarded(section, "circumference", [&] { return Text(section.Circumference(), SIUnits::m); });
  RecordGuarded(section, "section_modulus", [&] { return Text(section.SectionModulus(), SIUnits::cm3); });
  RecordGuarded(section, "moment_of_inertia", [&] { return Text(section.MomentOfInertia(), SIUnits::cm4); });
}

int SectionReport::RecordHotRolled(const HotRolledSection& section) {
  RecordArea(section);
  RecordGuarded(section, "designation", [&] { return section.Designation(); });
  RecordGuarded(section, "drawing_file", [&] { return section.DrawingFile().string(); });
  RecordProperties(section);
  return 1;
}

}  // namespace Morrowfell
