#include <tavml/SteelXML.h>

#include "ManMadeFields.h"

namespace Morrowfell::XML {

SteelWriter::SteelWriter(ObjectModel& model) : Writer(model) { SetBranch(CreateBranch(Root(), "Materials")); }

Writer* SteelWriter::Create(ObjectModel& model) { return new SteelWriter(model); }

int SteelWriter::Visit(const GradeSteel& item) {
  BeginItem(item);
  WriteManMade(*this, item);
  AddQuantity("Steel.yieldStrength", item.YieldStrength(), SIUnits::Pa);
  AddText("GradeSteel.grade", item.Grade());
  AddText("GradeSteel.libraryFile", item.LibraryFile().string());
  return 1;
}

int SteelWriter::Visit(const CustomSteel& item) {
  BeginItem(item);
  WriteManMade(*this, item);
  AddQuantity("Steel.yieldStrength", item.YieldStrength(), SIUnits::Pa);
  return 1;
}

SteelReader::SteelReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

Reader* SteelReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                            const std::filesystem::path& path) {
  return new SteelReader(model, std::move(document), path);
}

std::shared_ptr<Item> SteelReader::CreateItem(const std::string& elementName) {
  if (elementName == "GradeSteel") {
    std::string file;
    TrySelectText("GradeSteel.libraryFile", file);
    return std::make_shared<GradeSteel>("", file);
  }
  if (elementName == "CustomSteel") return std::make_shared<CustomSteel>("", "");
  return Reader::CreateItem(elementName);
}

int SteelReader::Visit(GradeSteel& item) {
  ReadManMade(*this, item);
  Quantity<1, -1, -2> fy = item.YieldStrength();
  const bool hasStrength = TrySelectQuantity("Steel.yieldStrength", fy);
  std::string grade;
  if (TrySelectText("GradeSteel.grade", grade) && !grade.empty())
    item.SetGradeValues(grade, fy);
  else if (hasStrength)
    item.SetYieldStrength(fy);
  return 1;
}

int SteelReader::Visit(CustomSteel& item) {
  ReadManMade(*this, item);
  Quantity<1, -1, -2> fy;
  if (TrySelectQuantity("Steel.yieldStrength", fy)) item.SetYieldStrength(fy);
  return 1;
}

}  // namespace Morrowfell::XML
