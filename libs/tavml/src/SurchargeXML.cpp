#include <tavml/SurchargeXML.h>

#include <morrowfell/Units.h>

#include "DirectActionFields.h"

namespace Morrowfell::XML {

SurchargeWriter::SurchargeWriter(ObjectModel& model) : SpaceItemWriter(model) {
  SetBranch(CreateBranch(Root(), "Actions"));
}

Writer* SurchargeWriter::Create(ObjectModel& model) { return new SurchargeWriter(model); }

int SurchargeWriter::Visit(const CustomUniformSurcharge& item) {
  VisitSpaceItem(item);
  WriteVariability(*this, item);
  AddQuantity("CustomUniformSurcharge.magnitude", item.Magnitude(), SIUnits::Pa);
  return 1;
}

int SurchargeWriter::Visit(const HighwaySurcharge& item) {
  VisitSpaceItem(item);
  WriteVariability(*this, item);
  AddOption("HighwaySurcharge.loadingType", item.LoadingType(), item.LoadingName());
  return 1;
}

int SurchargeWriter::Visit(const RailwaySurcharge& item) {
  VisitSpaceItem(item);
  WriteVariability(*this, item);
  AddOption("RailwaySurcharge.loadingType", item.LoadingType(), item.LoadingName());
  return 1;
}

int SurchargeWriter::Visit(const FootpathSurcharge& item) {
  VisitSpaceItem(item);
  WriteVariability(*this, item);
  return 1;
}

int SurchargeWriter::Visit(const BuildingSurcharge& item) {
  VisitSpaceItem(item);
  WriteVariability(*this, item);
  AddValue("BuildingSurcharge.noOfStories", static_cast<long long>(item.NoOfStories()));
  return 1;
}

int SurchargeWriter::Visit(const AreaSurcharge& item) {
  VisitSpaceItem(item);
  WriteVariability(*this, item);
  AddQuantity("AreaSurcharge.magnitude", item.Magnitude(), SIUnits::Pa);
  AddQuantity("AreaSurcharge.xWidth", item.XWidth(), SIUnits::m);
  AddQuantity("AreaSurcharge.yWidth", item.YWidth(), SIUnits::m);
  return 1;
}

int SurchargeWriter::Visit(const PointSurcharge& item) {
  VisitSpaceItem(item);
  WriteVariability(*this, item);
  AddQuantity("PointSurcharge.magnitude", item.Magnitude(), SIUnits::N);
  return 1;
}

int SurchargeWriter::Visit(const LineSurcharge& item) {
  VisitSpaceItem(item);
  WriteVariability(*this, item);
  AddQuantity("LineSurcharge.magnitude", item.Magnitude(), SIUnits::N_per_m);
  return 1;
}

int SurchargeWriter::Visit(const StripSurcharge& item) {
  VisitSpaceItem(item);
  WriteVariability(*this, item);
  AddQuantity("StripSurcharge.magnitude", item.Magnitude(), SIUnits::Pa);
  AddQuantity("StripSurcharge.width", item.Width(), SIUnits::m);
  return 1;
}

int SurchargeWriter::Visit(const TriangularSurcharge& item) {
  Visit(static_cast<const StripSurcharge&>(item));
  AddQuantity("TriangularSurcharge.peakOffset", item.PeakOffset(), SIUnits::m);
  return 1;
}

SurchargeReader::SurchargeReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                 const std::filesystem::path& path)
    : SpaceItemReader(model, std::move(document), path) {}

Reader* SurchargeReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                const std::filesystem::path& path) {
  return new SurchargeReader(model, std::move(document), path);
}

