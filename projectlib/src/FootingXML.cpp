#include <corvale/FootingXML.h>

#include <materials/Concrete.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/Units.h>
#include <platform/Platform.h>

#include <string>
#include <typeinfo>

namespace Morrowfell::Corvale {

namespace {

// Element names follow the class names, so a renamed class renames its elements. The writers work
// each out once.
std::string Named(const std::type_info& type, const std::string& suffix) {
  return StripNamespace(ClassName(type)) + suffix;
}

}  // namespace

FootingWriter::FootingWriter(XML::ObjectModel& model) : XML::SpaceItemWriter(model) {
  static const std::string elements = Named(typeid(StructuralElement), "s");
  static const std::string foundations = Named(typeid(SpreadFoundation), "s");
  SetBranch(CreateBranch(Model().DocumentElement(), elements));
  SetBranch(CreateBranch(Branch(), foundations));
}

XML::Writer* FootingWriter::Create(XML::ObjectModel& model) { return new FootingWriter(model); }

int FootingWriter::VisitSpreadFoundation(const SpreadFoundation& footing) {
  const int result = VisitSpaceItem(footing);
  static const std::string thickness = Named(typeid(SpreadFoundation), ".thickness");
  static const std::string material = Named(typeid(SpreadFoundation), ".material");
  AddQuantity(thickness, footing.Thickness(), SIUnits::m);
  AddText(material, footing.MaterialName());
  return result;
}

int FootingWriter::Visit(const PadFooting& footing) {
  const int result = VisitSpreadFoundation(footing);
  static const std::string breadth = Named(typeid(PadFooting), ".breadth");
  static const std::string length = Named(typeid(PadFooting), ".length");
  AddQuantity(breadth, footing.Breadth(), SIUnits::m);
  AddQuantity(length, footing.Length(), SIUnits::m);
  return result;
}

int FootingWriter::Visit(const StripFooting& footing) {
  const int result = VisitSpreadFoundation(footing);
  static const std::string breadth = Named(typeid(StripFooting), ".breadth");
  AddQuantity(breadth, footing.Breadth(), SIUnits::m);
  return result;
}

int FootingWriter::Visit(const CircularFooting& footing) {
  const int result = VisitSpreadFoundation(footing);
  static const std::string diameter = Named(typeid(CircularFooting), ".diameter");
  AddQuantity(diameter, footing.Diameter(), SIUnits::m);
  return result;
}

FootingReader::FootingReader(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document,
                             const std::filesystem::path& path)
    : XML::SpaceItemReader(model, std::move(document), path) {}

XML::Reader* FootingReader::Create(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                   const std::filesystem::path& path) {
  return new FootingReader(model, std::move(document), path);
}

std::shared_ptr<Item> FootingReader::CreateItem(const std::string& elementName) {
  if (elementName == StripNamespace(ClassName(typeid(PadFooting)))) return std::make_shared<PadFooting>("", "");
  if (elementName == StripNamespace(ClassName(typeid(StripFooting)))) return std::make_shared<StripFooting>("", "");
  if (elementName == StripNamespace(ClassName(typeid(CircularFooting))))
    return std::make_shared<CircularFooting>("", "");
  return XML::SpaceItemReader::CreateItem(elementName);
}

Quantity<0, 1, 0> FootingReader::SelectLength(const std::string& name) const {
  // In the units the file gives ("ft", "mm"), metres when it gives none.
  return SelectQuantity<0, 1, 0>(name);
}

int FootingReader::VisitSpreadFoundation(SpreadFoundation& footing) {
  const int result = VisitSpaceItem(footing);
  footing.SetThickness(SelectLength(Named(typeid(SpreadFoundation), ".thickness")));
  const std::string material = SelectString(Named(typeid(SpreadFoundation), ".material"));
  const auto document = GetDocument();
  if (const auto item = document ? document->FindItem(material) : nullptr) {
    footing.SetMaterial(std::dynamic_pointer_cast<Concrete>(item));
  }
  return result;
}

int FootingReader::Visit(PadFooting& footing) {
  const int result = VisitSpreadFoundation(footing);
  footing.SetBreadth(SelectLength(Named(typeid(PadFooting), ".breadth")));
  footing.SetLength(SelectLength(Named(typeid(PadFooting), ".length")));
  return result;
}

int FootingReader::Visit(StripFooting& footing) {
  const int result = VisitSpreadFoundation(footing);
  footing.SetBreadth(SelectLength(Named(typeid(StripFooting), ".breadth")));
  return result;
}

int FootingReader::Visit(CircularFooting& footing) {
  const int result = VisitSpreadFoundation(footing);
  footing.SetDiameter(SelectLength(Named(typeid(CircularFooting), ".diameter")));
  return result;
}

}  // namespace Morrowfell::Corvale
