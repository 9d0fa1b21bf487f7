#pragma once
// A rectangle of four values in the order left, top, right, bottom. In a cross-section the top is the
// smaller depth, which lies higher on the screen.

#include <morrowfell/Quantity.h>

#include <algorithm>

namespace Morrowfell {

template <class T>
class Rect {
 public:
  Rect() : left_(), top_(), right_(), bottom_() {}
  Rect(const T& left, const T& top, const T& right, const T& bottom)
      : left_(left), top_(top), right_(right), bottom_(bottom) {}

  T Left() const { return left_; }
  T Top() const { return top_; }
  T Right() const { return right_; }
  T Bottom() const { return bottom_; }

  // Left and top the smaller, right and bottom the larger of each pair.
  Rect Normalized() const {
    return Rect(std::min(left_, right_), std::min(top_, bottom_), std::max(left_, right_), std::max(top_, bottom_));
  }

  // The common part of a and b when they overlap with some area (strict comparisons), else the
  // all-zero rectangle: rectangles that only touch along an edge have none.
  static Rect Intersection(const Rect& a, const Rect& b) {
    if (b.right_ > a.left_ && b.left_ < a.right_ && b.bottom_ > a.top_ && b.top_ < a.bottom_)
      return Rect(std::max(a.left_, b.left_), std::max(a.top_, b.top_), std::min(a.right_, b.right_),
                  std::min(a.bottom_, b.bottom_));
    return Rect();
  }

  // Inside or on the edge (a normalised rectangle).
  bool Contains(const T& horizontal, const T& vertical) const {
    return left_ <= horizontal && horizontal <= right_ && top_ <= vertical && vertical <= bottom_;
  }

  friend bool operator==(const Rect& a, const Rect& b) {
    return a.left_ == b.left_ && a.top_ == b.top_ && a.right_ == b.right_ && a.bottom_ == b.bottom_;
  }
  friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

 private:
  T left_;
  T top_;
  T right_;
  T bottom_;
};

typedef Rect<Quantity<0, 1, 0>> LengthRect;

}  // namespace Morrowfell
