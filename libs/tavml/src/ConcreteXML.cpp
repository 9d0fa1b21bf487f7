/*
 * Carries concretes between the object model and XML, both graded ones and ones with custom
 * strengths. The writer files them under "Materials" and ends each with the fields that man-made
 * materials share. Two readers rebuild them: one creates items by element name, the other fills an
 * existing concrete from a material library. Both pass graded concretes through ReadGradeConcrete,
 * so a change there affects both.
 */
#include <tavml/ConcreteXML.h>

#include <tavml/Errors.h>
#include <tavml/MaterialLibraryReader.h>

#include "ManMadeFields.h"

namespace Morrowfell::XML {

ConcreteWriter::ConcreteWriter(ObjectModel& model) : Writer(model) { SetBranch(CreateBranch(Root(), "Materials")); }

Writer* ConcreteWriter::Create(ObjectModel& model) { return new ConcreteWriter(model); }

int ConcreteWriter::Visit(const GradeConcrete& item) {
  BeginItem(item);
  AddText("GradeConcrete.grade", item.Grade());
  AddText("GradeConcrete.libraryFile", item.LibraryFile().string());
  AddQuantity("Concrete.cubeStrength", item.CubeStrength(), SIUnits::Pa);
  AddQuantity("Concrete.cylinderStrength", item.CylinderStrength(), SIUnits::Pa);
  WriteManMade(*this, item);
  return 1;
}

int ConcreteWriter::Visit(const CustomConcrete& item) {
  BeginItem(item);
  AddQuantity("Concrete.cubeStrength", item.CubeStrength(), SIUnits::Pa);
  AddQuantity("Concrete.cylinderStrength", item.CylinderStrength(), SIUnits::Pa);
  WriteManMade(*this, item);
  return 1;
}

ConcreteReader::ConcreteReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                               const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

Reader* ConcreteReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                               const std::filesystem::path& path) {
  return new ConcreteReader(model, std::move(document), path);
}

// The library file is a constructor argument of GradeConcrete, so it is selected here, before the
// object exists, and not in Visit. Without that field the path stays empty.
std::shared_ptr<Item> ConcreteReader::CreateItem(const std::string& elementName) {
  if (elementName == "GradeConcrete") {
    std::string file;
    TrySelectText("GradeConcrete.libraryFile", file);
    return std::make_shared<GradeConcrete>("", file);
  }
  if (elementName == "CustomConcrete") return std::make_shared<CustomConcrete>("", "");
  return Reader::CreateItem(elementName);
}

int ConcreteReader::Visit(GradeConcrete& item) {
  ReadGradeConcrete(*this, item);
  return 1;
}

int ConcreteReader::Visit(CustomConcrete& item) {
  // One variable serves both strengths, since each setter runs only after its own successful
  // select.
  Quantity<1, -1, -2> strength;
  if (TrySelectQuantity("Concrete.cubeStrength", strength)) item.SetCubeStrength(strength);
  if (TrySelectQuantity("Concrete.cylinderStrength", strength)) item.SetCylinderStrength(strength);
  ReadManMade(*this, item);
  return 1;
}

// The locals start from the concrete's present values, so a field absent from the XML keeps what
// the concrete already had. Grade and both strengths are then handed over in a single call.
void ReadGradeConcrete(const Reader& reader, GradeConcrete& concrete) {
  std::string grade = concrete.Grade();
  reader.TrySelectText("GradeConcrete.grade", grade);
  Quantity<1, -1, -2> cube = concrete.CubeStrength();
  Quantity<1, -1, -2> cylinder = concrete.CylinderStrength();
  reader.TrySelectQuantity("Concrete.cubeStrength", cube);
  reader.TrySelectQuantity("Concrete.cylinderStrength", cylinder);
  // A concrete that was never given a grade keeps none.
  if (!grade.empty()) concrete.SetGradeValues(grade, cube, cylinder);
  ReadManMade(reader, concrete);
}

MaterialLibraryReader::MaterialLibraryReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                             const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

int MaterialLibraryReader::Visit(GradeConcrete& concrete) {
  // A document already held by the model is used as it is; the path is loaded only when there is
  // no root element yet.
  if (Model().DocumentElement().IsNull() && !GetPath().empty()) LoadDocument(GetPath());
  // XPath positions count from 1, so of three grades in a library only the first is read.
  const Element element = Model().SelectElement("/MaterialLibrary/GradeConcrete[1]");
  if (element.IsNull()) {
    const std::string where = GetPath().empty() ? std::string("The XML data") : GetPath().string();
    throw RootNotFoundError(
        Error(Text(11007)).Replace("<Path/>", where).Replace("<Root/>", "MaterialLibrary/GradeConcrete").what());
  }
  // The branch has to be set first, because ReadGradeConcrete selects its fields through this
  // reader.
  SetBranch(element);
  ReadGradeConcrete(*this, concrete);
  return 1;
}

}  // namespace Morrowfell::XML
