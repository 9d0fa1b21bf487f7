#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class Algorithm;
class Scour;
class BearingCoefficient;
class LateralEarthPressureCoefficient;
class WallFriction;
class WallAdhesion;
class SkinFrictionLimit;
class BearingPressureLimit;
class ResidualAdhesionRatio;
class ReesePYCurve;
class WesselinkPYCurve;
class AlphaAlgorithm;
class BetaAlgorithm;

// Calculation options: their description and the method chosen.
class AlgorithmReport : public virtual Report,
                        public Visitor<const Scour, int>,
                        public Visitor<const BearingCoefficient, int>,
                        public Visitor<const LateralEarthPressureCoefficient, int>,
                        public Visitor<const WallFriction, int>,
                        public Visitor<const WallAdhesion, int>,
                        public Visitor<const SkinFrictionLimit, int>,
                        public Visitor<const BearingPressureLimit, int>,
                        public Visitor<const ResidualAdhesionRatio, int>,
                        public Visitor<const ReesePYCurve, int>,
                        public Visitor<const WesselinkPYCurve, int>,
                        public Visitor<const AlphaAlgorithm, int>,
                        public Visitor<const BetaAlgorithm, int> {
 public:
  using Report::Visit;
  int Visit(const Scour& algorithm) override;
  int Visit(const BearingCoefficient& algorithm) override;
  int Visit(const LateralEarthPressureCoefficient& algorithm) override;
  int Visit(const WallFriction& algorithm) override;
  int Visit(const WallAdhesion& algorithm) override;
  int Visit(const SkinFrictionLimit& algorithm) override;
  int Visit(const BearingPressureLimit& algorithm) override;
  int Visit(const ResidualAdhesionRatio& algorithm) override;
  int Visit(const ReesePYCurve& algorithm) override;
  int Visit(const WesselinkPYCurve& algorithm) override;
  int Visit(const AlphaAlgorithm& algorithm) override;
  int Visit(const BetaAlgorithm& algorithm) override;

 private:
  int RecordAlgorithm(const Algorithm& algorithm);
};

}  // namespace Morrowfell
