#include <interfaces/SoilStructureInterface.h>

#include <interfaces/InterfacesDLL.h>
#include <morrowfell/Units.h>

#include <algorithm>

namespace Morrowfell {

namespace {
constexpr int kind_text = 4500;
constexpr int category_text = 4501;
constexpr int kind_bitmap = 4500;
constexpr int dropping_cursor = 4500;
constexpr int copying_cursor = 4501;
}  // namespace

SoilStructureInterface::SoilStructureInterface(const std::string& name, const std::string& notes)
    : Algorithm(name, notes) {}

std::string SoilStructureInterface::Kind() const { return InterfacesDLL::Instance().LoadString(kind_text); }

std::string SoilStructureInterface::Category() const { return InterfacesDLL::Instance().LoadString(category_text); }

BitmapResource SoilStructureInterface::KindImage(bool large) const {
  return BitmapResource(kind_bitmap, InterfacesDLL::Instance(), large);
}

BitmapResource SoilStructureInterface::CategoryImage(bool large) const {
  return BitmapResource(kind_bitmap, InterfacesDLL::Instance(), large);
}

CursorResource SoilStructureInterface::DroppingCursor() const {
  return CursorResource(dropping_cursor, InterfacesDLL::Instance());
}

CursorResource SoilStructureInterface::CopyingCursor() const {
  return CursorResource(copying_cursor, InterfacesDLL::Instance());
}

Algorithm::Stress SoilStructureInterface::HalfUpTo50kPa(const Stress& c) {
  return std::min(c.InBaseUnits() * 0.5, Stress(50.0, SIUnits::kPa).InBaseUnits());
}

}  // namespace Morrowfell
