#pragma once

#include <vizerive/SpreadFoundation.h>

namespace Morrowfell {

// A rectangular footing of given breadth and length.
class PadFooting : public ItemOf<PadFooting, SpreadFoundation, SpaceItem> {
 public:
  // A member function is named Length, so the pad spells its length type differently.
  using Dimension = Quantity<0, 1, 0>;

  class BreadthOutOfRangeError : public OutOfRangeError {
   public:
    BreadthOutOfRangeError(const PadFooting& footing, int textId, const Dimension& value, const Dimension& minimum,
                           const Dimension& maximum);
  };

  PadFooting(const std::string& name, const std::string& notes);
  // Breadth and length are taken as given; IsValid reports values out of range.
  PadFooting(const std::string& name, const Dimension& thickness, const Dimension& breadth, const Dimension& length,
             const Dimension& p1, const Dimension& p2, const Dimension& p3, std::shared_ptr<Concrete> material,
             std::shared_ptr<SoilStructureInterface> interface, const std::string& notes);

  Quantity<0, 2, 0> GrossBaseArea() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  bool IsValid() const override;

  Dimension Breadth() const { return breadth_; }
  Dimension Length() const { return length_; }
  void SetBreadth(const Dimension& breadth);
  void SetLength(const Dimension& length);
  bool IsValidBreadth(const Dimension& breadth) const;
  bool IsValidLength(const Dimension& length) const;

 private:
  Dimension breadth_;
  Dimension length_;
};

}  // namespace Morrowfell
