#pragma once

#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BearingCoefficient.h>
#include <algorithms/MinimumActivePressure.h>
#include <algorithms/MinimumSurcharge.h>
#include <algorithms/PassivePressureMethod.h>
#include <algorithms/ReesePYCurve.h>
#include <algorithms/ResidualAdhesionRatio.h>
#include <algorithms/Scour.h>
#include <algorithms/SoftenedFormation.h>
#include <algorithms/TensionCrack.h>
#include <algorithms/UnplannedExcavation.h>
#include <algorithms/WallAdhesion.h>
#include <algorithms/WesselinkPYCurve.h>
#include <algorithms/BetaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/Shrinkage.h>
#include <algorithms/StressLimit.h>
#include <algorithms/WallFriction.h>
#include <quorvane/BearingCapacityAlgorithm.h>
#include <quorvane/CustomBearingCapacityFactors.h>
#include <quorvane/VesicBearingCapacityFactors.h>
#include <tavml/Reader.h>
#include <tavml/Writer.h>

namespace Morrowfell::XML {

class AlgorithmWriter : public Writer,
                        public Visitor<const AlphaAlgorithm, int>,
                        public Visitor<const BetaAlgorithm, int>,
                        public Visitor<const LateralEarthPressureCoefficient, int>,
                        public Visitor<const WallFriction, int>,
                        public Visitor<const BearingCapacityAlgorithm, int>,
                        public Visitor<const Shrinkage, int>,
                        public Visitor<const SkinFrictionLimit, int>,
                        public Visitor<const BearingPressureLimit, int>,
                        public Visitor<const BearingCoefficient, int>,
                        public Visitor<const MinimumActivePressure, int>,
                        public Visitor<const ResidualAdhesionRatio, int>,
                        public Visitor<const Scour, int>,
                        public Visitor<const WallAdhesion, int>,
                        public Visitor<const CustomBearingCapacityFactors, int>,
                        public Visitor<const VesicBearingCapacityFactors, int>,
                        public Visitor<const Algorithm, int> {
 public:
  explicit AlgorithmWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const AlphaAlgorithm& item) override;
  int Visit(const BetaAlgorithm& item) override;
  int Visit(const LateralEarthPressureCoefficient& item) override;
  int Visit(const WallFriction& item) override;
  int Visit(const BearingCapacityAlgorithm& item) override;
  int Visit(const Shrinkage& item) override;
  // The stress limits a layer refers to.
  int Visit(const SkinFrictionLimit& item) override;
  int Visit(const BearingPressureLimit& item) override;
  int Visit(const BearingCoefficient& item) override;
  int Visit(const MinimumActivePressure& item) override;
  int Visit(const ResidualAdhesionRatio& item) override;
  int Visit(const Scour& item) override;
  int Visit(const WallAdhesion& item) override;
  int Visit(const CustomBearingCapacityFactors& item) override;
  int Visit(const VesicBearingCapacityFactors& item) override;
  // The algorithms without values of their own (their element and notes only).
  int Visit(const Algorithm& item) override;
};

// Reads the custom values first and the option last: setting a custom value selects option 0.
class AlgorithmReader : public Reader,
                        public Visitor<AlphaAlgorithm, int>,
                        public Visitor<BetaAlgorithm, int>,
                        public Visitor<LateralEarthPressureCoefficient, int>,
                        public Visitor<WallFriction, int>,
                        public Visitor<BearingCapacityAlgorithm, int>,
                        public Visitor<Shrinkage, int>,
                        public Visitor<SkinFrictionLimit, int>,
                        public Visitor<BearingPressureLimit, int>,
                        public Visitor<BearingCoefficient, int>,
                        public Visitor<MinimumActivePressure, int>,
                        public Visitor<ResidualAdhesionRatio, int>,
                        public Visitor<Scour, int>,
                        public Visitor<WallAdhesion, int>,
                        public Visitor<CustomBearingCapacityFactors, int>,
                        public Visitor<VesicBearingCapacityFactors, int>,
                        public Visitor<Algorithm, int> {
 public:
  AlgorithmReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  using Reader::Visit;
  int Visit(AlphaAlgorithm& item) override;
  int Visit(BetaAlgorithm& item) override;
  int Visit(LateralEarthPressureCoefficient& item) override;
  int Visit(WallFriction& item) override;
  int Visit(BearingCapacityAlgorithm& item) override;
  int Visit(Shrinkage& item) override;
  int Visit(SkinFrictionLimit& item) override;
  int Visit(BearingPressureLimit& item) override;
  int Visit(BearingCoefficient& item) override;
  int Visit(MinimumActivePressure& item) override;
  int Visit(ResidualAdhesionRatio& item) override;
  int Visit(Scour& item) override;
  int Visit(WallAdhesion& item) override;
  int Visit(CustomBearingCapacityFactors& item) override;
  int Visit(VesicBearingCapacityFactors& item) override;
  int Visit(Algorithm& item) override;
};

}  // namespace Morrowfell::XML
