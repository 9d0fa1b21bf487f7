#pragma once

#include <engineering/Classification.h>
#include <engineering/SpaceItem.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>

#include <string>
#include <utility>

namespace Morrowfell {

// A water level: its depth is the depth of the water surface (depth grows downwards). Every water
// table has the density of its water, 1000 kg/m³ to begin with.
class WaterTable : public SpaceItem, public GeotechnicalConstituent {
 public:
  using MassDensity = Quantity<1, -3, 0>;
  using Weight = Quantity<1, -2, -2>;
  using Stress = Quantity<1, -1, -2>;
  using Scalar = Quantity<0, 0, 0>;

  // A value refused by a setter; the text names the property, the item, the limits and the value.
  class OutOfRangeError : public Morrowfell::OutOfRangeError {
   public:
    using Morrowfell::OutOfRangeError::OutOfRangeError;
  };

  MassDensity Density() const;
  void SetDensity(const MassDensity& rho);
  bool IsValidDensity(const MassDensity& rho) const;
  static std::pair<MassDensity, MassDensity> DensityLimits();  // [950, 1250] kg/m³, fresh water to brine

  // rho_w g.
  Weight UnitWeightOfWater() const;
  // The rate at which pore pressure grows with depth below the water level: hydrostatic here.
  virtual Weight HydraulicGradient() const;

  // "Geotechnical Constituents"
  std::string Category() const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  // The position inside its limits.
  bool IsValid() const override;

 protected:
  WaterTable(const std::string& name, const std::string& notes);
  // The three lengths go to SpaceItem unchanged: depth, x, y.
  WaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const std::string& notes);

  // Range refusals in the library's wording (text 8550), with the row caption given.
  template <class V>
  [[noreturn]] void Refuse(int captionText, const V& value, const std::pair<V, V>& limits) const;

 private:
  MassDensity rho_;
};

}  // namespace Morrowfell
