/*
 * Fills a property grid with the rows of rectangular, circular and custom cross-sections. The base
 * inspector makes the location and section categories and adds the rows common to sections; the
 * moulded section inspector then adds the dimensions or properties that suit each shape. Getters
 * and setters work directly on the section, so derived values are computed there and not here.
 */
#include <inspectors/SectionInspector.h>

#include <engineering/EngineeringDLL.h>
#include <morrowfell/MorrowfellDLL.h>
#include <sections/CircularSection.h>
#include <sections/CustomSection.h>
#include <sections/RectangularSection.h>
#include <sections/SectionsDLL.h>

namespace Morrowfell {

namespace {

std::string SectionsText(int id) { return SectionsDLL::Instance().LoadString(id); }
std::string EngineeringText(int id) { return EngineeringDLL::Instance().LoadString(id); }

using Length = Quantity<0, 1, 0>;
using Area = Quantity<0, 2, 0>;
using Volume = Quantity<0, 3, 0>;
using SecondMoment = Quantity<0, 4, 0>;

}  // namespace

SectionInspector::SectionInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : ItemInspector(grid, document) {
  // The section category is placed with the help of the location category, so location_ must be
  // assigned first.
  location_ = AddCategoryRow(GeneralCategory(), MorrowfellDLL::Instance().LoadString(1683), 27);
  section_ = AddCategoryRow(location_, SectionsText(3528), 31);
}

SectionInspector::~SectionInspector() = default;

// Called at the start of each visit, so the item's rows and the area come before the shape's own
// rows. The area is read-only here because for a shape given by its dimensions it is a result, not
// an input.
int SectionInspector::InspectSection(Section& section) {
  const int result = InspectItem(section);
  Section* s = &section;
  AddReadOnlyQuantityRow(section_, SectionsText(3542), [s] { return s->Area(); });
  return result;
}

MouldedSectionInspector::MouldedSectionInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : SectionInspector(grid, document) {}

MouldedSectionInspector::~MouldedSectionInspector() = default;

// Breadth and depth are the two inputs; the area row reads the section again whenever it is asked,
// so it needs no update from these setters.
int MouldedSectionInspector::Visit(RectangularSection& section) {
  const int result = InspectSection(section);
  RectangularSection* s = &section;
  AddQuantityRow(
      SectionCategory(), EngineeringText(2556), [s] { return s->Breadth(); },
      [s](const Length& b) { s->SetBreadth(b); });
  AddQuantityRow(
      SectionCategory(), EngineeringText(2573), [s] { return s->Depth(); }, [s](const Length& d) { s->SetDepth(d); });
  return result;
}

// Diameter and radius describe the same circle, a diameter of 0.6 m being a radius of 0.3 m, and
// either can be edited. Nothing here converts between them: each row calls its own getter and
// setter and leaves their agreement to the section.
int MouldedSectionInspector::Visit(CircularSection& section) {
  const int result = InspectSection(section);
  CircularSection* s = &section;
  AddQuantityRow(
      SectionCategory(), SectionsText(3548), [s] { return s->Diameter(); },
      [s](const Length& d) { s->SetDiameter(d); });
  AddQuantityRow(
      SectionCategory(), SectionsText(3549), [s] { return s->Radius(); }, [s](const Length& r) { s->SetRadius(r); });
  return result;
}

// A custom section has no shape to derive its properties from, so they are entered one by one. The
// quantity types keep their dimensions apart: a length for the circumference, an area, a volume
// for the section modulus and a fourth power of length for the moment of inertia.
int MouldedSectionInspector::Visit(CustomSection& section) {
  const int result = InspectSection(section);
  CustomSection* s = &section;
  AddQuantityRow(
      SectionCategory(), SectionsText(3541), [s] { return s->Circumference(); },
      [s](const Length& c) { s->SetCircumference(c); });
  AddQuantityRow(
      SectionCategory(), SectionsText(3542), [s] { return s->Area(); }, [s](const Area& a) { s->SetArea(a); });
  AddQuantityRow(
      SectionCategory(), SectionsText(3554), [s] { return s->SectionModulus(); },
      [s](const Volume& w) { s->SetSectionModulus(w); });
  AddQuantityRow(
      SectionCategory(), SectionsText(3555), [s] { return s->MomentOfInertia(); },
      [s](const SecondMoment& i) { s->SetMomentOfInertia(i); });
  return result;
}

}  // namespace Morrowfell
