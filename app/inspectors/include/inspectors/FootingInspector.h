#pragma once
// The inspector of pad, strip and circular footings: position, thickness and plan dimensions, the
// concrete chosen by name with its density and stiffness, and the area of the base.

#include <inspector/ItemInspector.h>

#include <morrowfell/Visitor.h>

#include <string>

namespace Morrowfell {

class CircularFooting;
class PadFooting;
class SpreadFoundation;
class StripFooting;

class FootingInspector : public SpaceItemInspector,
                         public Visitor<PadFooting, int>,
                         public Visitor<StripFooting, int>,
                         public Visitor<CircularFooting, int> {
 public:
  // The first option of the concrete list: the footing without a concrete.
  static const std::string no_material;

  FootingInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~FootingInspector() override;

  int Visit(PadFooting& footing) override;
  int Visit(StripFooting& footing) override;
  int Visit(CircularFooting& footing) override;

  // The common, location and material rows of every footing; returns 1.
  int InspectSpreadFoundation(SpreadFoundation& footing);
  // The concrete of that name, or none for the first option; a name no concrete bears is refused.
  void SetMaterialByName(SpreadFoundation* footing, const std::string& name);

  CategoryRow* MaterialsCategory() const { return materials_; }
  CategoryRow* SectionsCategory() const { return sections_; }

 private:
  CategoryRow* materials_ = nullptr;
  CategoryRow* sections_ = nullptr;
};

}  // namespace Morrowfell
