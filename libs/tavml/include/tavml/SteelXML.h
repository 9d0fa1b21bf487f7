#pragma once

#include <materials/Steel.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

class SteelWriter : public Writer, public Visitor<const GradeSteel, int>, public Visitor<const CustomSteel, int> {
 public:
  explicit SteelWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const GradeSteel& item) override;
  int Visit(const CustomSteel& item) override;
};

class SteelReader : public Reader, public Visitor<GradeSteel, int>, public Visitor<CustomSteel, int> {
 public:
  SteelReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(GradeSteel& item) override;
  int Visit(CustomSteel& item) override;
};

}  // namespace Morrowfell::XML
