#pragma once

#include <engineering/Classification.h>
#include <engineering/SpaceItem.h>
#include <morrowfell/Angle.h>
#include <platform/Error.h>

#include <string>
#include <utility>

namespace Morrowfell {

// The ground surface of a construction stage. Its depth is the depth of the surface at x = 0; its
// extent along x and y is unbounded (plus or minus SpaceItem::Infinity()) unless set.
class Ground : public SpaceItem, public GeometricalObject {
 public:
  // A value refused by a setter; the text names the property, the item, the limits and the value.
  class OutOfRangeError : public Morrowfell::OutOfRangeError {
   public:
    using Morrowfell::OutOfRangeError::OutOfRangeError;
  };

  Length XStart() const;
  Length XEnd() const;
  Length YStart() const;
  Length YEnd() const;
  // For readers: the start must lie before the end.
  void SetXExtent(const Length& start, const Length& end);
  void SetYExtent(const Length& start, const Length& end);
  bool IsValidExtent(const Length& start, const Length& end) const;

  // "Geometrical Objects"
  std::string Category() const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  // The position inside its limits.
  bool IsValid() const override;

 protected:
  Ground(const std::string& name, const std::string& notes);
  // The three lengths go to SpaceItem unchanged: depth, x, y.
  Ground(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const std::string& notes);

  // Range refusals in the library's wording (texts 7050 and 7051), with the row caption given.
  template <class V>
  [[noreturn]] void Refuse(const std::string& caption, const V& value, const std::pair<V, V>& limits,
                           bool lowerExclusive) const;

 private:
  Length x_start_;
  Length x_end_;
  Length y_start_;
  Length y_end_;
};

}  // namespace Morrowfell
