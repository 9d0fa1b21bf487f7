#pragma once

#include <tilvern/ActiveCoefficients.h>
#include <tilvern/AtRestCoefficients.h>
#include <tilvern/PassiveCoefficients.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

// Earth-pressure coefficients, so that a project holding one saves and reads back.
class TilvernWriter : public Writer,
                      public Visitor<const ActiveCoefficients, int>,
                      public Visitor<const PassiveCoefficients, int>,
                      public Visitor<const AtRestCoefficients, int> {
 public:
  explicit TilvernWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const ActiveCoefficients& item) override;
  int Visit(const PassiveCoefficients& item) override;
  int Visit(const AtRestCoefficients& item) override;
};

// The custom values first, the option last (a custom value selects option 0).
class TilvernReader : public Reader,
                      public Visitor<ActiveCoefficients, int>,
                      public Visitor<PassiveCoefficients, int>,
                      public Visitor<AtRestCoefficients, int> {
 public:
  TilvernReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(ActiveCoefficients& item) override;
  int Visit(PassiveCoefficients& item) override;
  int Visit(AtRestCoefficients& item) override;
};

}  // namespace Morrowfell::XML
