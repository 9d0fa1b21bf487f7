/*
 * Adds the grid rows for spread foundations: location, thickness, concrete and base area for all
 * of them, then the plan dimensions of the particular shape. Each Visit calls
 * InspectSpreadFoundation first and returns its result. Quantities are read and set through
 * closures on a plain pointer, so the footing must outlive its rows; the material is chosen by
 * name and resolved against the document.
 */
#include <inspectors/FootingInspector.h>

#include <inspectors/ItemReferences.h>

#include <engineering/EngineeringDLL.h>
#include <materials/Concrete.h>
#include <materials/MaterialsDLL.h>
#include <sections/SectionsDLL.h>
#include <vizerive/CircularFooting.h>
#include <vizerive/FootingGeometry.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

namespace Morrowfell {

namespace {

std::string EngineeringText(int id) { return EngineeringDLL::Instance().LoadString(id); }
std::string MaterialsText(int id) { return MaterialsDLL::Instance().LoadString(id); }
std::string SectionsText(int id) { return SectionsDLL::Instance().LoadString(id); }

using Length = Quantity<0, 1, 0>;

}  // namespace

// Offered in the material list and compared again in SetMaterialByName, so both places must use
// this one constant.
const std::string FootingInspector::no_material = "<None>";

FootingInspector::FootingInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : SpaceItemInspector(grid, document) {
  // The order matters: the sections category is anchored on the materials category, which must
  // exist first.
  materials_ = AddCategoryRow(LocationCategory(), MaterialsText(3029), 32);
  sections_ = AddCategoryRow(materials_, SectionsText(3528), 31);
}

FootingInspector::~FootingInspector() = default;

int FootingInspector::InspectSpreadFoundation(SpreadFoundation& footing) {
  const int result = AddLocationRows(footing);
  SpreadFoundation* f = &footing;
  // The base depth is worked out from the footing by a helper, so it has no setter.
  AddReadOnlyQuantityRow(LocationCategory(), EngineeringText(2573), [f] { return FootingBaseDepth(*f); });
  AddQuantityRow(
      LocationCategory(), EngineeringText(2591), [f] { return f->Thickness(); },
      [f](const Length& t) { f->SetThickness(t); });
  AddChoiceRow(
      materials_, MaterialsText(3030), ItemNames<Concrete>(Document(), {no_material}),
      [f] { return f->MaterialName(); }, [this, f](const std::string& name) { SetMaterialByName(f, name); });
  AddReadOnlyQuantityRow(materials_, MaterialsText(3033), [f] { return f->Density(); });
  AddReadOnlyQuantityRow(materials_, EngineeringText(2634), [f] { return f->YoungsModulus(); });
  AddReadOnlyQuantityRow(sections_, SectionsText(3542), [f] { return f->GrossBaseArea(); });
  return result;
}

void FootingInspector::SetMaterialByName(SpreadFoundation* footing, const std::string& name) {
  // Concretes in the document are tried first, so one actually named like no_material would be
  // assigned rather than clear the material. A name that fits neither case throws and leaves the
  // footing as it was.
  if (auto concrete = FindItemOf<Concrete>(Document(), name)) {
    footing->SetMaterial(concrete);
  } else if (name == no_material) {
    footing->ClearMaterial();
  } else {
    throw NoSuchItemError(name, MaterialsText(3030));
  }
}

int FootingInspector::Visit(PadFooting& footing) {
  const int result = InspectSpreadFoundation(footing);
  PadFooting* f = &footing;
  AddQuantityRow(
      LocationCategory(), EngineeringText(2556), [f] { return f->Breadth(); },
      [f](const Length& b) { f->SetBreadth(b); });
  // In the getter Length is the footing's method; in the setter it is the quantity type declared
  // above.
  AddQuantityRow(
      LocationCategory(), EngineeringText(2554), [f] { return f->Length(); },
      [f](const Length& l) { f->SetLength(l); });
  return result;
}

int FootingInspector::Visit(StripFooting& footing) {
  const int result = InspectSpreadFoundation(footing);
  StripFooting* f = &footing;
  // A strip has a breadth row but, unlike the pad, no length row.
  AddQuantityRow(
      LocationCategory(), EngineeringText(2556), [f] { return f->Breadth(); },
      [f](const Length& b) { f->SetBreadth(b); });
  return result;
}

int FootingInspector::Visit(CircularFooting& footing) {
  const int result = InspectSpreadFoundation(footing);
  CircularFooting* f = &footing;
  AddQuantityRow(
      LocationCategory(), SectionsText(3548), [f] { return f->Diameter(); },
      [f](const Length& d) { f->SetDiameter(d); });
  // The radius follows from the footing through a helper, so only the diameter can be edited.
  AddReadOnlyQuantityRow(LocationCategory(), SectionsText(3549), [f] { return CircularFootingRadius(*f); });
  return result;
}

}  // namespace Morrowfell
