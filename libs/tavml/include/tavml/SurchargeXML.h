#pragma once

#include <surcharges/AreaSurcharge.h>
#include <surcharges/LineSurcharge.h>
#include <surcharges/PointSurcharge.h>
#include <surcharges/StripSurcharge.h>
#include <surcharges/UniformSurcharges.h>
#include <tavml/SpaceItemXML.h>

namespace Morrowfell::XML {

class SurchargeWriter : public SpaceItemWriter,
                        public Visitor<const CustomUniformSurcharge, int>,
                        public Visitor<const HighwaySurcharge, int>,
                        public Visitor<const RailwaySurcharge, int>,
                        public Visitor<const FootpathSurcharge, int>,
                        public Visitor<const BuildingSurcharge, int>,
                        public Visitor<const AreaSurcharge, int>,
                        public Visitor<const PointSurcharge, int>,
                        public Visitor<const LineSurcharge, int>,
                        public Visitor<const StripSurcharge, int>,
                        public Visitor<const TriangularSurcharge, int> {
 public:
  explicit SurchargeWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const CustomUniformSurcharge& item) override;
  int Visit(const HighwaySurcharge& item) override;
  int Visit(const RailwaySurcharge& item) override;
  int Visit(const FootpathSurcharge& item) override;
  int Visit(const BuildingSurcharge& item) override;
  int Visit(const AreaSurcharge& item) override;
  int Visit(const PointSurcharge& item) override;
  // Every line surcharge (perpendicular and parallel) and every strip surcharge but the triangular.
  int Visit(const LineSurcharge& item) override;
  int Visit(const StripSurcharge& item) override;
  int Visit(const TriangularSurcharge& item) override;
};

class SurchargeReader : public SpaceItemReader,
                        public Visitor<CustomUniformSurcharge, int>,
                        public Visitor<HighwaySurcharge, int>,
                        public Visitor<RailwaySurcharge, int>,
                        public Visitor<FootpathSurcharge, int>,
                        public Visitor<BuildingSurcharge, int>,
                        public Visitor<AreaSurcharge, int>,
                        public Visitor<PointSurcharge, int>,
                        public Visitor<LineSurcharge, int>,
                        public Visitor<StripSurcharge, int>,
                        public Visitor<TriangularSurcharge, int> {
 public:
  SurchargeReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(CustomUniformSurcharge& item) override;
  int Visit(HighwaySurcharge& item) override;
  int Visit(RailwaySurcharge& item) override;
  int Visit(FootpathSurcharge& item) override;
  int Visit(BuildingSurcharge& item) override;
  int Visit(AreaSurcharge& item) override;
  int Visit(PointSurcharge& item) override;
  int Visit(LineSurcharge& item) override;
  int Visit(StripSurcharge& item) override;
  int Visit(TriangularSurcharge& item) override;
};

}  // namespace Morrowfell::XML
