#include <tavml/SurchargeXML.h>

#include <limits>

#include <morrowfell/Units.h>

#include "DirectActionFields.h"

namespace Morrowfell::XML {

SurchargeWriter::SurchargeWriter(ObjectModel& model) : SpaceItemWriter(model)
{
    SetBranch(CreateBranch(Root(), "Actions"));
}

Writer* SurchargeWriter::Create(ObjectModel& model) { return new SurchargeWriter(model); }

int SurchargeWriter::Visit(const CustomUniformSurcharge& item)
{
    VisitSpaceItem(item);
    WriteVariability(*this, item);
    AddToBranch(CreateQuantity("CustomUniformSurcharge.magnitude", item.Magnitude(), SIUnits::Pa));
    return 1;
}

int SurchargeWriter::Visit(const HighwaySurcharge& item)
{
    VisitSpaceItem(item);
    WriteVariability(*this, item);
    AddToBranch(CreateOption("HighwaySurcharge.loadingType", item.LoadingType(), item.LoadingName()));
    return 1;
}

int SurchargeWriter::Visit(const RailwaySurcharge& item)
{
    VisitSpaceItem(item);
    WriteVariability(*this, item);
    AddToBranch(CreateOption("RailwaySurcharge.loadingType", item.LoadingType(), item.LoadingName()));
    return 1;
}

int SurchargeWriter::Visit(const FootpathSurcharge& item)
{
    VisitSpaceItem(item);
    WriteVariability(*this, item);
    return 1;
}

int SurchargeWriter::Visit(const BuildingSurcharge& item)
{
    VisitSpaceItem(item);
    WriteVariability(*this, item);
    AddToBranch(CreateValue("BuildingSurcharge.noOfStories", static_cast<long long>(item.NoOfStories())));
    return 1;
}

SurchargeReader::SurchargeReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                 const std::filesystem::path& path)
    : SpaceItemReader(model, std::move(document), path)
{
}

Reader* SurchargeReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                const std::filesystem::path& path)
{
    return new SurchargeReader(model, std::move(document), path);
}

std::shared_ptr<Item> SurchargeReader::CreateItem(const std::string& elementName)
{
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
    return Reader::CreateItem(elementName);
}

bool SurchargeReader::TrySelectUnsigned(const std::string& name, unsigned& out) const
{
    long long value = 0;
    if (!TrySelectInteger(name, value))
        return false;
    if (value < 0 || value > std::numeric_limits<unsigned>::max())
        NotAnOption(name, std::to_string(value));
    out = static_cast<unsigned>(value);
    return true;
}

int SurchargeReader::Visit(CustomUniformSurcharge& item)
{
    VisitSpaceItem(item);
    ReadVariability(*this, item);
    Quantity<1, -1, -2> pressure;
    if (TrySelectQuantity("CustomUniformSurcharge.magnitude", pressure))
        item.SetMagnitude(pressure);
    return 1;
}

int SurchargeReader::Visit(HighwaySurcharge& item)
{
    VisitSpaceItem(item);
    ReadVariability(*this, item);
    unsigned type = 0;
    if (TrySelectUnsigned("HighwaySurcharge.loadingType", type))
        item.SetLoadingType(type);
    return 1;
}

int SurchargeReader::Visit(RailwaySurcharge& item)
{
    VisitSpaceItem(item);
    ReadVariability(*this, item);
    unsigned type = 0;
    if (TrySelectUnsigned("RailwaySurcharge.loadingType", type))
        item.SetLoadingType(type);
    return 1;
}

int SurchargeReader::Visit(FootpathSurcharge& item)
{
    VisitSpaceItem(item);
    ReadVariability(*this, item);
    return 1;
}

int SurchargeReader::Visit(BuildingSurcharge& item)
{
    VisitSpaceItem(item);
    ReadVariability(*this, item);
    unsigned storeys = 0;
    if (TrySelectUnsigned("BuildingSurcharge.noOfStories", storeys))
        item.SetNoOfStories(storeys);
    return 1;
}

}  // namespace Morrowfell::XML
