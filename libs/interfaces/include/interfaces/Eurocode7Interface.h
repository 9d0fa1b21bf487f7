#pragma once

#include <interfaces/SoilStructureInterface.h>

#include <string>

namespace Morrowfell {

// After EN 1997-1 9.5.1(6): δ = ⅔φ' for precast concrete or steel; no adhesion.
class Eurocode7Interface : public SoilStructureInterface {
 public:
  Eurocode7Interface(const std::string& name, const std::string& notes);
  Eurocode7Interface(const Eurocode7Interface& other);
  Eurocode7Interface& operator=(const Eurocode7Interface& other);
  ~Eurocode7Interface() override;
  void Swap(Eurocode7Interface& other);

  Eurocode7Interface* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Angle InterfaceFriction(const Angle& phi) const override;
  Stress InterfaceAdhesion(const Stress& c) const override;
  Stress InterfaceUndrainedAdhesion(const Stress& cu) const override;
};

}  // namespace Morrowfell
