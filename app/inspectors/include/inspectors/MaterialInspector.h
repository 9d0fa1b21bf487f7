#pragma once
// The inspectors of man-made materials: a custom material with its densities, stiffness and strength,
// and the two concretes, a grade read from a library file (strengths shown only) and a custom one
// whose cube and cylinder strengths a person enters.

#include <inspector/ItemInspector.h>

#include <morrowfell/Visitor.h>

#include <filesystem>
#include <string>

namespace Morrowfell {

class ManMadeMaterial;
class CustomMaterial;
class GradeConcrete;
class CustomConcrete;

class MaterialInspector : public ItemInspector, public Visitor<CustomMaterial, int> {
 public:
  MaterialInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~MaterialInspector() override;

  int Visit(CustomMaterial& material) override;

  // The common rows and the densities and stiffness every man-made material has; returns 1.
  int InspectManMadeMaterial(ManMadeMaterial& material);

  CategoryRow* DensityCategory() const { return density_; }
  CategoryRow* StrengthCategory() const { return strength_; }
  CategoryRow* StiffnessCategory() const { return stiffness_; }

 private:
  CategoryRow* density_ = nullptr;
  CategoryRow* strength_ = nullptr;
  CategoryRow* stiffness_ = nullptr;
};

class ConcreteInspector : public MaterialInspector,
                          public Visitor<GradeConcrete, int>,
                          public Visitor<CustomConcrete, int> {
 public:
  ConcreteInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~ConcreteInspector() override;

  using MaterialInspector::Visit;
  int Visit(GradeConcrete& concrete) override;
  int Visit(CustomConcrete& concrete) override;
};

// The library file a grade was read from as the project file gives it, as the row shows it when it
// is no link.
std::string GradeConcreteFileText(const GradeConcrete* concrete);

// The folder of the grade files the program ships (its materials folder), set at start: a grade's
// library file in it, or in a folder below it, may be opened from the grid.
void SetGradeFileFolder(const std::filesystem::path& folder);

// The real path of the grade's library file when the grid may hand it to the desktop: an existing
// regular ".xml" file in the grade-file folder (or below it) or beside the project (the project's
// path; empty for none), a relative name taken in each of those folders. Empty otherwise: the text
// comes from the project file and may name anything.
std::filesystem::path OpenableGradeFile(const GradeConcrete& concrete, const std::filesystem::path& project);

}  // namespace Morrowfell
