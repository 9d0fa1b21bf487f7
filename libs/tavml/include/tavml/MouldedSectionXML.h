#pragma once

#include <sections/BearingPileSection.h>
#include <sections/CircularSection.h>
#include <sections/CustomSection.h>
#include <sections/Frodingham.h>
#include <sections/Larssen.h>
#include <sections/RectangularSection.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

class MouldedSectionWriter : public Writer,
                             public Visitor<const CircularSection, int>,
                             public Visitor<const RectangularSection, int>,
                             public Visitor<const CustomSection, int>,
                             public Visitor<const HotRolledSection, int> {
 public:
  explicit MouldedSectionWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const CircularSection& item) override;
  int Visit(const RectangularSection& item) override;
  int Visit(const CustomSection& item) override;
  // Larssen, Frodingham and bearing-pile sections.
  int Visit(const HotRolledSection& item) override;
};

class MouldedSectionReader : public Reader,
                             public Visitor<CircularSection, int>,
                             public Visitor<RectangularSection, int>,
                             public Visitor<CustomSection, int>,
                             public Visitor<HotRolledSection, int> {
 public:
  MouldedSectionReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(CircularSection& item) override;
  int Visit(RectangularSection& item) override;
  int Visit(CustomSection& item) override;
  int Visit(HotRolledSection& item) override;
};

}  // namespace Morrowfell::XML
