/*
 * Holds a pore-pressure ratio between the two RuLimits() and supplies the type text and picture of
 * its table. SetRu checks a value before storing it, and Refuse leaves by an exception, so a
 * refused ratio never reaches ru_.
 */
#include <pelmuir/BishopRuWaterTable.h>

#include "Texts.h"

#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace PelmuirText;

BishopRuWaterTable::BishopRuWaterTable(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

BishopRuWaterTable::BishopRuWaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                                       const std::string& notes)
    : ItemOf(name, p1, p2, p3, notes) {}

std::pair<WaterTable::Scalar, WaterTable::Scalar> BishopRuWaterTable::RuLimits() { return {Scalar(0.0), Scalar(1.0)}; }

WaterTable::Scalar BishopRuWaterTable::Ru() const { return ru_; }

// Both ends count as valid: 0 and 1 pass, 1.5 is refused.
bool BishopRuWaterTable::IsValidRu(const Scalar& ru) const { return InRange(ru, RuLimits()); }

void BishopRuWaterTable::SetRu(const Scalar& ru) {
  if (!IsValidRu(ru)) Refuse(pore_pressure_ratio, ru, RuLimits());
  ru_ = ru.InBaseUnits();
}

std::string BishopRuWaterTable::Type() const { return Load(bishop_ru_water_table); }

BitmapResource BishopRuWaterTable::TypeImage(bool large) const {
  return BitmapResource(bishop_ru_water_table_bitmap, PelmuirDLL::Instance(), large);
}

}  // namespace Morrowfell
