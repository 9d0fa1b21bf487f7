#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class LimitingCoefficients;
class ActiveCoefficients;
class PassiveCoefficients;
class AtRestCoefficients;

// Limiting earth-pressure coefficients: their description and the method chosen.
class TilvernReport : public virtual Report,
                      public Visitor<const ActiveCoefficients, int>,
                      public Visitor<const PassiveCoefficients, int>,
                      public Visitor<const AtRestCoefficients, int> {
 public:
  using Report::Visit;
  int Visit(const ActiveCoefficients& coefficients) override;
  int Visit(const PassiveCoefficients& coefficients) override;
  int Visit(const AtRestCoefficients& coefficients) override;

 private:
  int RecordCoefficients(const LimitingCoefficients& coefficients);
};

}  // namespace Morrowfell
