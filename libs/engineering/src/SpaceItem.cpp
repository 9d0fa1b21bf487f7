#include <engineering/SpaceItem.h>

#include <engineering/EngineeringDLL.h>
#include <platform/Range.h>

namespace Morrowfell {

namespace {

enum Text { x_range = 2520, y_range = 2521, depth_range = 2522 };

using Length = SpaceItem::Length;

}  // namespace

bool SpaceItem::half_space = false;

SpaceItem::PositionOutOfRangeError::PositionOutOfRangeError(const std::string& text, const std::string& name,
                                                            const Length& value, const Length& minimum,
                                                            const Length& maximum)
    : OutOfRangeError(text, name, value, minimum, maximum) {}

SpaceItem::SpaceItem(const std::string& name, const std::string& notes) : Item(name, notes) {}

SpaceItem::SpaceItem(const std::string& name, const Length& depth, const Length& x, const Length& y,
                     const std::string& notes)
    : Item(name, notes), depth_(depth.InBaseUnits()), x_(x.InBaseUnits()), y_(y.InBaseUnits()) {}

Length SpaceItem::GetX() const { return x_; }
Length SpaceItem::GetY() const { return y_; }
Length SpaceItem::GetDepth() const { return depth_; }
Length SpaceItem::Depth() const { return depth_; }

void SpaceItem::SetX(const Length& x) {
  if (!IsValidX(x)) {
    const auto limits = XLimits();
    throw PositionOutOfRangeError(EngineeringDLL::Instance().LoadString(x_range), Name(), x, limits.first,
                                  limits.second);
  }
  x_ = x.InBaseUnits();
}

void SpaceItem::SetY(const Length& y) {
  if (!IsValidY(y)) {
    const auto limits = YLimits();
    throw PositionOutOfRangeError(EngineeringDLL::Instance().LoadString(y_range), Name(), y, limits.first,
                                  limits.second);
  }
  y_ = y.InBaseUnits();
}

void SpaceItem::SetDepth(const Length& depth) {
  if (!IsValidDepth(depth)) {
    const auto limits = DepthLimits();
    throw PositionOutOfRangeError(EngineeringDLL::Instance().LoadString(depth_range), Name(), depth, limits.first,
                                  limits.second);
  }
  depth_ = depth.InBaseUnits();
}

void SpaceItem::SetLevel(const Length& level, const Length& datum) { SetDepth(datum - level); }

void SpaceItem::MoveTo(const Length& x, const Length& y) {
  if (!IsValidX(x)) {
    SetX(x);  // throws the refusal of x
  }
  if (!IsValidY(y)) {
    SetY(y);  // throws the refusal of y
  }
  x_ = x.InBaseUnits();
  y_ = y.InBaseUnits();
}

bool SpaceItem::IsValidDepth(const Length& depth) const { return InRange(depth, DepthLimits()); }
bool SpaceItem::IsValidX(const Length& x) const { return InRange(x, XLimits()); }
bool SpaceItem::IsValidY(const Length& y) const { return InRange(y, YLimits()); }

bool SpaceItem::IsValidPosition() const { return IsValidX(x_) && IsValidY(y_) && IsValidDepth(depth_); }

SpaceItem::Limits SpaceItem::DepthLimits() const { return {Length(-100.0), Length(1000.0)}; }
SpaceItem::Limits SpaceItem::XLimits() const { return {Length(-1000.0), Length(1000.0)}; }
SpaceItem::Limits SpaceItem::YLimits() const { return {Length(-1000.0), Length(1000.0)}; }

Length SpaceItem::Infinity() { return Length(1.0e5); }

int SpaceItem::Accept(BaseVisitor& visitor) { return DispatchAccept<SpaceItem>(visitor, *this); }

int SpaceItem::Accept(BaseVisitor& visitor) const { return DispatchAccept<const SpaceItem>(visitor, *this); }

}  // namespace Morrowfell
