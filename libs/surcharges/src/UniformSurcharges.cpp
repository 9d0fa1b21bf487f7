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
    : UniformSurcharge(name, notes), pressure_(kPa(10.0)) {}

CustomUniformSurcharge::CustomUniformSurcharge(const std::string& name, const Stress& pressure, const Length& p1,
                                               const Length& p2, const Length& p3, const Variability& v,
                                               const std::string& notes)
    : UniformSurcharge(name, p1, p2, p3, v, notes), pressure_(kPa(10.0)) {
  SetMagnitude(pressure);
}

bool CustomUniformSurcharge::IsValidMagnitude(const Stress& pressure) const {
  return InRange(pressure, {Stress(), kPa(500.0)});
}

void CustomUniformSurcharge::SetMagnitude(const Stress& pressure) {
  R::Test(*this, R::Magnitude(), pressure, Stress(), kPa(500.0), SIUnits::kPa);
  pressure_ = pressure.InBaseUnits();
}

CustomUniformSurcharge::CustomUniformSurcharge(const CustomUniformSurcharge& other) = default;

CustomUniformSurcharge& CustomUniformSurcharge::operator=(const CustomUniformSurcharge& other) {
  CustomUniformSurcharge copy(other);
  Swap(copy);
  return *this;
}

CustomUniformSurcharge::~CustomUniformSurcharge() = default;

void CustomUniformSurcharge::Swap(CustomUniformSurcharge& other) {
  UniformSurcharge::Swap(other);
  std::swap(pressure_, other.pressure_);
}

std::string CustomUniformSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6501); }

BitmapResource CustomUniformSurcharge::TypeImage(bool large) const {
  return BitmapResource(6501, SurchargesDLL::Instance(), large);
}

CustomUniformSurcharge* CustomUniformSurcharge::Clone() const { return new CustomUniformSurcharge(*this); }

void CustomUniformSurcharge::Copy(const Item& other) { *this = dynamic_cast<const CustomUniformSurcharge&>(other); }

int CustomUniformSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<CustomUniformSurcharge, UniformSurcharge, Surcharge, DirectAction, Action, SpaceItem>(visitor,
                                                                                                              *this);
}

int CustomUniformSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const CustomUniformSurcharge, const UniformSurcharge, const Surcharge, const DirectAction,
                        const Action, const SpaceItem>(visitor, *this);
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

TrafficSurcharge::TrafficSurcharge(const TrafficSurcharge& other) = default;

TrafficSurcharge::~TrafficSurcharge() = default;

void TrafficSurcharge::Swap(TrafficSurcharge& other) {
  UniformSurcharge::Swap(other);
  std::swap(loadings_, other.loadings_);
  std::swap(loading_, other.loading_);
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
    : TrafficSurchargeOf(name, notes, highway_loadings) {}

HighwaySurcharge::HighwaySurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2,
                                   const Length& p3, const Variability& v, const std::string& notes)
    : TrafficSurchargeOf(name, loadingType, p1, p2, p3, v, notes, highway_loadings) {}

HighwaySurcharge* HighwaySurcharge::Clone() const { return CloneByCopy(); }

RailwaySurcharge::RailwaySurcharge(const std::string& name, const std::string& notes)
    : TrafficSurchargeOf(name, notes, railway_loadings) {}

RailwaySurcharge::RailwaySurcharge(const std::string& name, int loadingType, const Length& p1, const Length& p2,
                                   const Length& p3, const Variability& v, const std::string& notes)
    : TrafficSurchargeOf(name, loadingType, p1, p2, p3, v, notes, railway_loadings) {}

RailwaySurcharge* RailwaySurcharge::Clone() const { return CloneByCopy(); }

// ---- footpath

FootpathSurcharge::FootpathSurcharge(const std::string& name, const std::string& notes)
    : UniformSurcharge(name, notes) {}

FootpathSurcharge::FootpathSurcharge(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                                     const Variability& v, const std::string& notes)
    : UniformSurcharge(name, p1, p2, p3, v, notes) {}

UniformSurcharge::Stress FootpathSurcharge::Magnitude() const { return kPa(5.0); }

FootpathSurcharge::FootpathSurcharge(const FootpathSurcharge& other) = default;

FootpathSurcharge& FootpathSurcharge::operator=(const FootpathSurcharge& other) {
  FootpathSurcharge copy(other);
  Swap(copy);
  return *this;
}

FootpathSurcharge::~FootpathSurcharge() = default;

void FootpathSurcharge::Swap(FootpathSurcharge& other) { UniformSurcharge::Swap(other); }

std::string FootpathSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6504); }

BitmapResource FootpathSurcharge::TypeImage(bool large) const {
  return BitmapResource(6504, SurchargesDLL::Instance(), large);
}

FootpathSurcharge* FootpathSurcharge::Clone() const { return new FootpathSurcharge(*this); }

void FootpathSurcharge::Copy(const Item& other) { *this = dynamic_cast<const FootpathSurcharge&>(other); }

int FootpathSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<FootpathSurcharge, UniformSurcharge, Surcharge, DirectAction, Action, SpaceItem>(visitor,
                                                                                                         *this);
}

int FootpathSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const FootpathSurcharge, const UniformSurcharge, const Surcharge, const DirectAction,
                        const Action, const SpaceItem>(visitor, *this);
}

// ---- building

BuildingSurcharge::BuildingSurcharge(const std::string& name, const std::string& notes)
    : UniformSurcharge(name, notes), storeys_(1) {}

BuildingSurcharge::BuildingSurcharge(const std::string& name, int storeys, const Length& p1, const Length& p2,
                                     const Length& p3, const Variability& v, const std::string& notes)
    : UniformSurcharge(name, p1, p2, p3, v, notes), storeys_(1) {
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

BuildingSurcharge::BuildingSurcharge(const BuildingSurcharge& other) = default;

BuildingSurcharge& BuildingSurcharge::operator=(const BuildingSurcharge& other) {
  BuildingSurcharge copy(other);
  Swap(copy);
  return *this;
}

BuildingSurcharge::~BuildingSurcharge() = default;

void BuildingSurcharge::Swap(BuildingSurcharge& other) {
  UniformSurcharge::Swap(other);
  std::swap(storeys_, other.storeys_);
}

std::string BuildingSurcharge::Type() const { return SurchargesDLL::Instance().LoadString(6505); }

BitmapResource BuildingSurcharge::TypeImage(bool large) const {
  return BitmapResource(6505, SurchargesDLL::Instance(), large);
}

BuildingSurcharge* BuildingSurcharge::Clone() const { return new BuildingSurcharge(*this); }

void BuildingSurcharge::Copy(const Item& other) { *this = dynamic_cast<const BuildingSurcharge&>(other); }

int BuildingSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<BuildingSurcharge, UniformSurcharge, Surcharge, DirectAction, Action, SpaceItem>(visitor,
                                                                                                         *this);
}

int BuildingSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const BuildingSurcharge, const UniformSurcharge, const Surcharge, const DirectAction,
                        const Action, const SpaceItem>(visitor, *this);
}

}  // namespace Morrowfell
