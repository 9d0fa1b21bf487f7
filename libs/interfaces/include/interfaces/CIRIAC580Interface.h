#pragma once

#include <interfaces/SoilStructureInterface.h>

#include <string>

namespace Morrowfell {

// After CIRIA C580: δ = ⅔φ'; no drained adhesion; undrained adhesion ½cu.
class CIRIAC580Interface
    : public ItemOf<CIRIAC580Interface, SoilStructureInterface, SoilStructureInterface, Algorithm> {
 public:
  CIRIAC580Interface(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Angle InterfaceFriction(const Angle& phi) const override;
  Stress InterfaceAdhesion(const Stress& c) const override;
  Stress InterfaceUndrainedAdhesion(const Stress& cu) const override;
};

}  // namespace Morrowfell
