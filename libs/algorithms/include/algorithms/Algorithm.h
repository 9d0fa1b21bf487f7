#pragma once

#include <morrowfell/Angle.h>
#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>

#include <string>

namespace Morrowfell {

// The base of every calculation option, bearing-capacity factor set, limiting coefficient and
// soil-structure interface.
class Algorithm : public Item {
 public:
  using Scalar = Quantity<0, 0, 0>;
  using Length = Quantity<0, 1, 0>;
  using Stress = Quantity<1, -1, -2>;
  using WeightDensity = Quantity<1, -2, -2>;

  // A value refused by a setter; the text names the property, the item, the limits and the value.
  class OutOfRangeError : public Morrowfell::OutOfRangeError {
   public:
    using Morrowfell::OutOfRangeError::OutOfRangeError;
  };

  // An input outside the range for which a method is defined.
  class DomainError : public Error {
   public:
    explicit DomainError(const std::string& text) : Error(text) {}
  };

  // A few lines on the method family, for the inspector's description row.
  virtual std::string Description() const = 0;

  std::string Kind() const override;
  std::string Category() const override;
  BitmapResource KindImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

 protected:
  Algorithm(const std::string& name, const std::string& notes);

  // Fills a range template of any of our libraries ("<Property/> of '<Name/>' must be ...") and throws.
  // Stresses are best passed in kPa and weights in kN/m³ (ConvertedTo) so the text reads naturally.
  template <class V>
  [[noreturn]] void ThrowOutOfRange(const std::string& text, const std::string& property, const V& value,
                                    const V& minimum, const V& maximum) const {
    throw OutOfRangeError(WithProperty(text, property), Name(), value, minimum, maximum);
  }

  // Fills a domain template ("... of '<Name/>' ... <Value/>") and throws a DomainError.
  template <class V>
  [[noreturn]] void ThrowDomainError(const std::string& text, const V& value) const {
    DomainError error(text);
    error.Replace("<Value/>", value);
    error.Replace("<Name/>", Name());
    throw error;
  }

  // The range template with every <Property/> replaced by the row caption.
  static std::string WithProperty(const std::string& text, const std::string& property);
};

}  // namespace Morrowfell
