#include <surcharges/UniformSurcharges.h>

#include "Refusal.h"

#include <morrowfell/Units.h>

namespace Morrowfell {

namespace R = SurchargeRange;

namespace {
constexpr double highway_kPa[HighwaySurcharge::no_of_loadings] = {10.0, 12.0, 20.0, 10.0};
constexpr double railway_kPa[RailwaySurcharge::no_of_loadings] = {50.0, 30.0};
constexpr TrafficLoadings highway_loadings{HighwaySurcharge::no_of_loadings, highway_kPa, 6540, 6502, 6502};
constexpr TrafficLoadings railway_loadings{RailwaySurcharge::no_of_loadings, railway_kPa, 6544, 6503, 6503};
constexpr int loading_caption = 6537;
constexpr int storeys_caption = 6536;
constexpr int unknown_loading_text = 6552;

Quantity<1, -1, -2> kPa(double value) { return Quantity<1, -1, -2>(value * SIUnits::kPa.SIValue()); }

// The loading k < count whose name is the text firstName + k; refuses any other text.
unsigned LoadingByName(int firstName, unsigned count, const std::string& text, const std::string& name) {
  for (unsigned k = 0; k < count; ++k) {
    if (SurchargesDLL::Instance().LoadString(firstName + static_cast<int>(k)) == text) return k;
  }
  Error error(SurchargesDLL::Instance().LoadString(unknown_loading_text));
  error.Replace("<Value/>", text).Replace("<Name/>", name);
  throw error;
}
}  // namespace

// ---- custom

CustomUniformSurcharge::CustomUniformSurcharge(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), pressure_(kPa(10.0)) {}

CustomUniformSurcharge::CustomUniformSurcharge(const std::string& name, const Stress& pressure, const Length& p1,
                                               const Length& p2, const Length& p3, const Variability& v,
                                               const std::string& notes)
    : ItemOf(name, p1, p2, p3, v, notes), pressure_(kPa(10.0)) {
  SetMagnitude(pressure);
}

bool CustomUniformSurcharge::IsValidMagnitude(const Stress& pressure) const {
  return InRange(pressure, {Stress(), kPa(500.0)});
}

void CustomUniformSurcharge::SetMagnitude(const Stress& pressure) {
  R::Test(*this, R::Magnitude(), pressure, Stress(), kPa(500.0), SIUnits::kPa);
  pressure_ = pressure.InBaseUnits();
}

std::string CustomUniformSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6501); }

BitmapResource CustomUniformSurcharge::TypeImage(bool large) const {
  return BitmapResource(6501, SurchargesDLL::Instance(), large);
}

// ---- traffic

TrafficSurcharge::TrafficSurcharge(const std::string& name, const std::string& notes, const TrafficLoadings& loadings)
    : UniformSurcharge(name, notes), loadings_(&loadings), loading_(0) {}

TrafficSurcharge::TrafficSurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2,
                                   const Length& p3, const Variability& v, const std::string& notes,
                                   const TrafficLoadings& loadings)
    : UniformSurcharge(name, p1, p2, p3, v, notes), loadings_(&loadings), loading_(0) {
  R::TestOption(*this, R::Own(loading_caption), loadingType, 0, loadings_->count - 1);
  loading_ = static_cast<unsigned>(loadingType);
}

bool TrafficSurcharge::IsValidLoadingType(unsigned loadingType) const { return loadingType < loadings_->count; }

void TrafficSurcharge::SetLoadingType(unsigned loadingType) {
  R::TestOption(*this, R::Own(loading_caption), loadingType, 0, loadings_->count - 1);
  loading_ = loadingType;
}

std::string TrafficSurcharge::LoadingName() const {
  return SurchargesDLL::Instance().LoadString(loadings_->firstName + static_cast<int>(loading_));
}

void TrafficSurcharge::SetLoadingByName(const std::string& name) {
  loading_ = LoadingByName(loadings_->firstName, loadings_->count, name, Name());
}

UniformSurcharge::Stress TrafficSurcharge::Magnitude() const { return kPa(loadings_->kPa[loading_]); }

std::string TrafficSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(loadings_->typeText); }

BitmapResource TrafficSurcharge::TypeImage(bool large) const {
  return BitmapResource(loadings_->typePicture, SurchargesDLL::Instance(), large);
}

HighwaySurcharge::HighwaySurcharge(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, highway_loadings) {}

HighwaySurcharge::HighwaySurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2,
                                   const Length& p3, const Variability& v, const std::string& notes)
    : ItemOf(name, loadingType, p1, p2, p3, v, notes, highway_loadings) {}

RailwaySurcharge::RailwaySurcharge(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, railway_loadings) {}

RailwaySurcharge::RailwaySurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2,
                                   const Length& p3, const Variability& v, const std::string& notes)
    : ItemOf(name, loadingType, p1, p2, p3, v, notes, railway_loadings) {}

// ---- footpath

FootpathSurcharge::FootpathSurcharge(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

FootpathSurcharge::FootpathSurcharge(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                                     const Variability& v, const std::string& notes)
    : ItemOf(name, p1, p2, p3, v, notes) {}

UniformSurcharge::Stress FootpathSurcharge::Magnitude() const { return kPa(5.0); }

std::string FootpathSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6504); }

BitmapResource FootpathSurcharge::TypeImage(bool large) const {
  return BitmapResource(6504, SurchargesDLL::Instance(), large);
}

// ---- building

BuildingSurcharge::BuildingSurcharge(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), storeys_(1) {}

BuildingSurcharge::BuildingSurcharge(const std::string& name, int storeys, const Length& p1, const Length& p2,
                                     const Length& p3, const Variability& v, const std::string& notes)
    : ItemOf(name, p1, p2, p3, v, notes), storeys_(1) {
  R::TestOption(*this, R::Own(storeys_caption), storeys, 1, 4);
  storeys_ = static_cast<unsigned>(storeys);
}

bool BuildingSurcharge::IsValidNoOfStories(unsigned storeys) const { return storeys >= 1 && storeys <= 4; }

void BuildingSurcharge::SetNoOfStories(unsigned storeys) {
  R::TestOption(*this, R::Own(storeys_caption), storeys, 1, 4);
  storeys_ = storeys;
}

// About 10 kN/m2 for each floor.
UniformSurcharge::Stress BuildingSurcharge::Magnitude() const { return kPa(10.0 * storeys_); }

std::string BuildingSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6505); }

BitmapResource BuildingSurcharge::TypeImage(bool large) const {
  return BitmapResource(6505, SurchargesDLL::Instance(), large);
}

}  // namespace Morrowfell
