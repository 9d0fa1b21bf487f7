#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class Borehole;

// A borehole: its length and its layers, top first.
class BoreholeReport : public virtual Report, public Visitor<const Borehole, int> {
 public:
  using Report::Visit;
  int Visit(const Borehole& borehole) override;
};

}  // namespace Morrowfell
