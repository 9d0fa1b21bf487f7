#pragma once

#include <materials/CustomConcrete.h>
#include <materials/GradeConcrete.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

class ConcreteWriter : public Writer,
                       public Visitor<const GradeConcrete, int>,
                       public Visitor<const CustomConcrete, int> {
 public:
  explicit ConcreteWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const GradeConcrete& item) override;
  int Visit(const CustomConcrete& item) override;
};

// Reads concretes from the project file. A grade concrete carries all its values there, so its
// grade file is not opened.
class ConcreteReader : public Reader, public Visitor<GradeConcrete, int>, public Visitor<CustomConcrete, int> {
 public:
  ConcreteReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(GradeConcrete& item) override;
  int Visit(CustomConcrete& item) override;
};

}  // namespace Morrowfell::XML
