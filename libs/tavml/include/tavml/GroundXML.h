#pragma once

#include <grounds/PlaneGround.h>
#include <tavml/SpaceItemXML.h>

namespace Morrowfell::XML {

class GroundWriter : public SpaceItemWriter, public Visitor<const PlaneGround, int> {
public:
    explicit GroundWriter(ObjectModel& model);
    static Writer* Create(ObjectModel& model);
    int Visit(const PlaneGround& item) override;
};

class GroundReader : public SpaceItemReader, public Visitor<PlaneGround, int> {
public:
    GroundReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
    static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
    std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
    int Visit(PlaneGround& item) override;
};

}  // namespace Morrowfell::XML
