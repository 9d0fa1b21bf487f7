#include <tavml/TilvernXML.h>

#include "OptionFields.h"

namespace Morrowfell::XML {

TilvernWriter::TilvernWriter(ObjectModel& model) : Writer(model) { SetBranch(CreateBranch(Root(), "Algorithms")); }

Writer* TilvernWriter::Create(ObjectModel& model) { return new TilvernWriter(model); }

int TilvernWriter::Visit(const ActiveCoefficients& item) {
  BeginItem(item);
  AddQuantity("ActiveCoefficients.customKa", item.CustomKa());
  AddQuantity("ActiveCoefficients.customKac", item.CustomKac());
  WriteOption(*this, item);
  return 1;
}

int TilvernWriter::Visit(const PassiveCoefficients& item) {
  BeginItem(item);
  AddQuantity("PassiveCoefficients.customKp", item.CustomKp());
  AddQuantity("PassiveCoefficients.customKpc", item.CustomKpc());
  WriteOption(*this, item);
  return 1;
}

int TilvernWriter::Visit(const AtRestCoefficients& item) {
  BeginItem(item);
  AddQuantity("AtRestCoefficients.customK0", item.CustomK0());
  WriteOption(*this, item);
  return 1;
}

TilvernReader::TilvernReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                             const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

Reader* TilvernReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                              const std::filesystem::path& path) {
  return new TilvernReader(model, std::move(document), path);
}

std::shared_ptr<Item> TilvernReader::CreateItem(const std::string& elementName) {
  if (elementName == "ActiveCoefficients") return std::make_shared<ActiveCoefficients>("", "");
  if (elementName == "PassiveCoefficients") return std::make_shared<PassiveCoefficients>("", "");
  if (elementName == "AtRestCoefficients") return std::make_shared<AtRestCoefficients>("", "");
  return Reader::CreateItem(elementName);
}

int TilvernReader::Visit(ActiveCoefficients& item) {
  Quantity<0, 0, 0> value;
  if (TrySelectQuantity("ActiveCoefficients.customKa", value)) item.SetCustomKa(value);
  if (TrySelectQuantity("ActiveCoefficients.customKac", value)) item.SetCustomKac(value);
  ReadOption(*this, item);
  return 1;
}

int TilvernReader::Visit(PassiveCoefficients& item) {
  Quantity<0, 0, 0> value;
  if (TrySelectQuantity("PassiveCoefficients.customKp", value)) item.SetCustomKp(value);
  if (TrySelectQuantity("PassiveCoefficients.customKpc", value)) item.SetCustomKpc(value);
  ReadOption(*this, item);
  return 1;
}

int TilvernReader::Visit(AtRestCoefficients& item) {
  Quantity<0, 0, 0> value;
  if (TrySelectQuantity("AtRestCoefficients.customK0", value)) item.SetCustomK0(value);
  ReadOption(*this, item);
  return 1;
}

}  // namespace Morrowfell::XML
