#pragma once

#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>
#include <platform/Range.h>

#include <string>
#include <utility>

namespace Morrowfell {

// A cross-section: area, perimeter, elastic section modulus and second moment of area.
class Section : public Item {
 public:
  using Length = Quantity<0, 1, 0>;
  using AreaQuantity = Quantity<0, 2, 0>;
  using Volume = Quantity<0, 3, 0>;
  using SecondMoment = Quantity<0, 4, 0>;
  template <class Q>
  using Limits = std::pair<Q, Q>;

  // A refused section value: "<Property/> of '<Name/>' must be > <Minimum/> and <= <Maximum/>...".
  class OutOfRangeError : public Morrowfell::OutOfRangeError {
   public:
    template <class Q>
    OutOfRangeError(const std::string& property, const std::string& name, const Q& value, const Q& minimum,
                    const Q& maximum)
        : Morrowfell::OutOfRangeError(TextFor(property), name, value, minimum, maximum) {}

   private:
    static std::string TextFor(const std::string& property);
  };

  virtual AreaQuantity Area() const = 0;
  virtual Length Circumference() const = 0;
  virtual Volume SectionModulus() const = 0;
  virtual SecondMoment MomentOfInertia() const = 0;

  std::string Category() const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  // The ranges of every section value; the lower ends are excluded.
  static Limits<Length> LengthLimits();  // breadth, depth, diameter
  static Limits<AreaQuantity> AreaLimits();
  static Limits<Length> CircumferenceLimits();
  static Limits<Volume> SectionModulusLimits();
  static Limits<SecondMoment> MomentOfInertiaLimits();

 protected:
  Section(const std::string& name, const std::string& notes);

  // Refuses a value outside its range with the caption of the property (a text of this library).
  template <class Q>
  void Check(const Q& value, const Limits<Q>& limits, int caption) const {
    if (!InRange(value, limits, true)) {
      throw OutOfRangeError(Caption(caption), Name(), value, limits.first, limits.second);
    }
  }

  static std::string Caption(int text);
};

}  // namespace Morrowfell
