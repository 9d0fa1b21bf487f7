/*
 * Writes custom materials under the "Materials" branch and reads them back. Each direction
 * combines the fields shared by man-made materials with one more, the strength, which is written
 * in pascals. Reading takes two steps: CreateItem makes a blank object for the element name, then
 * Visit fills it.
 */
#include <tavml/CustomMaterialXML.h>

#include "ManMadeFields.h"

namespace Morrowfell::XML {

CustomMaterialWriter::CustomMaterialWriter(ObjectModel& model) : Writer(model) {
  SetBranch(CreateBranch(Root(), "Materials"));
}

Writer* CustomMaterialWriter::Create(ObjectModel& model) { return new CustomMaterialWriter(model); }

int CustomMaterialWriter::Visit(const CustomMaterial& item) {
  BeginItem(item);
  WriteManMade(*this, item);
  AddQuantity("CustomMaterial.strength", item.Strength(), SIUnits::Pa);
  return 1;
}

CustomMaterialReader::CustomMaterialReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                           const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

Reader* CustomMaterialReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                     const std::filesystem::path& path) {
  return new CustomMaterialReader(model, std::move(document), path);
}

std::shared_ptr<Item> CustomMaterialReader::CreateItem(const std::string& elementName) {
  if (elementName == "CustomMaterial") return std::make_shared<CustomMaterial>("", "");
  // Element names other than CustomMaterial are left to the base class.
  return Reader::CreateItem(elementName);
}

int CustomMaterialReader::Visit(CustomMaterial& item) {
  ReadManMade(*this, item);
  Quantity<1, -1, -2> strength;
  // Without a stored strength the setter is not called, so the material keeps the one it has.
  if (TrySelectQuantity("CustomMaterial.strength", strength)) item.SetStrength(strength);
  return 1;
}

}  // namespace Morrowfell::XML
