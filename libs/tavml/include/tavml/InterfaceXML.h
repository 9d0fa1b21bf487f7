#pragma once

#include <interfaces/CustomInterfaceRatios.h>
#include <interfaces/CustomInterfaceValues.h>
#include <interfaces/Eurocode7Interface.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

// Soil-structure interfaces, so that a project holding one saves and reads back.
class InterfaceWriter : public Writer,
                        public Visitor<const Eurocode7Interface, int>,
                        public Visitor<const CustomInterfaceRatios, int>,
                        public Visitor<const CustomInterfaceValues, int> {
public:
    explicit InterfaceWriter(ObjectModel& model);
    static Writer* Create(ObjectModel& model);
    int Visit(const Eurocode7Interface& item) override;
    int Visit(const CustomInterfaceRatios& item) override;
    int Visit(const CustomInterfaceValues& item) override;
};

class InterfaceReader : public Reader,
                        public Visitor<Eurocode7Interface, int>,
                        public Visitor<CustomInterfaceRatios, int>,
                        public Visitor<CustomInterfaceValues, int> {
public:
    InterfaceReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
    static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
    std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
    using Reader::Visit;
    int Visit(Eurocode7Interface& item) override;
    int Visit(CustomInterfaceRatios& item) override;
    int Visit(CustomInterfaceValues& item) override;
};

}  // namespace Morrowfell::XML
