#pragma once

#include <morrowfell/Visitor.h>
#include <tavml/SpaceItemXML.h>
#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

#include <filesystem>
#include <memory>

namespace Morrowfell::Corvale {

// Writes a footing into "StructuralElements/SpreadFoundations": its position, then its thickness and
// the name of its concrete, then the dimensions of its shape, all lengths in metres.
class FootingWriter : public XML::SpaceItemWriter,
                      public Visitor<const PadFooting, int>,
                      public Visitor<const StripFooting, int>,
                      public Visitor<const CircularFooting, int> {
 public:
  explicit FootingWriter(XML::ObjectModel& model);
  static XML::Writer* Create(XML::ObjectModel& model);

  int VisitSpreadFoundation(const SpreadFoundation& footing);
  int Visit(const PadFooting& footing) override;
  int Visit(const StripFooting& footing) override;
  int Visit(const CircularFooting& footing) override;
};

// Reads what FootingWriter writes. The dimensions are required and pass through the footing's own
// range checks; the concrete is found by name among the items already read (one of another class, or
// none, leaves the footing's material as it was).
class FootingReader : public XML::SpaceItemReader,
                      public Visitor<PadFooting, int>,
                      public Visitor<StripFooting, int>,
                      public Visitor<CircularFooting, int> {
 public:
  FootingReader(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static XML::Reader* Create(XML::ObjectModel& model, std::shared_ptr<BaseDocument> document,
                             const std::filesystem::path& path);

  // The three footings are made here, so a clipboard block reads without the program's prototypes.
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;

  int VisitSpreadFoundation(SpreadFoundation& footing);
  int Visit(PadFooting& footing) override;
  int Visit(StripFooting& footing) override;
  int Visit(CircularFooting& footing) override;

 private:
  Quantity<0, 1, 0> SelectLength(const std::string& name) const;
};

}  // namespace Morrowfell::Corvale
