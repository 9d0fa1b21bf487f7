/*
 * Adds the grid rows that describe the shape of a ground surface, all under the location category.
 * Every Visit passes through AddGroundRows, and the two slope types also through InspectSlope,
 * before any rows special to the type are added. Edits go straight from a row's closure to the
 * ground object, with no range check here, and the object must outlive its rows.
 */
#include <inspectors/GroundInspector.h>

#include <engineering/EngineeringDLL.h>
#include <grounds/BilinearSlope.h>
#include <grounds/GroundsDLL.h>
#include <grounds/LinearSlope.h>
#include <grounds/PlaneGround.h>
#include <grounds/SteppedGround.h>

namespace Morrowfell {

namespace {

std::string GroundsText(int id) { return GroundsDLL::Instance().LoadString(id); }

using Length = Quantity<0, 1, 0>;

}  // namespace

GroundInspector::GroundInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : SpaceItemInspector(grid, document) {}

GroundInspector::~GroundInspector() = default;

int GroundInspector::AddGroundRows(SpaceItem& ground) {
  const int result = AddLocationRows(ground);
  // The call takes a flag but no row, so keep it between the shared location rows and the rows
  // that callers add afterwards.
  SetRowVisible(false);
  return result;
}

// Holds the height, main slope and crest slope rows that linear and bilinear slopes have in
// common; a row added here appears for both.
int GroundInspector::InspectSlope(Slope& slope) {
  const int result = AddGroundRows(slope);
  Slope* s = &slope;
  AddQuantityRow(
      LocationCategory(), GroundsText(7013), [s] { return s->Height(); }, [s](const Length& h) { s->SetHeight(h); });
  AddQuantityRow(
      LocationCategory(), GroundsText(7014), [s] { return s->MainSlope(); },
      [s](const Angle& a) { s->SetMainSlope(a); });
  AddQuantityRow(
      LocationCategory(), GroundsText(7015), [s] { return s->CrestSlope(); },
      [s](const Angle& a) { s->SetCrestSlope(a); });
  return result;
}

int GroundInspector::Visit(PlaneGround& ground) {
  const int result = AddGroundRows(ground);
  PlaneGround* g = &ground;
  // This caption comes from the engineering module, whereas the other shapes take theirs from the
  // grounds module.
  AddQuantityRow(
      LocationCategory(), EngineeringDLL::Instance().LoadString(2559), [g] { return g->SlopeAngle(); },
      [g](const Angle& a) { g->SetSlopeAngle(a); });
  return result;
}

int GroundInspector::Visit(SteppedGround& ground) {
  const int result = AddGroundRows(ground);
  SteppedGround* g = &ground;
  AddQuantityRow(
      LocationCategory(), GroundsText(7009), [g] { return g->Width(); }, [g](const Length& w) { g->SetWidth(w); });
  AddQuantityRow(
      LocationCategory(), GroundsText(7010), [g] { return g->Height(); }, [g](const Length& h) { g->SetHeight(h); });
  AddQuantityRow(
      LocationCategory(), GroundsText(7011), [g] { return g->Flat(); }, [g](const Length& f) { g->SetFlat(f); });
  return result;
}

// A linear slope needs nothing beyond the common slope rows.
int GroundInspector::Visit(LinearSlope& slope) { return InspectSlope(slope); }

int GroundInspector::Visit(BilinearSlope& slope) {
  // The common rows must come first so that the upper height and upper slope follow them.
  const int result = InspectSlope(slope);
  BilinearSlope* s = &slope;
  AddQuantityRow(
      LocationCategory(), GroundsText(7016), [s] { return s->UpperHeight(); },
      [s](const Length& h) { s->SetUpperHeight(h); });
  AddQuantityRow(
      LocationCategory(), GroundsText(7017), [s] { return s->UpperSlope(); },
      [s](const Angle& a) { s->SetUpperSlope(a); });
  return result;
}

}  // namespace Morrowfell
