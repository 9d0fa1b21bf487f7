#pragma once

#include <engineering/ReferencePoints.h>
#include <tavml/SpaceItemXML.h>

namespace Morrowfell::XML {

// Reference points: the ordnance datum and observation points.
class OrdnanceDatumWriter : public SpaceItemWriter,
                            public Visitor<const OrdnanceDatum, int>,
                            public Visitor<const ObservationPoint, int> {
 public:
  explicit OrdnanceDatumWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const OrdnanceDatum& item) override;
  int Visit(const ObservationPoint& item) override;
};

class OrdnanceDatumReader : public SpaceItemReader,
                            public Visitor<OrdnanceDatum, int>,
                            public Visitor<ObservationPoint, int> {
 public:
  OrdnanceDatumReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  int Visit(OrdnanceDatum& item) override;
  int Visit(ObservationPoint& item) override;
};

}  // namespace Morrowfell::XML
