/*
 * Estimates friction and adhesion between soil and structure from the soil's own strength.
 * Friction, drained adhesion and undrained adhesion are separate const overrides, each taking one
 * soil value, so each can be asked for alone.
 */
#pragma once

#include <interfaces/SoilStructureInterface.h>

#include <string>

namespace Morrowfell {

// After CIRIA Report 104: δ = ⅔φ'; drained adhesion ½c'; undrained adhesion ½cu.
class CIRIA104Interface : public ItemOf<CIRIA104Interface, SoilStructureInterface, SoilStructureInterface, Algorithm> {
 public:
  CIRIA104Interface(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Angle InterfaceFriction(const Angle& phi) const override;
  Stress InterfaceAdhesion(const Stress& c) const override;
  Stress InterfaceUndrainedAdhesion(const Stress& cu) const override;
};

}  // namespace Morrowfell
