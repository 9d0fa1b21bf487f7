#pragma once

#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <platform/Error.h>

#include <string>
#include <utility>

namespace Morrowfell {

// The base of every positioned item. The position is held as (depth, x, y); depth grows downwards,
// a negative depth lies above the datum, and the level below a datum is datum - depth.
class SpaceItem : public Item {
 public:
  using Length = Quantity<0, 1, 0>;
  using Limits = std::pair<Length, Length>;

  // A refused x, y or depth; its text names the limits and the value entered.
  class PositionOutOfRangeError : public OutOfRangeError {
   public:
    PositionOutOfRangeError(const std::string& text, const std::string& name, const Length& value,
                            const Length& minimum, const Length& maximum);
  };

  SpaceItem(const std::string& name, const std::string& notes);
  // The lengths are stored as given; IsValid of the concrete class reports bad values.
  SpaceItem(const std::string& name, const Length& depth, const Length& x, const Length& y, const std::string& notes);

  // A visitor of SpaceItem, else the catch-all; concrete classes try their own class first.
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  Length GetX() const;
  Length GetY() const;
  Length GetDepth() const;
  Length Depth() const;

  void SetX(const Length& x);
  void SetY(const Length& y);
  void SetDepth(const Length& depth);
  // Places the item at the given level below (or above) the datum: depth = datum - level.
  void SetLevel(const Length& level, const Length& datum);
  // Both coordinates are tested before either is stored.
  void MoveTo(const Length& x, const Length& y);

  // Inside the limits, both ends included.
  virtual bool IsValidDepth(const Length& depth) const;
  virtual bool IsValidX(const Length& x) const;
  virtual bool IsValidY(const Length& y) const;
  // x, y and depth all inside their limits: the IsValid of positioned families.
  bool IsValidPosition() const;

  virtual Limits DepthLimits() const;
  virtual Limits XLimits() const;
  virtual Limits YLimits() const;

  // A finite stand-in for an unbounded extent, so that drawing arithmetic cannot overflow.
  static Length Infinity();
  // When set, some drawings show only one side of x = 0; one flag for the whole program.
  static bool half_space;

 private:
  Length depth_;
  Length x_;
  Length y_;
};

}  // namespace Morrowfell
