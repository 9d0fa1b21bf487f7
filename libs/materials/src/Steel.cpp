#include <materials/Steel.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace MaterialsText;

// ---- Steel: S355 to begin with.

Steel::Steel(const std::string& name, const std::string& notes)
    : ManMadeMaterial(name, notes, Density(7850.0), Stress(210.0, SIUnits::GPa), Scalar(0.3)),
      fy_(Stress(355.0, SIUnits::MPa).InBaseUnits()) {}

Steel::Limits<Steel::Stress> Steel::YieldStrengthLimits() {
  return {Stress(0.0, SIUnits::MPa), Stress(1000.0, SIUnits::MPa)};
}

Steel::Stress Steel::YieldStrength() const { return fy_; }

bool Steel::IsValidYieldStrength(const Stress& fy) const { return InRange(fy, YieldStrengthLimits(), true); }

void Steel::SetYieldStrength(const Stress& fy) {
  if (!IsValidYieldStrength(fy)) RefuseStress(Load(yield_strength), fy, YieldStrengthLimits(), true);
  fy_ = fy.InBaseUnits();
}

std::string Steel::Kind() const { return Load(steels); }

BitmapResource Steel::KindImage(bool large) const {
  return BitmapResource(steels_bitmap, MaterialsDLL::Instance(), large);
}

// ---- GradeSteel

GradeSteel::GradeSteel(const std::string& name, const std::filesystem::path& file) : ItemOf(name, ""), file_(file) {}

std::string GradeSteel::Grade() const { return grade_; }

std::filesystem::path GradeSteel::LibraryFile() const { return file_; }

void GradeSteel::SetGradeValues(const std::string& grade, const Stress& fy) {
  if (grade.empty()) {
    Error error(Load(empty_grade));
    error.Replace("<Name/>", Name());
    throw error;
  }
  SetYieldStrength(fy);
  grade_ = grade;
}

std::string GradeSteel::Type() const { return Load(grade_steel); }

BitmapResource GradeSteel::TypeImage(bool large) const {
  return BitmapResource(grade_steel_bitmap, MaterialsDLL::Instance(), large);
}

// ---- CustomSteel

CustomSteel::CustomSteel(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string CustomSteel::Type() const { return Load(custom_steel); }

BitmapResource CustomSteel::TypeImage(bool large) const {
  return BitmapResource(custom_steel_bitmap, MaterialsDLL::Instance(), large);
}

}  // namespace Morrowfell
