/*
 * Packs and unpacks colours as plain integers at compile time, so the named constants cost nothing
 * at start-up and can be used in constant expressions.
 */
#pragma once
// Colours as 0xRRGGBB, with the named colours the drawing board and the item graphics use.

#include <cstdint>

namespace Morrowfell {

typedef std::uint32_t Colour;

// Each channel keeps only its low eight bits, so out-of-range values wrap instead of clamping: 256
// becomes 0 and -1 becomes 255. Cream (255, 251, 240) packs to 0xFFFBF0.
constexpr Colour RGBColour(int red, int green, int blue) {
  return (static_cast<Colour>(red & 0xFF) << 16) | (static_cast<Colour>(green & 0xFF) << 8) |
         static_cast<Colour>(blue & 0xFF);
}
// The mask drops anything above the red byte, so stray top bits do not affect the result.
constexpr int RedOf(Colour colour) { return static_cast<int>((colour >> 16) & 0xFF); }
constexpr int GreenOf(Colour colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int BlueOf(Colour colour) { return static_cast<int>(colour & 0xFF); }

namespace Colours {
inline constexpr Colour black = RGBColour(0, 0, 0);
inline constexpr Colour white = RGBColour(255, 255, 255);
inline constexpr Colour silver = RGBColour(192, 192, 192);
inline constexpr Colour gray = RGBColour(128, 128, 128);
inline constexpr Colour maroon = RGBColour(128, 0, 0);
inline constexpr Colour red = RGBColour(255, 0, 0);
// Half intensity, 0x008000; full green, 0x00FF00, is lime.
inline constexpr Colour green = RGBColour(0, 128, 0);
inline constexpr Colour lime = RGBColour(0, 255, 0);
inline constexpr Colour blue = RGBColour(0, 0, 255);
inline constexpr Colour navy = RGBColour(0, 0, 128);
inline constexpr Colour teal = RGBColour(0, 128, 128);
inline constexpr Colour olive = RGBColour(128, 128, 0);
inline constexpr Colour purple = RGBColour(128, 0, 128);
inline constexpr Colour yellow = RGBColour(255, 255, 0);
inline constexpr Colour aqua = RGBColour(0, 255, 255);
inline constexpr Colour fuchsia = RGBColour(255, 0, 255);
inline constexpr Colour cream = RGBColour(255, 251, 240);
}  // namespace Colours

}  // namespace Morrowfell
