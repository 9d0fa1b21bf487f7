#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class BearingCapacityFactors;
class TerzaghiBearingCapacityFactors;
class MeyerhofBearingCapacityFactors;
class BrinchHansenBearingCapacityFactors;
class VesicBearingCapacityFactors;
class BerezantzevBearingCapacityFactors;
class APIRP2ABearingCapacityFactors;
class Eurocode7BearingCapacityFactors;
class CustomBearingCapacityFactors;

// Sets of bearing-capacity factors: their description and the factors at one angle of shearing
// resistance (30°), so the methods of a project can be compared side by side.
class QuorvaneReport : public virtual Report,
                       public Visitor<const TerzaghiBearingCapacityFactors, int>,
                       public Visitor<const MeyerhofBearingCapacityFactors, int>,
                       public Visitor<const BrinchHansenBearingCapacityFactors, int>,
                       public Visitor<const VesicBearingCapacityFactors, int>,
                       public Visitor<const BerezantzevBearingCapacityFactors, int>,
                       public Visitor<const APIRP2ABearingCapacityFactors, int>,
                       public Visitor<const Eurocode7BearingCapacityFactors, int>,
                       public Visitor<const CustomBearingCapacityFactors, int> {
 public:
  using Report::Visit;
  int Visit(const TerzaghiBearingCapacityFactors& factors) override;
  int Visit(const MeyerhofBearingCapacityFactors& factors) override;
  int Visit(const BrinchHansenBearingCapacityFactors& factors) override;
  int Visit(const VesicBearingCapacityFactors& factors) override;
  int Visit(const BerezantzevBearingCapacityFactors& factors) override;
  int Visit(const APIRP2ABearingCapacityFactors& factors) override;
  int Visit(const Eurocode7BearingCapacityFactors& factors) override;
  int Visit(const CustomBearingCapacityFactors& factors) override;

 private:
  int RecordFactors(const BearingCapacityFactors& factors);
};

}  // namespace Morrowfell
