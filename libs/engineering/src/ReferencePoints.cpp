#include <engineering/ReferencePoints.h>

#include <engineering/EngineeringDLL.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

namespace {
enum Text {
  reference_point = 2510,
  ordnance_datum = 2511,
  observation_point = 2512,
  datum_name = 2513,
  point_name = 2514
};
enum Picture {
  reference_point_bitmap = 2503,
  ordnance_datum_bitmap = 2504,
  observation_point_bitmap = 2505,
  dropping_cursor = 2500,
  copying_cursor = 2501
};
}  // namespace

// ---- OrdnanceDatum

OrdnanceDatum::OrdnanceDatum(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string OrdnanceDatum::DefaultName() const { return EngineeringDLL::Instance().LoadString(datum_name); }
std::string OrdnanceDatum::Type() const { return EngineeringDLL::Instance().LoadString(ordnance_datum); }
std::string OrdnanceDatum::Category() const { return EngineeringDLL::Instance().LoadString(reference_point); }

BitmapResource OrdnanceDatum::TypeImage(bool large) const {
  return BitmapResource(ordnance_datum_bitmap, EngineeringDLL::Instance(), large);
}

BitmapResource OrdnanceDatum::CategoryImage(bool large) const {
  return BitmapResource(reference_point_bitmap, EngineeringDLL::Instance(), large);
}

CursorResource OrdnanceDatum::DroppingCursor() const {
  return CursorResource(dropping_cursor, EngineeringDLL::Instance());
}
CursorResource OrdnanceDatum::CopyingCursor() const {
  return CursorResource(copying_cursor, EngineeringDLL::Instance());
}

bool OrdnanceDatum::IsValid() const { return IsValidPosition(); }

// ---- ObservationPoint

ObservationPoint::ObservationPoint(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string ObservationPoint::DefaultName() const { return EngineeringDLL::Instance().LoadString(point_name); }
std::string ObservationPoint::Type() const { return EngineeringDLL::Instance().LoadString(observation_point); }
std::string ObservationPoint::Category() const { return EngineeringDLL::Instance().LoadString(reference_point); }

BitmapResource ObservationPoint::TypeImage(bool large) const {
  return BitmapResource(observation_point_bitmap, EngineeringDLL::Instance(), large);
}

BitmapResource ObservationPoint::CategoryImage(bool large) const {
  return BitmapResource(reference_point_bitmap, EngineeringDLL::Instance(), large);
}

CursorResource ObservationPoint::DroppingCursor() const {
  return CursorResource(dropping_cursor, EngineeringDLL::Instance());
}
CursorResource ObservationPoint::CopyingCursor() const {
  return CursorResource(copying_cursor, EngineeringDLL::Instance());
}

bool ObservationPoint::IsValid() const { return IsValidPosition(); }

}  // namespace Morrowfell
