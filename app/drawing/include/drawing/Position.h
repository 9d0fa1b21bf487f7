#pragma once
// A place in space: x, y and depth. LengthPosition is the payload of the drawing-position signal.

#include <morrowfell/Quantity.h>

namespace Morrowfell {

template <class T>
class Position {
 public:
  Position() : x_(), y_(), depth_() {}
  Position(const T& x, const T& y, const T& depth) : x_(x), y_(y), depth_(depth) {}
  T GetX() const { return x_; }
  T GetY() const { return y_; }
  T GetDepth() const { return depth_; }

 private:
  T x_;
  T y_;
  T depth_;
};

class LengthPosition : public Position<Quantity<0, 1, 0>> {
 public:
  using Position::Position;
};

}  // namespace Morrowfell
