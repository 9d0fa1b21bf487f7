#pragma once
// A point of two values (horizontal, vertical) of a view.

#include <morrowfell/Quantity.h>

namespace Morrowfell {

template <class T>
class Point {
 public:
  Point() : x_(), y_() {}
  Point(const T& x, const T& y) : x_(x), y_(y) {}
  T GetX() const { return x_; }
  T GetY() const { return y_; }
  friend bool operator==(const Point& a, const Point& b) { return a.x_ == b.x_ && a.y_ == b.y_; }

 private:
  T x_;
  T y_;
};

typedef Point<Quantity<0, 1, 0>> LengthPoint;

}  // namespace Morrowfell
