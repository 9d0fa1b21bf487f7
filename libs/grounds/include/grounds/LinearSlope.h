/*
 * A usable slope that adds no data of its own: height, face angle and crest slope are held by
 * Slope, and just the type name and picture differ.
 */
#pragma once

#include <grounds/Slope.h>

#include <string>

namespace Morrowfell {

// A slope with one face.
class LinearSlope : public ItemOf<LinearSlope, Slope, Slope, Ground, SpaceItem> {
 public:
  explicit LinearSlope(const std::string& name, const std::string& notes = "");
  LinearSlope(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

}  // namespace Morrowfell
