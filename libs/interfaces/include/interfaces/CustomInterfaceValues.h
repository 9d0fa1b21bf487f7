#pragma once

#include <interfaces/SoilStructureInterface.h>

#include <string>

namespace Morrowfell {

// A user-defined interface given as values, whatever the soil.
class CustomInterfaceValues
    : public ItemOf<CustomInterfaceValues, SoilStructureInterface, SoilStructureInterface, Algorithm> {
 public:
  CustomInterfaceValues(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Angle InterfaceFriction(const Angle& phi) const override;
  Stress InterfaceAdhesion(const Stress& c) const override;
  Stress InterfaceUndrainedAdhesion(const Stress& cu) const override;

  // 0° <= δ <= 45°.
  Angle Friction() const;
  void SetFriction(const Angle& delta);
  bool IsValidFriction(const Angle& delta) const;
  // 0 <= cw <= 500 kPa.
  Stress Adhesion() const;
  void SetAdhesion(const Stress& adhesion);
  bool IsValidAdhesion(const Stress& adhesion) const;
  // 0 <= cw <= 500 kPa.
  Stress UndrainedAdhesion() const;
  void SetUndrainedAdhesion(const Stress& adhesion);
  bool IsValidUndrainedAdhesion(const Stress& adhesion) const;

 private:
  Angle friction_;
  Stress adhesion_;
  Stress undrained_adhesion_;
};

}  // namespace Morrowfell
