#pragma once

#include <morrowfell/Angle.h>
#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>
#include <platform/Resource.h>

#include <memory>
#include <string>
#include <utility>

namespace Morrowfell {

class ActiveCoefficients;
class PassiveCoefficients;
class AtRestCoefficients;
class SkinFrictionLimit;
class BearingPressureLimit;

// One stratum of a borehole. Not positioned: a borehole places its layers one below the other.
// The references to calculation items are shared with the project; a reference to an item that the
// project destroys is dropped.
class Layer : public Item {
 public:
  using Length = Quantity<0, 1, 0>;
  using WeightDensity = Quantity<1, -2, -2>;
  using Stress = Quantity<1, -1, -2>;

  // A refused value; the text names the property, the layer, the limits and the value entered.
  class OutOfRangeError : public Morrowfell::OutOfRangeError {
   public:
    template <class V>
    OutOfRangeError(const std::string& text, const std::string& name, const V& value, const V& minimum,
                    const V& maximum)
        : Morrowfell::OutOfRangeError(text, name, value, minimum, maximum) {}
  };

  std::string Kind() const override;
  std::string Category() const override;
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  // Thickness: 0 < t <= 500 m.
  Length Thickness() const;
  void SetThickness(const Length& thickness);
  bool IsValidThickness(const Length& thickness) const;
  static std::pair<Length, Length> ThicknessLimits();

  // Dip: 0° <= dip <= 89°.
  Angle Dip() const;
  void SetDip(const Angle& dip);
  bool IsValidDip(const Angle& dip) const;
  static std::pair<Angle, Angle> DipLimits();

  virtual WeightDensity UnitWeight() const = 0;

  // References; an empty pointer clears; a name getter gives "" when the reference is unset.
  std::shared_ptr<ActiveCoefficients> GetActiveCoefficients() const;
  void SetActiveCoefficients(std::shared_ptr<ActiveCoefficients> coefficients);
  std::string ActiveCoefficientsName() const;

  std::shared_ptr<PassiveCoefficients> GetPassiveCoefficients() const;
  void SetPassiveCoefficients(std::shared_ptr<PassiveCoefficients> coefficients);
  std::string PassiveCoefficientsName() const;

  std::shared_ptr<AtRestCoefficients> GetAtRestCoefficients() const;
  void SetAtRestCoefficients(std::shared_ptr<AtRestCoefficients> coefficients);
  std::string AtRestCoefficientsName() const;

  std::shared_ptr<SkinFrictionLimit> GetSkinFrictionLimit() const;
  void SetSkinFrictionLimit(std::shared_ptr<SkinFrictionLimit> limit);
  std::string SkinFrictionLimitName() const;

  std::shared_ptr<BearingPressureLimit> GetBearingPressureLimit() const;
  void SetBearingPressureLimit(std::shared_ptr<BearingPressureLimit> limit);
  std::string BearingPressureLimitName() const;

  // The fill of the layer's band in the borehole drawing.
  virtual BitmapResource PatternBitmap() const = 0;

  // A removed algorithm is no longer referenced.
  void DropReferencesTo(const Item& gone) override;

 protected:
  // 1 m thick, no dip, no references.
  Layer(const std::string& name, const std::string& notes);

 private:
  Length thickness_;
  Angle dip_;
  std::shared_ptr<ActiveCoefficients> active_;
  std::shared_ptr<PassiveCoefficients> passive_;
  std::shared_ptr<AtRestCoefficients> at_rest_;
  std::shared_ptr<SkinFrictionLimit> skin_friction_limit_;
  std::shared_ptr<BearingPressureLimit> bearing_pressure_limit_;
};

}  // namespace Morrowfell
