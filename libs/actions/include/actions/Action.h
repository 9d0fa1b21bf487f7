#pragma once

#include <actions/Variability.h>

#include <engineering/SpaceItem.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>

#include <string>

namespace Morrowfell {

// Anything with force and moment components at a point. Axes: x and y horizontal, z along depth,
// so a positive F_z acts downwards.
class Action : public SpaceItem {
 public:
  using Force = Quantity<1, 1, -2>;
  using Moment = Quantity<1, 2, -2>;

  // A refused value of an action or surcharge row: "<Property/> of '<Name/>' must be ...".
  class OutOfRangeError : public Morrowfell::OutOfRangeError {
   public:
    template <class V>
    OutOfRangeError(const std::string& text, const std::string& property, const std::string& name, const V& value,
                    const V& minimum, const V& maximum)
        : Morrowfell::OutOfRangeError(WithProperty(text, property), name, value, minimum, maximum) {}

   private:
    static std::string WithProperty(const std::string& text, const std::string& property);
  };

  Action(const std::string& name, const std::string& notes);
  // p1, p2, p3 go to SpaceItem unchanged (depth, x, y).
  Action(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const std::string& notes);

  virtual Force F_x() const = 0;
  virtual Force F_y() const = 0;
  virtual Force F_z() const = 0;
  virtual Moment M_x() const = 0;
  virtual Moment M_y() const = 0;
  virtual Moment M_z() const = 0;

  // Magnitudes of the resultant force and moment.
  Force F() const;
  Moment M() const;

  // The representative vertical action: the characteristic F_z (no combination factors).
  virtual Force RepresentativeVerticalForce() const;
  // The part of the vertical action whose variability is v; 0 here.
  virtual Force VerticalForce(const Variability& v) const;

  std::string Category() const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

 protected:
  // Text 6080 filled for property caption (actions text) with the values written in kN or kNm.
  [[noreturn]] void ThrowForceOutOfRange(int propertyText, const Force& value, const Force& limit) const;
  [[noreturn]] void ThrowMomentOutOfRange(int propertyText, const Moment& value, const Moment& limit) const;
};

}  // namespace Morrowfell
