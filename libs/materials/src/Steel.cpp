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

Steel::Steel(const Steel& other) : ManMadeMaterial(other), fy_(other.fy_) {}

Steel::~Steel() = default;

void Steel::Swap(Steel& other) {
  ManMadeMaterial::Swap(other);
  std::swap(fy_, other.fy_);
}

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

GradeSteel::GradeSteel(const std::string& name, const std::filesystem::path& file) : Steel(name, ""), file_(file) {}

GradeSteel::GradeSteel(const GradeSteel& other) : Steel(other), grade_(other.grade_), file_(other.file_) {}

GradeSteel& GradeSteel::operator=(const GradeSteel& other) {
  GradeSteel copy(other);
  Swap(copy);
  return *this;
}

GradeSteel::~GradeSteel() = default;

void GradeSteel::Swap(GradeSteel& other) {
  Steel::Swap(other);
  std::swap(grade_, other.grade_);
  std::swap(file_, other.file_);
}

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

Item* GradeSteel::Clone() const { return new GradeSteel(*this); }

void GradeSteel::Copy(const Item& other) { *this = dynamic_cast<const GradeSteel&>(other); }

int GradeSteel::Accept(BaseVisitor& visitor) {
  return DispatchAccept<GradeSteel, Steel, ManMadeMaterial, Material>(visitor, *this);
}

int GradeSteel::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const GradeSteel, const Steel, const ManMadeMaterial, const Material>(visitor, *this);
}

// ---- CustomSteel

CustomSteel::CustomSteel(const std::string& name, const std::string& notes) : Steel(name, notes) {}

CustomSteel::CustomSteel(const CustomSteel& other) : Steel(other) {}

CustomSteel& CustomSteel::operator=(const CustomSteel& other) {
  CustomSteel copy(other);
  Swap(copy);
  return *this;
}

CustomSteel::~CustomSteel() = default;

void CustomSteel::Swap(CustomSteel& other) { Steel::Swap(other); }

std::string CustomSteel::Type() const { return Load(custom_steel); }

BitmapResource CustomSteel::TypeImage(bool large) const {
  return BitmapResource(custom_steel_bitmap, MaterialsDLL::Instance(), large);
}

Item* CustomSteel::Clone() const { return new CustomSteel(*this); }

void CustomSteel::Copy(const Item& other) { *this = dynamic_cast<const CustomSteel&>(other); }

int CustomSteel::Accept(BaseVisitor& visitor) {
  return DispatchAccept<CustomSteel, Steel, ManMadeMaterial, Material>(visitor, *this);
}

int CustomSteel::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const CustomSteel, const Steel, const ManMadeMaterial, const Material>(visitor, *this);
}

}  // namespace Morrowfell
