#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class Surcharge;
class AreaSurcharge;
class BuildingSurcharge;
class CustomUniformSurcharge;
class FootpathSurcharge;
class HighwaySurcharge;
class ParaLineSurcharge;
class ParaStripSurcharge;
class PerpLineSurcharge;
class PerpStripSurcharge;
class PointSurcharge;
class RailwaySurcharge;
class RampSurcharge;
class TriangularSurcharge;

// Surcharges: variability and magnitude (a pressure, a line load or a point load as the kind has it)
// with the extent and loading that define the kind.
class SurchargeReport : public virtual Report,
                        public Visitor<const AreaSurcharge, int>,
                        public Visitor<const BuildingSurcharge, int>,
                        public Visitor<const CustomUniformSurcharge, int>,
                        public Visitor<const FootpathSurcharge, int>,
                        public Visitor<const HighwaySurcharge, int>,
                        public Visitor<const ParaLineSurcharge, int>,
                        public Visitor<const ParaStripSurcharge, int>,
                        public Visitor<const PerpLineSurcharge, int>,
                        public Visitor<const PerpStripSurcharge, int>,
                        public Visitor<const PointSurcharge, int>,
                        public Visitor<const RailwaySurcharge, int>,
                        public Visitor<const RampSurcharge, int>,
                        public Visitor<const TriangularSurcharge, int> {
 public:
  using Report::Visit;
  int Visit(const AreaSurcharge& surcharge) override;
  int Visit(const BuildingSurcharge& surcharge) override;
  int Visit(const CustomUniformSurcharge& surcharge) override;
  int Visit(const FootpathSurcharge& surcharge) override;
  int Visit(const HighwaySurcharge& surcharge) override;
  int Visit(const ParaLineSurcharge& surcharge) override;
  int Visit(const ParaStripSurcharge& surcharge) override;
  int Visit(const PerpLineSurcharge& surcharge) override;
  int Visit(const PerpStripSurcharge& surcharge) override;
  int Visit(const PointSurcharge& surcharge) override;
  int Visit(const RailwaySurcharge& surcharge) override;
  int Visit(const RampSurcharge& surcharge) override;
  int Visit(const TriangularSurcharge& surcharge) override;

 private:
  int RecordSurcharge(const Surcharge& surcharge);
};

}  // namespace Morrowfell
