#include <surcharges/Surcharge.h>

#include <surcharges/SurchargesDLL.h>
#include <platform/ModuleText.h>

namespace Morrowfell {

namespace {
constexpr int kind_text = 6500;
constexpr int category_text = 6514;
constexpr int family_bitmap = 6500;
constexpr int dropping_cursor = 6500;
constexpr int copying_cursor = 6501;
constexpr int closed_range_text = 6550;
constexpr int open_range_text = 6551;
}  // namespace

std::string Surcharge::OutOfRangeError::Text(const std::string& property, bool openBelow) {
  return ModulePropertyText<SurchargesDLL>(openBelow ? open_range_text : closed_range_text, property);
}

Surcharge::Surcharge(const std::string& name, const std::string& notes) : DirectAction(name, notes) {}

Surcharge::Surcharge(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                     const Variability& v, const std::string& notes)
    : DirectAction(name, p1, p2, p3, v, notes) {}

// A surcharge loads the ground, not the foundation.
Action::Force Surcharge::F_x() const { return Force(); }
Action::Force Surcharge::F_y() const { return Force(); }
Action::Force Surcharge::F_z() const { return Force(); }
Action::Moment Surcharge::M_x() const { return Moment(); }
Action::Moment Surcharge::M_y() const { return Moment(); }
Action::Moment Surcharge::M_z() const { return Moment(); }

std::string Surcharge::Kind() const { return SurchargesDLL::Instance().LoadString(kind_text); }

std::string Surcharge::Category() const { return SurchargesDLL::Instance().LoadString(category_text); }

BitmapResource Surcharge::KindImage(bool large) const {
  return BitmapResource(family_bitmap, SurchargesDLL::Instance(), large);
}

BitmapResource Surcharge::CategoryImage(bool large) const {
  return BitmapResource(family_bitmap, SurchargesDLL::Instance(), large);
}

CursorResource Surcharge::DroppingCursor() const { return CursorResource(dropping_cursor, SurchargesDLL::Instance()); }

CursorResource Surcharge::CopyingCursor() const { return CursorResource(copying_cursor, SurchargesDLL::Instance()); }

UniformSurcharge::UniformSurcharge(const std::string& name, const std::string& notes) : Surcharge(name, notes) {}

UniformSurcharge::UniformSurcharge(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                                   const Variability& v, const std::string& notes)
    : Surcharge(name, p1, p2, p3, v, notes) {}

}  // namespace Morrowfell
