#pragma once

#include <algorithms/OptionAlgorithm.h>

#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

class Soil;

// A limit on the unit skin friction or unit end bearing that a soil can mobilise. Option 1 takes the
// API RP 2A-WSD (2000) limits for cohesionless soil by the soil's kind and state.
class StressLimit : public OptionAlgorithm {
 public:
  std::vector<std::string> OptionNames() const override;

  // The limit for the soil; +infinity when no limit applies (no soil, or a soil that has no
  // tabulated limit, such as a clay or a rock).
  Stress operator()(std::shared_ptr<const Soil> soil) const;

  // Row 1-5 of the API table for the soil's kind and state; 0 when the table has none.
  static unsigned APIRow(const Soil& soil);

 protected:
  StressLimit(const std::string& name, unsigned option, const std::string& notes);

  // The user-defined limit.
  virtual Stress CustomLimit() const = 0;
  // The limit of an API row (1-5).
  virtual Stress TabulatedLimit(unsigned row) const = 0;
};

// The limiting unit skin friction on a pile shaft.
class SkinFrictionLimit : public ItemOf<SkinFrictionLimit, StressLimit, StressLimit, OptionAlgorithm, Algorithm> {
 public:
  SkinFrictionLimit(const std::string& name, const std::string& notes);
  SkinFrictionLimit(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Stress CustomSkinFriction() const;
  // 0 <= f <= 1000 kPa; switches to the user-defined option.
  void SetCustomSkinFriction(const Stress& limit);
  bool IsValidCustomSkinFriction(const Stress& limit) const;

 protected:
  Stress CustomLimit() const override;
  Stress TabulatedLimit(unsigned row) const override;

 private:
  Stress custom_;
};

// The limiting unit end bearing under a pile base.
class BearingPressureLimit : public ItemOf<BearingPressureLimit, StressLimit, StressLimit, OptionAlgorithm, Algorithm> {
 public:
  BearingPressureLimit(const std::string& name, const std::string& notes);
  BearingPressureLimit(const std::string& name, unsigned option, const std::string& notes);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  std::string Description() const override;

  Stress CustomBearingPressure() const;
  // 0 <= q <= 50 000 kPa; switches to the user-defined option.
  void SetCustomBearingPressure(const Stress& limit);
  bool IsValidCustomBearingPressure(const Stress& limit) const;

 protected:
  Stress CustomLimit() const override;
  Stress TabulatedLimit(unsigned row) const override;

 private:
  Stress custom_;
};

}  // namespace Morrowfell