std::shared_ptr<Item> SurchargeReader::CreateItem(const std::string& elementName) {
  const Quantity<0, 1, 0> zero;
  const Variability variable(Variability::Variable);
  if (elementName == "CustomUniformSurcharge")
    return std::make_shared<CustomUniformSurcharge>("", 10.0 * SIUnits::kPa, zero, zero, zero, variable, "");
  if (elementName == "HighwaySurcharge")
    return std::make_shared<HighwaySurcharge>("", 0, zero, zero, zero, variable, "");
  if (elementName == "RailwaySurcharge")
    return std::make_shared<RailwaySurcharge>("", 0, zero, zero, zero, variable, "");
  if (elementName == "FootpathSurcharge")
    return std::make_shared<FootpathSurcharge>("", zero, zero, zero, variable, "");
  if (elementName == "BuildingSurcharge")
    return std::make_shared<BuildingSurcharge>("", 1, zero, zero, zero, variable, "");
  if (elementName == "AreaSurcharge") return std::make_shared<AreaSurcharge>("", "");
  if (elementName == "PointSurcharge") return std::make_shared<PointSurcharge>("", "");
  if (elementName == "PerpLineSurcharge") return std::make_shared<PerpLineSurcharge>("", "");
  if (elementName == "ParaLineSurcharge") return std::make_shared<ParaLineSurcharge>("", "");
  if (elementName == "PerpStripSurcharge") return std::make_shared<PerpStripSurcharge>("", "");
  if (elementName == "ParaStripSurcharge") return std::make_shared<ParaStripSurcharge>("", "");
  if (elementName == "RampSurcharge") return std::make_shared<RampSurcharge>("", "");
  if (elementName == "TriangularSurcharge") return std::make_shared<TriangularSurcharge>("", "");
  return Reader::CreateItem(elementName);
}

int SurchargeReader::Visit(CustomUniformSurcharge& item) {
  VisitSpaceItem(item);
  ReadVariability(*this, item);
  Quantity<1, -1, -2> pressure;
  if (TrySelectQuantity("CustomUniformSurcharge.magnitude", pressure)) item.SetMagnitude(pressure);
  return 1;
}

int SurchargeReader::Visit(HighwaySurcharge& item) {
  VisitSpaceItem(item);
  ReadVariability(*this, item);
  unsigned type = 0;
  if (TrySelectUnsigned("HighwaySurcharge.loadingType", type)) item.SetLoadingType(type);
  return 1;
}

int SurchargeReader::Visit(RailwaySurcharge& item) {
  VisitSpaceItem(item);
  ReadVariability(*this, item);
  unsigned type = 0;
  if (TrySelectUnsigned("RailwaySurcharge.loadingType", type)) item.SetLoadingType(type);
  return 1;
}

int SurchargeReader::Visit(FootpathSurcharge& item) {
  VisitSpaceItem(item);
  ReadVariability(*this, item);
  return 1;
}

int SurchargeReader::Visit(BuildingSurcharge& item) {
  VisitSpaceItem(item);
  ReadVariability(*this, item);
  unsigned storeys = 0;
  if (TrySelectUnsigned("BuildingSurcharge.noOfStories", storeys)) item.SetNoOfStories(storeys);
  return 1;
}

int SurchargeReader::Visit(AreaSurcharge& item) {
  VisitSpaceItem(item);
  ReadVariability(*this, item);
  Quantity<1, -1, -2> pressure;
  if (TrySelectQuantity("AreaSurcharge.magnitude", pressure)) item.SetMagnitude(pressure);
  Quantity<0, 1, 0> width;
  if (TrySelectQuantity("AreaSurcharge.xWidth", width)) item.SetXWidth(width);
  if (TrySelectQuantity("AreaSurcharge.yWidth", width)) item.SetYWidth(width);
  return 1;
}

int SurchargeReader::Visit(PointSurcharge& item) {
  VisitSpaceItem(item);
  ReadVariability(*this, item);
  Quantity<1, 1, -2> force;
  if (TrySelectQuantity("PointSurcharge.magnitude", force)) item.SetMagnitude(force);
  return 1;
}

int SurchargeReader::Visit(LineSurcharge& item) {
  VisitSpaceItem(item);
  ReadVariability(*this, item);
  Quantity<1, 0, -2> load;
  if (TrySelectQuantity("LineSurcharge.magnitude", load)) item.SetMagnitude(load);
  return 1;
}

int SurchargeReader::Visit(StripSurcharge& item) {
  VisitSpaceItem(item);
  ReadVariability(*this, item);
  Quantity<1, -1, -2> pressure;
  if (TrySelectQuantity("StripSurcharge.magnitude", pressure)) item.SetMagnitude(pressure);
  Quantity<0, 1, 0> width;
  if (TrySelectQuantity("StripSurcharge.width", width)) item.SetWidth(width);
  return 1;
}

int SurchargeReader::Visit(TriangularSurcharge& item) {
  Visit(static_cast<StripSurcharge&>(item));
  Quantity<0, 1, 0> offset;
  if (TrySelectQuantity("TriangularSurcharge.peakOffset", offset)) item.SetPeakOffset(offset);
  return 1;
}

}  // namespace Morrowfell::XML
