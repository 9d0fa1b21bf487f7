/*
 * Writes plane and stepped ground and linear and bilinear slopes under "GeometricalObjects", and
 * reads them back. The helpers build on one another: WriteSlope calls WriteGround and ReadSlope
 * calls ReadGround, and the Visit overloads add what is specific to a type. Lengths are written in
 * metres. On reading, CreateItem supplies a blank object and Visit replaces the values that the
 * XML contains.
 */
#include <tavml/GroundXML.h>

#include <morrowfell/Units.h>

namespace Morrowfell::XML {

GroundWriter::GroundWriter(ObjectModel& model) : SpaceItemWriter(model) {
  SetBranch(CreateBranch(Root(), "GeometricalObjects"));
}

Writer* GroundWriter::Create(ObjectModel& model) { return new GroundWriter(model); }

void GroundWriter::WriteGround(const Ground& item) {
  VisitSpaceItem(item);
  AddQuantity("Ground.xStart", item.XStart(), SIUnits::m);
  AddQuantity("Ground.xEnd", item.XEnd(), SIUnits::m);
  AddQuantity("Ground.yStart", item.YStart(), SIUnits::m);
  AddQuantity("Ground.yEnd", item.YEnd(), SIUnits::m);
}

// Height is called with the Slope:: qualifier, which switches off virtual dispatch, so an override
// in a derived slope has no effect on the stored value.
void GroundWriter::WriteSlope(const Slope& item) {
  WriteGround(item);
  // The stored height: a bilinear slope answers the same.
  AddQuantity("Slope.height", item.Slope::Height(), SIUnits::m);
  AddAngle("Slope.mainSlope", item.MainSlope());
  AddAngle("Slope.crestSlope", item.CrestSlope());
}

int GroundWriter::Visit(const PlaneGround& item) {
  WriteGround(item);
  AddAngle("PlaneGround.slopeAngle", item.SlopeAngle());
  return 1;
}

int GroundWriter::Visit(const LinearSlope& item) {
  WriteSlope(item);
  return 1;
}

int GroundWriter::Visit(const BilinearSlope& item) {
  WriteSlope(item);
  AddQuantity("BilinearSlope.upperHeight", item.UpperHeight(), SIUnits::m);
  AddAngle("BilinearSlope.upperSlope", item.UpperSlope());
  return 1;
}

int GroundWriter::Visit(const SteppedGround& item) {
  WriteGround(item);
  AddQuantity("SteppedGround.width", item.Width(), SIUnits::m);
  AddQuantity("SteppedGround.height", item.Height(), SIUnits::m);
  AddQuantity("SteppedGround.flat", item.Flat(), SIUnits::m);
  return 1;
}

GroundReader::GroundReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                           const std::filesystem::path& path)
    : SpaceItemReader(model, std::move(document), path) {}

Reader* GroundReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                             const std::filesystem::path& path) {
  return new GroundReader(model, std::move(document), path);
}

std::shared_ptr<Item> GroundReader::CreateItem(const std::string& elementName) {
  if (elementName == "PlaneGround") return std::make_shared<PlaneGround>("", "");
  if (elementName == "LinearSlope") return std::make_shared<LinearSlope>("", "");
  if (elementName == "BilinearSlope") return std::make_shared<BilinearSlope>("", "");
  if (elementName == "SteppedGround") return std::make_shared<SteppedGround>("", "");
  return Reader::CreateItem(elementName);
}

void GroundReader::ReadGround(Ground& item) {
  VisitSpaceItem(item);
  // Both ends are preset because they are set in one call. With a present extent of 0 to 10 and
  // only a stored start of 2, SetXExtent receives 2 and 10.
  Quantity<0, 1, 0> start = item.XStart();
  Quantity<0, 1, 0> end = item.XEnd();
  // The two selects are separate statements on purpose: joined directly with ||, a found start
  // would skip the select for the end.
  const bool xStart = TrySelectQuantity("Ground.xStart", start);
  const bool xEnd = TrySelectQuantity("Ground.xEnd", end);
  // With neither end stored, the setter is not called and the extent stays as it was.
  if (xStart || xEnd) item.SetXExtent(start, end);
  // The variables still hold the x values, so they must be reloaded; otherwise a missing y end
  // would be filled with the x end.
  start = item.YStart();
  end = item.YEnd();
  const bool yStart = TrySelectQuantity("Ground.yStart", start);
  const bool yEnd = TrySelectQuantity("Ground.yEnd", end);
  if (yStart || yEnd) item.SetYExtent(start, end);
}

void GroundReader::ReadSlope(Slope& item) {
  ReadGround(item);
  Quantity<0, 1, 0> height;
  // A height that is not stored leaves the slope's own value; the two angles below follow the same
  // rule.
  if (TrySelectQuantity("Slope.height", height)) item.SetHeight(height);
  Angle angle;
  if (TrySelectAngle("Slope.mainSlope", angle)) item.SetMainSlope(angle);
  if (TrySelectAngle("Slope.crestSlope", angle)) item.SetCrestSlope(angle);
}

int GroundReader::Visit(PlaneGround& item) {
  ReadGround(item);
  Angle angle;
  if (TrySelectAngle("PlaneGround.slopeAngle", angle)) item.SetSlopeAngle(angle);
  return 1;
}

int GroundReader::Visit(LinearSlope& item) {
  ReadSlope(item);
  return 1;
}

int GroundReader::Visit(BilinearSlope& item) {
  // The shared slope fields are applied first, and the upper part is set on top of them.
  ReadSlope(item);
  Quantity<0, 1, 0> height;
  if (TrySelectQuantity("BilinearSlope.upperHeight", height)) item.SetUpperHeight(height);
  Angle angle;
  if (TrySelectAngle("BilinearSlope.upperSlope", angle)) item.SetUpperSlope(angle);
  return 1;
}

int GroundReader::Visit(SteppedGround& item) {
  ReadGround(item);
  // One length is reused for width, height and flat, as each setter runs only after its own field
  // was found.
  Quantity<0, 1, 0> length;
  if (TrySelectQuantity("SteppedGround.width", length)) item.SetWidth(length);
  if (TrySelectQuantity("SteppedGround.height", length)) item.SetHeight(length);
  if (TrySelectQuantity("SteppedGround.flat", length)) item.SetFlat(length);
  return 1;
}

}  // namespace Morrowfell::XML
