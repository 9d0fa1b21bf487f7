#pragma once

#include <algorithms/Algorithm.h>

#include <string>

namespace Morrowfell {

// The friction and adhesion between a structure and the soil, after a published document or user-defined.
class SoilStructureInterface : public Algorithm {
 public:
  // The interface friction angle δ for the soil's angle of shearing resistance φ'.
  virtual Angle InterfaceFriction(const Angle& phi) const = 0;
  // The drained adhesion for the soil's cohesion c'.
  virtual Stress InterfaceAdhesion(const Stress& c) const = 0;
  // The undrained adhesion for the soil's undrained strength cu.
  virtual Stress InterfaceUndrainedAdhesion(const Stress& cu) const = 0;

  std::string Kind() const override;
  std::string Category() const override;
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

 protected:
  SoilStructureInterface(const std::string& name, const std::string& notes);

  // ½·c, not more than 50 kPa: the wall adhesion of several documents.
  static Stress HalfUpTo50kPa(const Stress& c);
};

}  // namespace Morrowfell
