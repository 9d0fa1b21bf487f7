#include <pelmuir/LinearSeepageWaterTable.h>

#include "Texts.h"

#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace PelmuirText;

LinearSeepageWaterTable::LinearSeepageWaterTable(const std::string& name, const std::string& notes)
    : GroundWaterTable(name, notes) {
  SpecifyHydraulicGradient(true);
}

LinearSeepageWaterTable::LinearSeepageWaterTable(const std::string& name, const Length& p1, const Length& p2,
                                                 const Length& p3, const std::string& notes)
    : GroundWaterTable(name, p1, p2, p3, notes) {
  SpecifyHydraulicGradient(true);
}

LinearSeepageWaterTable::LinearSeepageWaterTable(const LinearSeepageWaterTable& other) : GroundWaterTable(other) {}

LinearSeepageWaterTable& LinearSeepageWaterTable::operator=(const LinearSeepageWaterTable& other) {
  LinearSeepageWaterTable copy(other);
  Swap(copy);
  return *this;
}

LinearSeepageWaterTable::~LinearSeepageWaterTable() = default;

void LinearSeepageWaterTable::Swap(LinearSeepageWaterTable& other) { GroundWaterTable::Swap(other); }

std::string LinearSeepageWaterTable::Type() const { return Load(linear_seepage_water_table); }

BitmapResource LinearSeepageWaterTable::TypeImage(bool large) const {
  return BitmapResource(linear_seepage_water_table_bitmap, PelmuirDLL::Instance(), large);
}

Item* LinearSeepageWaterTable::Clone() const { return new LinearSeepageWaterTable(*this); }

void LinearSeepageWaterTable::Copy(const Item& other) { *this = dynamic_cast<const LinearSeepageWaterTable&>(other); }

int LinearSeepageWaterTable::Accept(BaseVisitor& visitor) {
  return DispatchAccept<LinearSeepageWaterTable, GroundWaterTable, WaterTable, SpaceItem>(visitor, *this);
}

int LinearSeepageWaterTable::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const LinearSeepageWaterTable, const GroundWaterTable, const WaterTable, const SpaceItem>(
      visitor, *this);
}

}  // namespace Morrowfell
