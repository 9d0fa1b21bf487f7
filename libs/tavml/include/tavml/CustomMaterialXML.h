#pragma once

#include <materials/CustomMaterial.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

// A man-made material whose values the user enters.
class CustomMaterialWriter : public Writer, public Visitor<const CustomMaterial, int> {
 public:
  explicit CustomMaterialWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const CustomMaterial& item) override;
};

class CustomMaterialReader : public Reader, public Visitor<CustomMaterial, int> {
 public:
  CustomMaterialReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(CustomMaterial& item) override;
};

}  // namespace Morrowfell::XML
