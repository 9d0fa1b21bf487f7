/*
 * Declares a spread foundation that adds a diameter to what SpreadFoundation provides, with its
 * own range error and its own answers for base area, type, image and validity.
 */
#pragma once

#include <vizerive/SpreadFoundation.h>

namespace Morrowfell {

// A circular footing of given diameter.
class CircularFooting : public ItemOf<CircularFooting, SpreadFoundation, SpaceItem> {
 public:
  // Nested in the class, so a handler can catch a bad diameter apart from other OutOfRangeError
  // types.
  class DiameterOutOfRangeError : public OutOfRangeError {
   public:
    DiameterOutOfRangeError(const CircularFooting& footing, int textId, const Length& value, const Length& minimum,
                            const Length& maximum);
  };

  CircularFooting(const std::string& name, const std::string& notes);
  CircularFooting(const std::string& name, const Length& thickness, const Length& diameter, const Length& p1,
                  const Length& p2, const Length& p3, std::shared_ptr<Concrete> material,
                  std::shared_ptr<SoilStructureInterface> interface, const std::string& notes);

  Quantity<0, 2, 0> GrossBaseArea() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  bool IsValid() const override;

  Length Diameter() const { return diameter_; }
  Length Circumference() const;
  void SetDiameter(const Length& diameter);
  bool IsValidDiameter(const Length& diameter) const;

 private:
  // Diameter returns this by value, so callers cannot alter the footing through the result.
  Length diameter_;
};

}  // namespace Morrowfell
