#pragma once

#include <pelmuir/BishopRuWaterTable.h>
#include <pelmuir/GroundWaterTable.h>
#include <pelmuir/LinearSeepageWaterTable.h>
#include <pelmuir/SlopeFlowWaterTable.h>
#include <pelmuir/StandingWaterTable.h>
#include <tavml/SpaceItemXML.h>

namespace Morrowfell::XML {

class WaterTableWriter : public SpaceItemWriter,
                         public Visitor<const GroundWaterTable, int>,
                         public Visitor<const StandingWaterTable, int>,
                         public Visitor<const LinearSeepageWaterTable, int>,
                         public Visitor<const BishopRuWaterTable, int>,
                         public Visitor<const SlopeFlowWaterTable, int> {
 public:
  explicit WaterTableWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const GroundWaterTable& item) override;
  int Visit(const StandingWaterTable& item) override;
  int Visit(const LinearSeepageWaterTable& item) override;
  int Visit(const BishopRuWaterTable& item) override;
  int Visit(const SlopeFlowWaterTable& item) override;

 private:
  void WriteGroundWaterTable(const GroundWaterTable& item);
};

class WaterTableReader : public SpaceItemReader,
                         public Visitor<GroundWaterTable, int>,
                         public Visitor<StandingWaterTable, int>,
                         public Visitor<LinearSeepageWaterTable, int>,
                         public Visitor<BishopRuWaterTable, int>,
                         public Visitor<SlopeFlowWaterTable, int> {
 public:
  WaterTableReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(GroundWaterTable& item) override;
  int Visit(StandingWaterTable& item) override;
  int Visit(LinearSeepageWaterTable& item) override;
  int Visit(BishopRuWaterTable& item) override;
  int Visit(SlopeFlowWaterTable& item) override;

 private:
  void ReadDensity(WaterTable& item);
  void ReadGroundWaterTable(GroundWaterTable& item);
};

}  // namespace Morrowfell::XML
