/*
 * Builds a ground water table that uses its stored gradient from construction on, leaving limits,
 * setters and the pressure calculation to GroundWaterTable.
 */
#include <pelmuir/LinearSeepageWaterTable.h>

#include "Texts.h"

#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace PelmuirText;

LinearSeepageWaterTable::LinearSeepageWaterTable(const std::string& name, const std::string& notes)
    : ItemOf(name, notes) {
  // The base constructor has already stored 9806.65 N/m³, so the table starts out hydrostatic for
  // fresh water, and SetHydraulicGradient then takes effect at once.
  SpecifyHydraulicGradient(true);
}

LinearSeepageWaterTable::LinearSeepageWaterTable(const std::string& name, const Length& p1, const Length& p2,
                                                 const Length& p3, const std::string& notes)
    : ItemOf(name, p1, p2, p3, notes) {
  SpecifyHydraulicGradient(true);
}

std::string LinearSeepageWaterTable::Type() const { return Load(linear_seepage_water_table); }

BitmapResource LinearSeepageWaterTable::TypeImage(bool large) const {
  return BitmapResource(linear_seepage_water_table_bitmap, PelmuirDLL::Instance(), large);
}

}  // namespace Morrowfell
