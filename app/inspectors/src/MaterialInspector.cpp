/*
 * Fills a property grid with the rows of man-made materials, and decides which concrete grade
 * files may be opened from it. A visit first adds the shared rows through InspectManMadeMaterial,
 * then the rows of its own material type. Rows hold callbacks that read and write the material
 * itself, so no values are copied into the inspector. The grade file folder is state shared by the
 * whole process: it is set through SetGradeFileFolder and read when a grade concrete's rows are
 * built.
 */
#include <inspectors/MaterialInspector.h>

#include <engineering/EngineeringDLL.h>
#include <materials/CustomConcrete.h>
#include <materials/CustomMaterial.h>
#include <materials/GradeConcrete.h>
#include <materials/MaterialsDLL.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/Units.h>

#include <system_error>

namespace Morrowfell {

namespace {

std::string MaterialsText(int id) { return MaterialsDLL::Instance().LoadString(id); }
std::string EngineeringText(int id) { return EngineeringDLL::Instance().LoadString(id); }

using Stress = Quantity<1, -1, -2>;
using Density = Quantity<1, -3, 0>;
using Weight = Quantity<1, -2, -2>;
using Scalar = Quantity<0, 0, 0>;

// A function-local static is built on first use, so it can be set or read at any time during
// start-up. Until a folder is set it is empty, and GradeFileIn then finds nothing in it.
std::filesystem::path& GradeFileFolder() {
  static std::filesystem::path folder;
  return folder;
}

// The real path of the file when it is an existing grade file (a regular ".xml" file) and the folder
// allows it: the folder itself or, with deep, any folder below it. Empty otherwise.
std::filesystem::path GradeFileIn(const std::filesystem::path& file, const std::filesystem::path& folder, bool deep) {
  if (folder.empty()) return {};
  std::error_code ec;
  // Both paths are made canonical before they are compared, so "..", "." and symbolic links are
  // resolved and a link inside the folder is judged by its target. The error_code overloads turn a
  // missing path into an empty result instead of an exception.
  const auto base = std::filesystem::canonical(folder, ec);
  if (ec) return {};
  // A relative name is taken from the folder, not from the process's current directory.
  const auto real = std::filesystem::canonical(file.is_absolute() ? file : base / file, ec);
  if (ec || real.extension() != ".xml" || !std::filesystem::is_regular_file(real, ec)) return {};
  if (!deep) return real.parent_path() == base ? real : std::filesystem::path();
  // With base /lib, /lib/a/b.xml becomes a/b.xml and is accepted, while /other/b.xml becomes
  // ../other/b.xml and is refused by its first element. The result is empty when no relative path
  // exists, for instance between two drives, so that is tested before begin() is dereferenced.
  const auto relative = real.lexically_relative(base);
  return !relative.empty() && *relative.begin() != ".." ? real : std::filesystem::path();
}

}  // namespace

std::string GradeConcreteFileText(const GradeConcrete* concrete) { return concrete->LibraryFile().string(); }

void SetGradeFileFolder(const std::filesystem::path& folder) { GradeFileFolder() = folder; }

// Returns the real path of the concrete's grade file, or an empty path when it names none or the
// file lies outside the permitted places. The shared folder is tried first, at any depth; then the
// folder that holds the project file, without its subfolders.
std::filesystem::path OpenableGradeFile(const GradeConcrete& concrete, const std::filesystem::path& project) {
  const std::filesystem::path file = concrete.LibraryFile();
  if (file.empty()) return {};
  if (auto found = GradeFileIn(file, GradeFileFolder(), true); !found.empty()) return found;
  return project.empty() ? std::filesystem::path() : GradeFileIn(file, project.parent_path(), false);
}

MaterialInspector::MaterialInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : ItemInspector(grid, document) {
  // Each category is handed the one made just before it, so these three calls must keep their
  // order.
  density_ = AddCategoryRow(GeneralCategory(), MaterialsText(3031), 19);
  strength_ = AddCategoryRow(density_, MaterialsText(3035), 33);
  stiffness_ = AddCategoryRow(strength_, MaterialsText(3043), 34);
}

MaterialInspector::~MaterialInspector() = default;

// Adds the rows common to the man-made materials and passes on InspectItem's result, which the
// visits return in turn.
int MaterialInspector::InspectManMadeMaterial(ManMadeMaterial& material) {
  const int result = InspectItem(material);
  // The callbacks keep this raw pointer, so the material must outlive the rows.
  ManMadeMaterial* m = &material;
  AddQuantityRow(
      density_, MaterialsText(3033), [m] { return m->MassDensity(); },
      [m](const Density& rho) { m->SetMassDensity(rho); });
  AddQuantityRow(
      density_, MaterialsText(3034), [m] { return m->WeightDensity(); },
      [m](const Weight& gamma) { m->SetWeightDensity(gamma); });
  AddQuantityRow(
      stiffness_, EngineeringText(2634), [m] { return m->YoungsModulus(); },
      [m](const Stress& E) { m->SetYoungsModulus(E); }, SIUnits::GPa);
  AddQuantityRow(
      stiffness_, EngineeringText(2637), [m] { return m->PoissonsRatio(); },
      [m](const Scalar& nu) { m->SetPoissonsRatio(nu); });
  return result;
}

int MaterialInspector::Visit(CustomMaterial& material) {
  const int result = InspectManMadeMaterial(material);
  CustomMaterial* m = &material;
  AddQuantityRow(
      strength_, EngineeringText(2564), [m] { return m->Strength(); }, [m](const Stress& f) { m->SetStrength(f); },
      SIUnits::MPa);
  return result;
}

ConcreteInspector::ConcreteInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : MaterialInspector(grid, document) {}

ConcreteInspector::~ConcreteInspector() = default;

int ConcreteInspector::Visit(GradeConcrete& concrete) {
  const int result = InspectManMadeMaterial(concrete);
  GradeConcrete* c = &concrete;
  AddReadOnlyTextRow(GeneralCategory(), MaterialsText(3032), [c] { return c->Grade(); });
  // The text comes from the project file: only a grade file on this computer is handed to the desktop,
  // by its real path; anything else is shown as it stands.
  const std::string caption = MorrowfellDLL::Instance().LoadString(1689);
  if (const auto file = OpenableGradeFile(concrete, Document().Path()); !file.empty()) {
    // The link keeps a copy of the path that was checked, so what it offers does not change if the
    // concrete later names another file.
    AddLinkRow(GeneralCategory(), caption, [text = file.string()] { return text; });
  } else {
    AddReadOnlyTextRow(GeneralCategory(), caption, [c] { return GradeConcreteFileText(c); });
  }
  // A grade's strengths come from its file; one the file does not give has no row.
  const Stress zero(0.0);
  // Whether the row exists is settled once, when the rows are built; its value is read from the
  // concrete each time.
  if (concrete.CubeStrength() > zero) {
    AddReadOnlyQuantityRow(
        StrengthCategory(), MaterialsText(3038), [c] { return c->CubeStrength(); }, SIUnits::MPa);
  }
  if (concrete.CylinderStrength() > zero) {
    AddReadOnlyQuantityRow(
        StrengthCategory(), MaterialsText(3039), [c] { return c->CylinderStrength(); }, SIUnits::MPa);
  }
  return result;
}

// Unlike a grade's, these strengths are the user's own input, so both rows are editable and are
// present even at zero.
int ConcreteInspector::Visit(CustomConcrete& concrete) {
  const int result = InspectManMadeMaterial(concrete);
  CustomConcrete* c = &concrete;
  AddQuantityRow(
      StrengthCategory(), MaterialsText(3038), [c] { return c->CubeStrength(); },
      [c](const Stress& f) { c->SetCubeStrength(f); }, SIUnits::MPa);
  AddQuantityRow(
      StrengthCategory(), MaterialsText(3039), [c] { return c->CylinderStrength(); },
      [c](const Stress& f) { c->SetCylinderStrength(f); }, SIUnits::MPa);
  return result;
}

}  // namespace Morrowfell
