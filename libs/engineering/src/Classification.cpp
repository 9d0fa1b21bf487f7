#include <engineering/Classification.h>

#include <engineering/EngineeringDLL.h>

namespace Morrowfell {

namespace {
enum Text { geometrical_object = 2505, geotechnical_constituent = 2506, structural_element = 2507 };
enum Bitmap { geometrical_bitmap = 2500, geotechnical_bitmap = 2501, structural_bitmap = 2502 };
}  // namespace

StructuralElement::~StructuralElement() = default;

std::string StructuralElement::Kind() const { return EngineeringDLL::Instance().LoadString(structural_element); }

BitmapResource StructuralElement::KindImage(bool large) const {
  return BitmapResource(structural_bitmap, EngineeringDLL::Instance(), large);
}

GeometricalObject::~GeometricalObject() = default;

std::string GeometricalObject::Kind() const { return EngineeringDLL::Instance().LoadString(geometrical_object); }

BitmapResource GeometricalObject::KindImage(bool large) const {
  return BitmapResource(geometrical_bitmap, EngineeringDLL::Instance(), large);
}

GeotechnicalConstituent::~GeotechnicalConstituent() = default;

std::string GeotechnicalConstituent::Kind() const {
  return EngineeringDLL::Instance().LoadString(geotechnical_constituent);
}

BitmapResource GeotechnicalConstituent::KindImage(bool large) const {
  return BitmapResource(geotechnical_bitmap, EngineeringDLL::Instance(), large);
}

}  // namespace Morrowfell
