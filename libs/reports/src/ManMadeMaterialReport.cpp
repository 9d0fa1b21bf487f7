#include <reports/ManMadeMaterialReport.h>

#include <materials/Concrete.h>
#include <materials/GradeConcrete.h>
#include <materials/CustomConcrete.h>
#include <materials/ManMadeMaterial.h>
#include <materials/Steel.h>
#include <morrowfell/Units.h>

namespace Morrowfell {

int ManMadeMaterialReport::Visit(const GradeConcrete& material) {
  RecordConcrete(material);
  RecordGuarded(material, "grade", [&] { return material.Grade(); });
  RecordGuarded(material, "library_file", [&] { return material.LibraryFile().string(); });
  return 1;
}

int ManMadeMaterialReport::Visit(const CustomConcrete& material) {
  RecordConcrete(material);
  return 1;
}

int ManMadeMaterialReport::Visit(const GradeSteel& material) {
  RecordSteel(material);
  RecordGuarded(material, "grade", [&] { return material.Grade(); });
  RecordGuarded(material, "library_file", [&] { return material.LibraryFile().string(); });
  return 1;
}

int ManMadeMaterialReport::Visit(const CustomSteel& material) {
  RecordSteel(material);
  return 1;
}

void ManMadeMaterialReport::RecordMaterial(const ManMadeMaterial& material) {
  BeginItem(material);
  RecordGuarded(material, "mass_density", [&] { return Text(material.MassDensity(), SIUnits::kg_per_m3); });
  RecordGuarded(material, "weight_density", [&] { return Text(material.WeightDensity(), SIUnits::kN_per_m3); });
  RecordGuarded(material, "youngs_modulus", [&] { return Text(material.YoungsModulus(), SIUnits::GPa); });
  RecordGuarded(material, "poissons_ratio", [&] { return Text(material.PoissonsRatio(), FundamentalUnits::unity); });
}

void ManMadeMaterialReport::RecordConcrete(const Concrete& concrete) {
  RecordMaterial(concrete);
  RecordGuarded(concrete, "cube_strength", [&] { return Text(concrete.CubeStrength(), SIUnits::MPa); });
  RecordGuarded(concrete, "cylinder_strength", [&] { return Text(concrete.CylinderStrength(), SIUnits::MPa); });
}

void ManMadeMaterialReport::RecordSteel(const Steel& steel) {
  RecordMaterial(steel);
  RecordGuarded(steel, "yield_strength", [&] { return Text(steel.YieldStrength(), SIUnits::MPa); });
}

}  // namespace Morrowfell
