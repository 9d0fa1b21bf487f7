#pragma once

#include <boreholes/Borehole.h>
#include <boreholes/StandardPenetrationTest.h>
#include <tavml/SpaceItemXML.h>

namespace Morrowfell::XML {

class BoreholeWriter : public SpaceItemWriter,
                       public Visitor<const Borehole, int>,
                       public Visitor<const StandardPenetrationTest, int> {
 public:
  explicit BoreholeWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const Borehole& item) override;
  int Visit(const StandardPenetrationTest& item) override;
};

class BoreholeReader : public SpaceItemReader,
                       public Visitor<Borehole, int>,
                       public Visitor<StandardPenetrationTest, int> {
 public:
  BoreholeReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  int Visit(Borehole& item) override;
  int Visit(StandardPenetrationTest& item) override;
};

}  // namespace Morrowfell::XML
