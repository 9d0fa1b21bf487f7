#include <algorithms/Scour.h>

#include <algorithms/AlgorithmsDLL.h>

#include <algorithm>
#include <cmath>

namespace Morrowfell {

namespace {
constexpr int range_text = 4050;
constexpr int exclusive_range_text = 4051;
constexpr int global_caption = 4069;
constexpr int local_caption = 4070;
constexpr int width_caption = 4170;
constexpr int user_defined_text = 4005;
constexpr int breusers_text = 4361;
}  // namespace

Scour::Scour(const std::string& name, const std::string& notes) : Scour(name, 1, notes) {}

Scour::Scour(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), width_(1.0), custom_global_(0.0), custom_local_(0.0) {
  CheckOption();
}

std::string Scour::Type() const { return AlgorithmsDLL::Instance().LoadString(4026); }

BitmapResource Scour::TypeImage(bool large) const { return BitmapResource(4008, AlgorithmsDLL::Instance(), large); }

std::string Scour::Description() const { return AlgorithmsDLL::Instance().LoadString(4206); }

std::vector<std::string> Scour::OptionNames() const {
  const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
  return {texts.LoadString(user_defined_text), texts.LoadString(breusers_text)};
}

// General scour depends on the river, not on the structure: it is always the site-specific value.
Algorithm::Length Scour::GlobalDepth(const Length& /*waterDepth*/) const { return custom_global_; }

Algorithm::Length Scour::LocalDepth(const Length& waterDepth) const {
  if (Option() == 0) return custom_local_;
  // Breusers, Nicollet and Shen (1977): ys = 1.5·b·tanh(h/b).
  const double b = width_.SIValue();
  const double h = std::max(waterDepth.SIValue(), 0.0);
  return Length(1.5 * b * std::tanh(h / b));
}

Algorithm::Length Scour::Width() const { return width_; }

bool Scour::IsValidWidth(const Length& width) const { return width > Length(0.0) && width <= Length(100.0); }

void Scour::SetWidth(const Length& width) {
  if (!IsValidWidth(width)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(exclusive_range_text), texts.LoadString(width_caption), width.InBaseUnits(),
                    Length(0.0), Length(100.0));
  }
  width_ = width.InBaseUnits();
}

Algorithm::Length Scour::CustomGlobalDepth() const { return custom_global_; }

Algorithm::Length Scour::CustomLocalDepth() const { return custom_local_; }

bool Scour::IsValidCustomGlobalDepth(const Length& depth) const {
  return depth >= Length(0.0) && depth <= Length(50.0);
}

bool Scour::IsValidCustomLocalDepth(const Length& depth) const { return depth >= Length(0.0) && depth <= Length(50.0); }

void Scour::SetCustomGlobalDepth(const Length& depth) {
  if (!IsValidCustomGlobalDepth(depth)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(global_caption), depth.InBaseUnits(), Length(0.0),
                    Length(50.0));
  }
  custom_global_ = depth.InBaseUnits();
  UseCustomValues();
}

void Scour::SetCustomLocalDepth(const Length& depth) {
  if (!IsValidCustomLocalDepth(depth)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(local_caption), depth.InBaseUnits(), Length(0.0),
                    Length(50.0));
  }
  custom_local_ = depth.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
