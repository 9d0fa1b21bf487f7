#include <algorithms/StressLimit.h>

#include <algorithms/AlgorithmsDLL.h>
#include <morrowfell/Units.h>
#include <soils/CoarseSilt.h>
#include <soils/CustomGranularSoil.h>
#include <soils/Gravel.h>
#include <soils/MadeGround.h>
#include <soils/Sand.h>
#include <soils/Soil.h>

#include <algorithm>
#include <limits>

namespace Morrowfell {

namespace {
constexpr int range_text = 4050;
constexpr int user_defined_text = 4005;
constexpr int api_option_text = 4371;
constexpr int skin_friction_caption = 4061;
constexpr int bearing_pressure_caption = 4062;

// API RP 2A-WSD (2000) Table 6.4.3-1, design parameters for cohesionless siliceous soil, rows 1-5.
constexpr double api_skin_friction_kPa[] = {47.8, 67.0, 81.3, 95.7, 114.8};
constexpr double api_end_bearing_MPa[] = {1.9, 2.9, 4.8, 9.6, 12.0};

// The position of the soil's state in its list of states (very loose = 0 ... very dense = 4 for
// the granular kinds); -1 when the state is not in the list.
int StateIndex(const Soil& soil) {
  const std::vector<std::string> states = soil.AdmissibleStates();
  const auto found = std::find(states.begin(), states.end(), soil.State());
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}
}  // namespace

StressLimit::StressLimit(const std::string& name, unsigned option, const std::string& notes)
    : OptionAlgorithm(name, option, notes) {}

std::vector<std::string> StressLimit::OptionNames() const {
  const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
  return {texts.LoadString(user_defined_text), texts.LoadString(api_option_text)};
}

unsigned StressLimit::APIRow(const Soil& soil) {
  const int state = StateIndex(soil);
  if (state < 0 || state > 4) return 0;
  // Gravel is one class denser, coarse silt one class looser than sand of the same state.
  if (dynamic_cast<const Gravel*>(&soil)) {
    static constexpr unsigned rows[] = {3, 3, 4, 5, 5};
    return rows[state];
  }
  if (dynamic_cast<const CoarseSilt*>(&soil)) {
    static constexpr unsigned rows[] = {1, 1, 2, 3, 4};
    return rows[state];
  }
  if (dynamic_cast<const Sand*>(&soil) || dynamic_cast<const MadeGround*>(&soil) ||
      dynamic_cast<const CustomGranularSoil*>(&soil)) {
    return static_cast<unsigned>(state) + 1;
  }
  return 0;
}

Algorithm::Stress StressLimit::operator()(std::shared_ptr<const Soil> soil) const {
  if (Option() == 0) return CustomLimit();
  const unsigned row = soil ? APIRow(*soil) : 0;
  if (row == 0) return Stress(std::numeric_limits<double>::infinity());
  return TabulatedLimit(row);
}

// Skin friction limit

SkinFrictionLimit::SkinFrictionLimit(const std::string& name, const std::string& notes)
    : SkinFrictionLimit(name, 1, notes) {}

SkinFrictionLimit::SkinFrictionLimit(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), custom_(100.0 * SIUnits::kPa.SIValue()) {
  CheckOption();
}

std::string SkinFrictionLimit::Type() const { return AlgorithmsDLL::Instance().LoadString(4027); }

BitmapResource SkinFrictionLimit::TypeImage(bool large) const {
  return BitmapResource(4009, AlgorithmsDLL::Instance(), large);
}

std::string SkinFrictionLimit::Description() const { return AlgorithmsDLL::Instance().LoadString(4207); }

Algorithm::Stress SkinFrictionLimit::CustomSkinFriction() const { return custom_; }

bool SkinFrictionLimit::IsValidCustomSkinFriction(const Stress& limit) const {
  return limit >= Stress() && limit <= Stress(1000.0, SIUnits::kPa);
}

void SkinFrictionLimit::SetCustomSkinFriction(const Stress& limit) {
  if (!IsValidCustomSkinFriction(limit)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(skin_friction_caption),
                    limit.ConvertedTo(SIUnits::kPa), Stress(0.0, SIUnits::kPa), Stress(1000.0, SIUnits::kPa));
  }
  custom_ = limit.InBaseUnits();
  UseCustomValues();
}

Algorithm::Stress SkinFrictionLimit::CustomLimit() const { return custom_; }

Algorithm::Stress SkinFrictionLimit::TabulatedLimit(unsigned row) const {
  return Stress(api_skin_friction_kPa[row - 1] * 1e3);
}

// Bearing pressure limit

BearingPressureLimit::BearingPressureLimit(const std::string& name, const std::string& notes)
    : BearingPressureLimit(name, 1, notes) {}

BearingPressureLimit::BearingPressureLimit(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), custom_(5000.0 * SIUnits::kPa.SIValue()) {
  CheckOption();
}

std::string BearingPressureLimit::Type() const { return AlgorithmsDLL::Instance().LoadString(4028); }

BitmapResource BearingPressureLimit::TypeImage(bool large) const {
  return BitmapResource(4010, AlgorithmsDLL::Instance(), large);
}

std::string BearingPressureLimit::Description() const { return AlgorithmsDLL::Instance().LoadString(4208); }

Algorithm::Stress BearingPressureLimit::CustomBearingPressure() const { return custom_; }

bool BearingPressureLimit::IsValidCustomBearingPressure(const Stress& limit) const {
  return limit >= Stress() && limit <= Stress(50000.0, SIUnits::kPa);
}

void BearingPressureLimit::SetCustomBearingPressure(const Stress& limit) {
  if (!IsValidCustomBearingPressure(limit)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(bearing_pressure_caption),
                    limit.ConvertedTo(SIUnits::kPa), Stress(0.0, SIUnits::kPa), Stress(50000.0, SIUnits::kPa));
  }
  custom_ = limit.InBaseUnits();
  UseCustomValues();
}

Algorithm::Stress BearingPressureLimit::CustomLimit() const { return custom_; }

Algorithm::Stress BearingPressureLimit::TabulatedLimit(unsigned row) const {
  return Stress(api_end_bearing_MPa[row - 1] * 1e6);
}

}  // namespace Morrowfell
