/*
 * Holds what the ground surfaces have in common: the extent along x and y, the category texts and
 * pictures, and the one place where a range refusal is worded and thrown. Derived setters test a
 * value themselves and call Refuse only on failure.
 */
#include <grounds/Ground.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <platform/ModuleText.h>

namespace Morrowfell {

using namespace GroundsText;

namespace {

// Puts the refused value into the unit of the limit, so that the message compares like with like.
template <class Q>
Q Shown(const Q& value, const Q& unitOf) {
  return value.ConvertedTo(unitOf);
}
// For an Angle this plain function wins over the template, so the value passes unconverted.
Angle Shown(const Angle& value, const Angle&) { return value; }

}  // namespace

Ground::Ground(const std::string& name, const std::string& notes)
    : SpaceItem(name, notes), x_start_(-Infinity()), x_end_(Infinity()), y_start_(-Infinity()), y_end_(Infinity()) {}

Ground::Ground(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const std::string& notes)
    : SpaceItem(name, p1, p2, p3, notes),
      x_start_(-Infinity()),
      x_end_(Infinity()),
      y_start_(-Infinity()),
      y_end_(Infinity()) {}

template <class V>
void Ground::Refuse(const std::string& caption, const V& value, const std::pair<V, V>& limits,
                    bool lowerExclusive) const {
  // The flag changes only the wording, "> 0 m" or ">= 0 m"; it must match the one the caller gave
  // to InRange.
  const std::string text = ModulePropertyText<GroundsDLL>(lowerExclusive ? range_exclusive : range_inclusive, caption);
  throw OutOfRangeError(text, Name(), Shown(value, limits.second), limits.first, limits.second);
}

// The body of Refuse is visible only in this source file, so derived classes link against these
// two instantiations. Another value type needs a line of its own here.
template void Ground::Refuse<Ground::Length>(const std::string&, const Length&, const std::pair<Length, Length>&,
                                             bool) const;
template void Ground::Refuse<Angle>(const std::string&, const Angle&, const std::pair<Angle, Angle>&, bool) const;

Ground::Length Ground::XStart() const { return x_start_; }

Ground::Length Ground::XEnd() const { return x_end_; }

Ground::Length Ground::YStart() const { return y_start_; }

Ground::Length Ground::YEnd() const { return y_end_; }

bool Ground::IsValidExtent(const Length& start, const Length& end) const { return start < end; }

// Both ends are checked together before either is stored, so a refused pair leaves the old extent
// whole. An empty extent such as 5 m to 5 m is refused too.
void Ground::SetXExtent(const Length& start, const Length& end) {
  if (!IsValidExtent(start, end)) throw Error(Error(Load(bad_extent)).Replace("<Name/>", Name()));
  x_start_ = start.InBaseUnits();
  x_end_ = end.InBaseUnits();
}

void Ground::SetYExtent(const Length& start, const Length& end) {
  if (!IsValidExtent(start, end)) throw Error(Error(Load(bad_extent)).Replace("<Name/>", Name()));
  y_start_ = start.InBaseUnits();
  y_end_ = end.InBaseUnits();
}

std::string Ground::Category() const { return Load(geometrical_objects); }

BitmapResource Ground::CategoryImage(bool large) const {
  return BitmapResource(grounds_bitmap, GroundsDLL::Instance(), large);
}

CursorResource Ground::DroppingCursor() const { return CursorResource(dropping_cursor, GroundsDLL::Instance()); }

CursorResource Ground::CopyingCursor() const { return CursorResource(copying_cursor, GroundsDLL::Instance()); }

bool Ground::IsValid() const { return IsValidPosition(); }

}  // namespace Morrowfell
