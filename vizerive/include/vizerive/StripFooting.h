#pragma once

#include <vizerive/SpreadFoundation.h>

namespace Morrowfell {

// A strip of given breadth, infinitely long.
class StripFooting : public ItemOf<StripFooting, SpreadFoundation, SpaceItem> {
 public:
  class BreadthOutOfRangeError : public OutOfRangeError {
   public:
    BreadthOutOfRangeError(const StripFooting& footing, int textId, const Length& value, const Length& minimum,
                           const Length& maximum);
  };

  StripFooting(const std::string& name, const std::string& notes);
  StripFooting(const std::string& name, const Length& thickness, const Length& breadth, const Length& p1,
               const Length& p2, const Length& p3, std::shared_ptr<Concrete> material,
               std::shared_ptr<SoilStructureInterface> interface, const std::string& notes);

  // Positive infinity, whatever the breadth.
  Quantity<0, 2, 0> GrossBaseArea() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  bool IsValid() const override;

  Length Breadth() const { return breadth_; }
  void SetBreadth(const Length& breadth);
  bool IsValidBreadth(const Length& breadth) const;

 private:
  Length breadth_;
};

}  // namespace Morrowfell
