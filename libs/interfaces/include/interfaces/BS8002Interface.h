#pragma once

#include <interfaces/SoilStructureInterface.h>

#include <string>

namespace Morrowfell {

// After BS 8002:1994: tanδ = 0.75·tanφ'; adhesion ½c' and ½cu, each at most 50 kPa.
class BS8002Interface : public ItemOf<BS8002Interface, SoilStructureInterface, SoilStructureInterface, Algorithm> {
 public:
  BS8002Interface(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Angle InterfaceFriction(const Angle& phi) const override;
  Stress InterfaceAdhesion(const Stress& c) const override;
  Stress InterfaceUndrainedAdhesion(const Stress& cu) const override;
};

}  // namespace Morrowfell
