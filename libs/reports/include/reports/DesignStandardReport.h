#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class DesignStandard;
class CP2;
class PilingHandbook;
class CIRIA104;
class CIRIAC580;
class Geoguide1;
class ENV1997;
class BS8002;
class BS8004;
class EN1997;
class BSEN1997;
class CustomWorkingStressDesignStandard;

// Design standards: the document, the partial factors of the persistent situation and the choices
// (limit state, design approach, combination or design case) that select them.
class DesignStandardReport : public virtual Report,
                             public Visitor<const CP2, int>,
                             public Visitor<const PilingHandbook, int>,
                             public Visitor<const CIRIA104, int>,
                             public Visitor<const CIRIAC580, int>,
                             public Visitor<const Geoguide1, int>,
                             public Visitor<const ENV1997, int>,
                             public Visitor<const BS8002, int>,
                             public Visitor<const BS8004, int>,
                             public Visitor<const EN1997, int>,
                             public Visitor<const BSEN1997, int>,
                             public Visitor<const CustomWorkingStressDesignStandard, int> {
 public:
  using Report::Visit;
  int Visit(const CP2& standard) override;
  int Visit(const PilingHandbook& standard) override;
  int Visit(const CIRIA104& standard) override;
  int Visit(const CIRIAC580& standard) override;
  int Visit(const Geoguide1& standard) override;
  int Visit(const ENV1997& standard) override;
  int Visit(const BS8002& standard) override;
  int Visit(const BS8004& standard) override;
  int Visit(const EN1997& standard) override;
  int Visit(const BSEN1997& standard) override;
  int Visit(const CustomWorkingStressDesignStandard& standard) override;

 private:
  int RecordStandard(const DesignStandard& standard);
  int RecordEN1997(const EN1997& standard);
};

}  // namespace Morrowfell
