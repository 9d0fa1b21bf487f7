#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class Section;
class HotRolledSection;
class CircularSection;
class RectangularSection;
class CustomSection;
class Larssen;
class Frodingham;
class BearingPileSection;

// Cross-sections: area and the dimensions or properties that define each kind.
class SectionReport : public virtual Report,
                      public Visitor<const CircularSection, int>,
                      public Visitor<const RectangularSection, int>,
                      public Visitor<const CustomSection, int>,
                      public Visitor<const Larssen, int>,
                      public Visitor<const Frodingham, int>,
                      public Visitor<const BearingPileSection, int> {
 public:
  using Report::Visit;
  int Visit(const CircularSection& section) override;
  int Visit(const RectangularSection& section) override;
  int Visit(const CustomSection& section) override;
  int Visit(const Larssen& section) override;
  int Visit(const Frodingham& section) override;
  int Visit(const BearingPileSection& section) override;

 private:
  void RecordArea(const Section& section);
  void RecordProperties(const Section& section);
  int RecordHotRolled(const HotRolledSection& section);
};

}  // namespace Morrowfell
