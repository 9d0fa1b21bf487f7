#include <engineering/EngineeringDocument.h>

#include <engineering/EngineeringDLL.h>
#include <platform/Error.h>
#include <platform/Range.h>

namespace Morrowfell {

namespace {
enum Text { datum_range = 2523 };
}

EngineeringDocument::EngineeringDocument() = default;

EngineeringDocument::EngineeringDocument(const EngineeringDocument& other)
    : BaseDocument(other), datum_(other.datum_) {}

EngineeringDocument::~EngineeringDocument() = default;

EngineeringDocument::Length EngineeringDocument::SiteDatum() const { return datum_; }

std::pair<EngineeringDocument::Length, EngineeringDocument::Length> EngineeringDocument::SiteDatumLimits() {
  return {Length(-1000.0), Length(10000.0)};
}

void EngineeringDocument::SetSiteDatum(const Length& level) {
  const auto limits = SiteDatumLimits();
  if (!InRange(level, limits)) {
    throw OutOfRangeError(EngineeringDLL::Instance().LoadString(datum_range), std::string(), level, limits.first,
                          limits.second);
  }
  datum_ = level.InBaseUnits();
  SetModified(true);
}

void EngineeringDocument::Swap(EngineeringDocument& other) {
  BaseDocument::Swap(other);
  std::swap(datum_, other.datum_);
}

}  // namespace Morrowfell
