#include <tavml/MouldedSectionXML.h>

#include <morrowfell/Units.h>

namespace Morrowfell::XML {

MouldedSectionWriter::MouldedSectionWriter(ObjectModel& model) : Writer(model) {
  SetBranch(CreateBranch(Root(), "Sections"));
}

Writer* MouldedSectionWriter::Create(ObjectModel& model) { return new MouldedSectionWriter(model); }

int MouldedSectionWriter::Visit(const CircularSection& item) {
  BeginItem(item);
  AddQuantity("CircularSection.diameter", item.Diameter(), SIUnits::m);
  return 1;
}

int MouldedSectionWriter::Visit(const RectangularSection& item) {
  BeginItem(item);
  AddQuantity("RectangularSection.breadth", item.Breadth(), SIUnits::m);
  AddQuantity("RectangularSection.depth", item.Depth(), SIUnits::m);
  return 1;
}

int MouldedSectionWriter::Visit(const CustomSection& item) {
  BeginItem(item);
  AddQuantity("CustomSection.circumference", item.Circumference(), SIUnits::m);
  AddQuantity("CustomSection.area", item.Area(), SIUnits::m2);
  AddQuantity("CustomSection.sectionModulus", item.SectionModulus(), SIUnits::m3);
  AddQuantity("CustomSection.momentOfInertia", item.MomentOfInertia(), SIUnits::m4);
  return 1;
}

int MouldedSectionWriter::Visit(const HotRolledSection& item) {
  BeginItem(item);
  AddText("HotRolledSection.designation", item.Designation());
  AddText("HotRolledSection.drawingFile", item.DrawingFile().string());
  AddQuantity("HotRolledSection.area", item.Area(), SIUnits::m2);
  AddQuantity("HotRolledSection.circumference", item.Circumference(), SIUnits::m);
  AddQuantity("HotRolledSection.sectionModulus", item.SectionModulus(), SIUnits::m3);
  AddQuantity("HotRolledSection.momentOfInertia", item.MomentOfInertia(), SIUnits::m4);
  return 1;
}

MouldedSectionReader::MouldedSectionReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                           const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

Reader* MouldedSectionReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                     const std::filesystem::path& path) {
  return new MouldedSectionReader(model, std::move(document), path);
}

std::shared_ptr<Item> MouldedSectionReader::CreateItem(const std::string& elementName) {
  if (elementName == "CircularSection") return std::make_shared<CircularSection>("", "");
  if (elementName == "RectangularSection") return std::make_shared<RectangularSection>("", "");
  if (elementName == "CustomSection") return std::make_shared<CustomSection>("", "");
  if (elementName == "Larssen") return std::make_shared<Larssen>("", "");
  if (elementName == "Frodingham") return std::make_shared<Frodingham>("", "");
  if (elementName == "BearingPileSection") return std::make_shared<BearingPileSection>("", "");
  return Reader::CreateItem(elementName);
}

int MouldedSectionReader::Visit(CircularSection& item) {
  Quantity<0, 1, 0> length;
  if (TrySelectQuantity("CircularSection.diameter", length)) item.SetDiameter(length);
  return 1;
}

int MouldedSectionReader::Visit(RectangularSection& item) {
  Quantity<0, 1, 0> length;
  if (TrySelectQuantity("RectangularSection.breadth", length)) item.SetBreadth(length);
  if (TrySelectQuantity("RectangularSection.depth", length)) item.SetDepth(length);
  return 1;
}

int MouldedSectionReader::Visit(CustomSection& item) {
  Quantity<0, 1, 0> length;
  if (TrySelectQuantity("CustomSection.circumference", length)) item.SetCircumference(length);
  Quantity<0, 2, 0> area;
  if (TrySelectQuantity("CustomSection.area", area)) item.SetArea(area);
  Quantity<0, 3, 0> modulus;
  if (TrySelectQuantity("CustomSection.sectionModulus", modulus)) item.SetSectionModulus(modulus);
  Quantity<0, 4, 0> inertia;
  if (TrySelectQuantity("CustomSection.momentOfInertia", inertia)) item.SetMomentOfInertia(inertia);
  return 1;
}

int MouldedSectionReader::Visit(HotRolledSection& item) {
  std::string designation = item.Designation();
  std::string drawing = item.DrawingFile().string();
  Quantity<0, 2, 0> area = item.Area();
  Quantity<0, 1, 0> perimeter = item.Circumference();
  Quantity<0, 3, 0> modulus = item.SectionModulus();
  Quantity<0, 4, 0> inertia = item.MomentOfInertia();
  bool given = TrySelectText("HotRolledSection.designation", designation);
  given = TrySelectText("HotRolledSection.drawingFile", drawing) || given;
  given = TrySelectQuantity("HotRolledSection.area", area) || given;
  given = TrySelectQuantity("HotRolledSection.circumference", perimeter) || given;
  given = TrySelectQuantity("HotRolledSection.sectionModulus", modulus) || given;
  given = TrySelectQuantity("HotRolledSection.momentOfInertia", inertia) || given;
  // A section that was never given its values keeps none (they are all zero until set).
  const bool unset = designation.empty() && drawing.empty() && area.SIValue() == 0 && perimeter.SIValue() == 0 &&
                     modulus.SIValue() == 0 && inertia.SIValue() == 0;
  if (given && !unset) item.SetSectionValues(designation, drawing, area, perimeter, modulus, inertia);
  return 1;
}

}  // namespace Morrowfell::XML
