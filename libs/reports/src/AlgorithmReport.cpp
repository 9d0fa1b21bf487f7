#include <reports/AlgorithmReport.h>

#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BearingCoefficient.h>
#include <algorithms/BetaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/ResidualAdhesionRatio.h>
#include <algorithms/Scour.h>
#include <algorithms/BearingPressureLimit.h>
#include <algorithms/OptionAlgorithm.h>
#include <algorithms/ReesePYCurve.h>
#include <algorithms/SkinFrictionLimit.h>
#include <algorithms/WesselinkPYCurve.h>
#include <algorithms/WallAdhesion.h>
#include <algorithms/WallFriction.h>

namespace Morrowfell {

int AlgorithmReport::Visit(const Scour& algorithm) { return RecordAlgorithm(algorithm); }
int AlgorithmReport::Visit(const BearingCoefficient& algorithm) { return RecordAlgorithm(algorithm); }
int AlgorithmReport::Visit(const LateralEarthPressureCoefficient& algorithm) { return RecordAlgorithm(algorithm); }
int AlgorithmReport::Visit(const WallFriction& algorithm) { return RecordAlgorithm(algorithm); }
int AlgorithmReport::Visit(const WallAdhesion& algorithm) { return RecordAlgorithm(algorithm); }
int AlgorithmReport::Visit(const SkinFrictionLimit& algorithm) { return RecordAlgorithm(algorithm); }
int AlgorithmReport::Visit(const BearingPressureLimit& algorithm) { return RecordAlgorithm(algorithm); }
int AlgorithmReport::Visit(const ResidualAdhesionRatio& algorithm) { return RecordAlgorithm(algorithm); }
int AlgorithmReport::Visit(const ReesePYCurve& algorithm) { return RecordAlgorithm(algorithm); }
int AlgorithmReport::Visit(const WesselinkPYCurve& algorithm) { return RecordAlgorithm(algorithm); }
int AlgorithmReport::Visit(const AlphaAlgorithm& algorithm) { return RecordAlgorithm(algorithm); }
int AlgorithmReport::Visit(const BetaAlgorithm& algorithm) { return RecordAlgorithm(algorithm); }

int AlgorithmReport::RecordAlgorithm(const Algorithm& algorithm) {
  BeginItem(algorithm);
  RecordGuarded(algorithm, "description", [&] { return algorithm.Description(); });
  RecordGuarded(algorithm, "option", [&] {
    const auto* options = dynamic_cast<const OptionAlgorithm*>(&algorithm);
    return options != nullptr ? options->OptionName() : std::string("-");
  });
  return 1;
}

}  // namespace Morrowfell
