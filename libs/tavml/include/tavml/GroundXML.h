#pragma once

#include <grounds/BilinearSlope.h>
#include <grounds/LinearSlope.h>
#include <grounds/PlaneGround.h>
#include <grounds/SteppedGround.h>
#include <tavml/SpaceItemXML.h>

namespace Morrowfell::XML {

class GroundWriter : public SpaceItemWriter,
                     public Visitor<const PlaneGround, int>,
                     public Visitor<const LinearSlope, int>,
                     public Visitor<const BilinearSlope, int>,
                     public Visitor<const SteppedGround, int> {
 public:
  explicit GroundWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const PlaneGround& item) override;
  int Visit(const LinearSlope& item) override;
  int Visit(const BilinearSlope& item) override;
  int Visit(const SteppedGround& item) override;

 private:
  void WriteGround(const Ground& item);
  void WriteSlope(const Slope& item);
};

class GroundReader : public SpaceItemReader,
                     public Visitor<PlaneGround, int>,
                     public Visitor<LinearSlope, int>,
                     public Visitor<BilinearSlope, int>,
                     public Visitor<SteppedGround, int> {
 public:
  GroundReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(PlaneGround& item) override;
  int Visit(LinearSlope& item) override;
  int Visit(BilinearSlope& item) override;
  int Visit(SteppedGround& item) override;

 private:
  void ReadGround(Ground& item);
  void ReadSlope(Slope& item);
};

}  // namespace Morrowfell::XML
