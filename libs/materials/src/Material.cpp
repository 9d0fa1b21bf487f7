#include <materials/Material.h>

#include "Texts.h"

#include <platform/ModuleText.h>

namespace Morrowfell {

using namespace MaterialsText;

std::string MaterialsText::RangeText(const std::string& caption, bool lowerExclusive) {
  return ModulePropertyText<MaterialsDLL>(lowerExclusive ? range_exclusive : range_inclusive, caption);
}

Material::Material(const std::string& name, const std::string& notes) : Item(name, notes) {}

std::string Material::Category() const { return Load(materials); }

BitmapResource Material::CategoryImage(bool large) const {
  return BitmapResource(materials_bitmap, MaterialsDLL::Instance(), large);
}

CursorResource Material::DroppingCursor() const { return CursorResource(dropping_cursor, MaterialsDLL::Instance()); }

CursorResource Material::CopyingCursor() const { return CursorResource(copying_cursor, MaterialsDLL::Instance()); }

}  // namespace Morrowfell
