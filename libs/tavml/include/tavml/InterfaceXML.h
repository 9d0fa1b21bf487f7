#pragma once

#include <interfaces/BS8002Interface.h>
#include <interfaces/CIRIA104Interface.h>
#include <interfaces/CIRIAC580Interface.h>
#include <interfaces/CP2Interface.h>
#include <interfaces/CustomInterfaceRatios.h>
#include <interfaces/CustomInterfaceValues.h>
#include <interfaces/Eurocode7Interface.h>
#include <interfaces/Geoguide1Interface.h>
#include <interfaces/PilingHandbookInterface.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

// Soil-structure interfaces, so that a project holding one saves and reads back.
class InterfaceWriter : public Writer,
                        public Visitor<const Eurocode7Interface, int>,
                        public Visitor<const CustomInterfaceRatios, int>,
                        public Visitor<const CustomInterfaceValues, int>,
                        public Visitor<const SoilStructureInterface, int> {
 public:
  explicit InterfaceWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const Eurocode7Interface& item) override;
  int Visit(const CustomInterfaceRatios& item) override;
  int Visit(const CustomInterfaceValues& item) override;
  // The interfaces of the other standards, which hold no values of their own.
  int Visit(const SoilStructureInterface& item) override;
};

class InterfaceReader : public Reader,
                        public Visitor<Eurocode7Interface, int>,
                        public Visitor<CustomInterfaceRatios, int>,
                        public Visitor<CustomInterfaceValues, int>,
                        public Visitor<SoilStructureInterface, int> {
 public:
  InterfaceReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(Eurocode7Interface& item) override;
  int Visit(CustomInterfaceRatios& item) override;
  int Visit(CustomInterfaceValues& item) override;
  int Visit(SoilStructureInterface& item) override;
};

}  // namespace Morrowfell::XML
