#pragma once

#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>

#include <memory>
#include <string>

namespace Morrowfell::Corvale {

class Horizon;

// The slice of ground between two consecutive horizons. It carries the total vertical stress and the
// pore pressure from the top horizon down to the bottom one.
class Stratum : public ItemOf<Stratum, UnnamedCopies<true>> {
 public:
  using Length = Quantity<0, 1, 0>;
  using Stress = Quantity<1, -1, -2>;

  Stratum(std::shared_ptr<Horizon> top, std::shared_ptr<Horizon> bottom);

  // "Stratum".
  std::string DefaultName() const override;
  std::string Kind() const override;
  std::string Category() const override;
  std::string Type() const override;
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  BitmapResource TypeImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  std::shared_ptr<Horizon> Top() const { return top_; }
  std::shared_ptr<Horizon> Bottom() const { return bottom_; }

  // The bottom horizon's depth less the top's; std::invalid_argument when either is missing.
  Length Thickness() const;
  // Sets the total stress on both horizons, adding the weight of the slice (its soil, or standing
  // water above the ground); the stress at the bottom. std::invalid_argument without a top horizon.
  Stress SetOverburden(const Stress& stressAtTop);
  // Sets the pore pressure on both horizons from the top horizon's water table; the pressure at the
  // bottom (the argument unchanged when the top horizon has no water table). The total stresses must
  // be in place first. std::invalid_argument without a top horizon, or without a bottom one when
  // there is water.
  Stress SetPorePressure(const Stress& pressureAtTop);
  // Clears the bearing pressure of both horizons.
  void RemoveBearingPressure();

 private:
  std::shared_ptr<Horizon> top_;
  std::shared_ptr<Horizon> bottom_;
};

}  // namespace Morrowfell::Corvale
