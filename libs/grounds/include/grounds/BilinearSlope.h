#pragma once

#include <grounds/Slope.h>

#include <string>

namespace Morrowfell {

// A slope whose face has two parts: the lower part, up to Height() - UpperHeight(), at the main
// slope, then the upper part at the upper slope. An upper height above the height makes the whole
// face the upper part; the two are not tested against each other, so readers may set them in any
// order. The upper part starts 1.5 m high at 1 in 3.
class BilinearSlope : public ItemOf<BilinearSlope, Slope, Slope, Ground, SpaceItem> {
 public:
  explicit BilinearSlope(const std::string& name, const std::string& notes = "");
  BilinearSlope(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                const std::string& notes);

  Length UpperHeight() const;
  void SetUpperHeight(const Length& h);
  bool IsValidUpperHeight(const Length& h) const;
  static std::pair<Length, Length> UpperHeightLimits();  // [0, 100] m

  Angle UpperSlope() const;
  void SetUpperSlope(const Angle& beta);
  bool IsValidUpperSlope(const Angle& beta) const;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  Length upper_height_;
  Angle upper_;
};

}  // namespace Morrowfell
