#pragma once
// The background grid of the picture: single dots one centimetre of paper apart (1 m at 1:100, 10 m at
// 1:1000, 0.2 m at 1:20), strictly inside the view.

#include <drawing/CanvasAdapter.h>

#include <cstdint>
#include <utility>

namespace Morrowfell {

class GraphicGrid {
 public:
  typedef Quantity<0, 1, 0> Length;
  enum Style : std::uint8_t { dots = 0 };

  GraphicGrid(const Length& xSpacing, const Length& ySpacing, Style style, Colour colour, bool visible);

  // The spacing given; the dots follow the scale instead.
  std::pair<Length, Length> GridSpacing() const { return spacing_; }
  Style GridStyle() const { return style_; }
  Colour GridColour() const { return colour_; }
  bool GridVisible() const { return visible_; }
  void SetGridVisible(bool visible) { visible_ = visible; }

  // The distance between dots at the adapter's scale; always positive.
  static Length DotSpacing(unsigned scale);
  void Paint(CanvasAdapter& adapter) const;

 private:
  std::pair<Length, Length> spacing_;
  Style style_;
  Colour colour_;
  bool visible_;
};

}  // namespace Morrowfell
