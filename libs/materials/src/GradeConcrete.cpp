#include <materials/GradeConcrete.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace MaterialsText;

// Until the library reader fills it: no grade, no strengths, and the usual density and stiffness of a
// normal-weight concrete.
GradeConcrete::GradeConcrete(const std::string& name, const std::filesystem::path& file)
    : ItemOf(name, "", Density(2400.0), Stress(33.0, SIUnits::GPa), Scalar(0.2)), file_(file) {}

std::string GradeConcrete::Grade() const { return grade_; }

std::filesystem::path GradeConcrete::LibraryFile() const { return file_; }

Concrete::Stress GradeConcrete::CubeStrength() const { return cube_; }

Concrete::Stress GradeConcrete::CylinderStrength() const { return cylinder_; }

// A grade's strength is either not given (zero) or a strength a custom concrete could have.
bool GradeConcrete::IsValidGradeValues(const std::string& grade, const Stress& cube, const Stress& cylinder) const {
  return !grade.empty() && InRange(cube, CubeStrengthLimits(), false) &&
         InRange(cylinder, CylinderStrengthLimits(), false);
}

void GradeConcrete::SetGradeValues(const std::string& grade, const Stress& cube, const Stress& cylinder) {
  if (grade.empty()) {
    Error error(Load(empty_grade));
    error.Replace("<Name/>", Name());
    throw error;
  }
  if (!InRange(cube, CubeStrengthLimits(), false)) RefuseStress(Load(cube_strength), cube, CubeStrengthLimits(), false);
  if (!InRange(cylinder, CylinderStrengthLimits(), false))
    RefuseStress(Load(cylinder_strength), cylinder, CylinderStrengthLimits(), false);
  grade_ = grade;
  cube_ = cube.InBaseUnits();
  cylinder_ = cylinder.InBaseUnits();
}

std::string GradeConcrete::Type() const { return Load(grade_concrete); }

BitmapResource GradeConcrete::TypeImage(bool large) const {
  return BitmapResource(grade_concrete_bitmap, MaterialsDLL::Instance(), large);
}

}  // namespace Morrowfell
