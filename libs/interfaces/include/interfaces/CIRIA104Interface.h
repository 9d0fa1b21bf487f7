#pragma once

#include <interfaces/SoilStructureInterface.h>

#include <string>

namespace Morrowfell {

// After CIRIA Report 104: δ = ⅔φ'; drained adhesion ½c'; undrained adhesion ½cu.
class CIRIA104Interface : public SoilStructureInterface {
 public:
  CIRIA104Interface(const std::string& name, const std::string& notes);
  CIRIA104Interface(const CIRIA104Interface& other);
  CIRIA104Interface& operator=(const CIRIA104Interface& other);
  ~CIRIA104Interface() override;
  void Swap(CIRIA104Interface& other);

  CIRIA104Interface* Clone() const override;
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
