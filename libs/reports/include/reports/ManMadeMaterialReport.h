#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class ManMadeMaterial;
class Concrete;
class Steel;
class GradeConcrete;
class CustomConcrete;
class GradeSteel;
class CustomSteel;

// Concretes and steels: density, stiffness and strength; a grade also its name and library file.
class ManMadeMaterialReport : public virtual Report,
                              public Visitor<const GradeConcrete, int>,
                              public Visitor<const CustomConcrete, int>,
                              public Visitor<const GradeSteel, int>,
                              public Visitor<const CustomSteel, int> {
 public:
  using Report::Visit;
  int Visit(const GradeConcrete& material) override;
  int Visit(const CustomConcrete& material) override;
  int Visit(const GradeSteel& material) override;
  int Visit(const CustomSteel& material) override;

 private:
  void RecordMaterial(const ManMadeMaterial& material);
  void RecordConcrete(const Concrete& concrete);
  void RecordSteel(const Steel& steel);
};

}  // namespace Morrowfell
