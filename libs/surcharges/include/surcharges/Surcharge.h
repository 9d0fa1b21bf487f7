#pragma once

#include <actions/DirectAction.h>

#include <morrowfell/Quantity.h>

#include <string>

namespace Morrowfell {

// A load on the ground surface rather than on the foundation. As an action it has no force or
// moment on the foundation (a point surcharge excepted: its F_z is its force).
class Surcharge : public DirectAction {
 public:
  using Stress = Quantity<1, -1, -2>;
  using LineForce = Quantity<1, 0, -2>;

  // A refused value: "<Property/> of '<Name/>' must be >= ..." (or "> ..." for an open lower bound).
  class OutOfRangeError : public Morrowfell::OutOfRangeError {
   public:
    template <class V>
    OutOfRangeError(const std::string& property, const std::string& name, const V& value, const V& minimum,
                    const V& maximum, bool openBelow = false)
        : Morrowfell::OutOfRangeError(Text(property, openBelow), name, value, minimum, maximum) {}

   private:
    static std::string Text(const std::string& property, bool openBelow);
  };

  // Variability Variable, at (0, 0, 0).
  Surcharge(const std::string& name, const std::string& notes);
  Surcharge(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const Variability& v,
            const std::string& notes);

  Force F_x() const override;
  Force F_y() const override;
  Force F_z() const override;
  Moment M_x() const override;
  Moment M_y() const override;
  Moment M_z() const override;

  std::string Kind() const override;
  std::string Category() const override;
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;
};

// A pressure over the whole ground surface at the item's depth.
class UniformSurcharge : public Surcharge {
 public:
  UniformSurcharge(const std::string& name, const std::string& notes);
  UniformSurcharge(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const Variability& v,
                   const std::string& notes);

  virtual Stress Magnitude() const = 0;
};

}  // namespace Morrowfell
