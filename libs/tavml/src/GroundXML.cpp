#include <tavml/GroundXML.h>

namespace Morrowfell::XML {

GroundWriter::GroundWriter(ObjectModel& model) : SpaceItemWriter(model)
{
    SetBranch(CreateBranch(Root(), "GeometricalObjects"));
}

Writer* GroundWriter::Create(ObjectModel& model) { return new GroundWriter(model); }

int GroundWriter::Visit(const PlaneGround& item)
{
    VisitSpaceItem(item);
    AddToBranch(CreateAngle("PlaneGround.slopeAngle", item.SlopeAngle()));
    return 1;
}

GroundReader::GroundReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path)
    : SpaceItemReader(model, std::move(document), path)
{
}

Reader* GroundReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                             const std::filesystem::path& path)
{
    return new GroundReader(model, std::move(document), path);
}

std::shared_ptr<Item> GroundReader::CreateItem(const std::string& elementName)
{
    if (elementName == "PlaneGround")
        return std::make_shared<PlaneGround>("", "");
    return Reader::CreateItem(elementName);
}

int GroundReader::Visit(PlaneGround& item)
{
    VisitSpaceItem(item);
    Angle angle;
    if (TrySelectAngle("PlaneGround.slopeAngle", angle))
        item.SetSlopeAngle(angle);
    return 1;
}

}  // namespace Morrowfell::XML
