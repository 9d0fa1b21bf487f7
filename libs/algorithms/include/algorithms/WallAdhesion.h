#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <string>
#include <vector>

namespace Morrowfell {

// The adhesion cw between a wall or shaft and the soil.
// Options: 0 user-defined; 1 cw = c; 2 cw = ½c, at most 50 kPa (BS 8002); 3 cw = α·c with α after API RP 2A.
class WallAdhesion : public ItemOf<WallAdhesion, OptionAlgorithm, OptionAlgorithm, Algorithm> {
 public:
  WallAdhesion(const std::string& name, const std::string& notes);
  WallAdhesion(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;
  std::vector<std::string> OptionNames() const override;

  // cw for the soil's cohesion or undrained strength c and the vertical effective stress σ'v.
  Stress operator()(const Stress& c, const Stress& sigmaV) const;

  Stress CustomAdhesion() const;
  // 0 <= cw <= 500 kPa; switches to the user-defined option.
  void SetCustomAdhesion(const Stress& adhesion);
  bool IsValidCustomAdhesion(const Stress& adhesion) const;

 private:
  Stress custom_adhesion_;
};

}  // namespace Morrowfell
