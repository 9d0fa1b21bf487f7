#pragma once

#include <interfaces/SoilStructureInterface.h>

#include <string>

namespace Morrowfell {

// After EN 1997-1 9.5.1(6): δ = ⅔φ' for precast concrete or steel; no adhesion.
class Eurocode7Interface
    : public ItemOf<Eurocode7Interface, SoilStructureInterface, SoilStructureInterface, Algorithm> {
 public:
  Eurocode7Interface(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Angle InterfaceFriction(const Angle& phi) const override;
  Stress InterfaceAdhesion(const Stress& c) const override;
  Stress InterfaceUndrainedAdhesion(const Stress& cu) const override;
};

}  // namespace Morrowfell
