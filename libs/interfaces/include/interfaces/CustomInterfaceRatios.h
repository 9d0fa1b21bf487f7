#pragma once

#include <interfaces/SoilStructureInterface.h>

#include <string>

namespace Morrowfell {

// A user-defined interface given as ratios to the soil's strength, each with an upper limit:
// δ = min(r·φ', δmax), adhesion = min(r·c', limit), undrained adhesion = min(r·cu, limit).
class CustomInterfaceRatios
    : public ItemOf<CustomInterfaceRatios, SoilStructureInterface, SoilStructureInterface, Algorithm> {
 public:
  CustomInterfaceRatios(const std::string& name, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Angle InterfaceFriction(const Angle& phi) const override;
  Stress InterfaceAdhesion(const Stress& c) const override;
  Stress InterfaceUndrainedAdhesion(const Stress& cu) const override;

  // δ/φ' (on the angle, not on tanφ'); 0 <= r <= 1.
  Scalar FrictionRatio() const;
  void SetFrictionRatio(const Scalar& ratio);
  bool IsValidFrictionRatio(const Scalar& ratio) const;
  // cw/c'; 0 <= r <= 1.
  Scalar AdhesionRatio() const;
  void SetAdhesionRatio(const Scalar& ratio);
  bool IsValidAdhesionRatio(const Scalar& ratio) const;
  // cw/cu; 0 <= r <= 1.
  Scalar UndrainedAdhesionRatio() const;
  void SetUndrainedAdhesionRatio(const Scalar& ratio);
  bool IsValidUndrainedAdhesionRatio(const Scalar& ratio) const;
  // 0° <= δmax <= 45°.
  Angle FrictionLimit() const;
  void SetFrictionLimit(const Angle& limit);
  bool IsValidFrictionLimit(const Angle& limit) const;
  // 0 <= limit <= 500 kPa.
  Stress AdhesionLimit() const;
  void SetAdhesionLimit(const Stress& limit);
  bool IsValidAdhesionLimit(const Stress& limit) const;
  // 0 <= limit <= 500 kPa.
  Stress UndrainedAdhesionLimit() const;
  void SetUndrainedAdhesionLimit(const Stress& limit);
  bool IsValidUndrainedAdhesionLimit(const Stress& limit) const;

 private:
  Scalar friction_ratio_;
  Scalar adhesion_ratio_;
  Scalar undrained_adhesion_ratio_;
  Angle friction_limit_;
  Stress adhesion_limit_;
  Stress undrained_adhesion_limit_;
};

}  // namespace Morrowfell
