#pragma once
// The inspectors of cross-sections: every section shows its area; the moulded ones (rectangular,
// circular with its radius as a second way of entering the diameter, custom) their own dimensions.

#include <inspector/ItemInspector.h>

#include <morrowfell/Visitor.h>

namespace Morrowfell {

class Section;
class RectangularSection;
class CircularSection;
class CustomSection;

class SectionInspector : public ItemInspector {
 public:
  SectionInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~SectionInspector() override;

  // The common rows and the read-only area; returns 1.
  int InspectSection(Section& section);

  CategoryRow* SectionCategory() const { return section_; }

 private:
  CategoryRow* location_ = nullptr;  // stays empty: sections have no place
  CategoryRow* section_ = nullptr;
};

class MouldedSectionInspector : public SectionInspector,
                                public Visitor<RectangularSection, int>,
                                public Visitor<CircularSection, int>,
                                public Visitor<CustomSection, int> {
 public:
  MouldedSectionInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~MouldedSectionInspector() override;

  int Visit(RectangularSection& section) override;
  int Visit(CircularSection& section) override;
  int Visit(CustomSection& section) override;
};

}  // namespace Morrowfell
