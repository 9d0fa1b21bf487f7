#include <corvale/DocumentReport.h>

#include <corvale/Document.h>

#include <morrowfell/BaseDocument.h>
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace Morrowfell::Corvale {

namespace {

// The first item of the document's list for which the predicate holds, cast to T; empty when none.
template <class T>
std::shared_ptr<const T> FindFirst(const BaseDocument& document, const std::function<bool(const T&)>& admit = {}) {
  for (const auto& item : document.Items()) {
    const auto found = std::dynamic_pointer_cast<const T>(item);
    if (found && (!admit || admit(*found))) return found;
  }
  return {};
}

std::shared_ptr<const Party> FindParty(const BaseDocument& document, std::uint8_t role) {
  return FindFirst<Party>(document, [role](const Party& party) { return party.Role() == role; });
}

}  // namespace

DocumentReport::DocumentReport() = default;

DocumentReport::~DocumentReport() = default;

int DocumentReport::Visit(const Document& document) {
  const int result = VisitBaseDocument(document);
  for (const auto& item : document.Items()) {
    if (!item) continue;
    const Item& visited = *item;
    visited.Accept(*this);
  }
  return result;
}

int DocumentReport::VisitBaseDocument(const BaseDocument& /*document*/) { return 1; }

int DocumentReport::Visit(const ForceAction& item) { return ActionReport::Visit(item); }
int DocumentReport::Visit(const MomentAction& item) { return ActionReport::Visit(item); }
int DocumentReport::Visit(const CombinationOfActions& item) { return ActionReport::Visit(item); }
int DocumentReport::Visit(const Scour& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const BearingCoefficient& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const LateralEarthPressureCoefficient& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const WallFriction& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const WallAdhesion& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const SkinFrictionLimit& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const BearingPressureLimit& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const ResidualAdhesionRatio& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const ReesePYCurve& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const WesselinkPYCurve& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const AlphaAlgorithm& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const BetaAlgorithm& item) { return AlgorithmReport::Visit(item); }
int DocumentReport::Visit(const TerzaghiBearingCapacityFactors& item) { return QuorvaneReport::Visit(item); }
int DocumentReport::Visit(const MeyerhofBearingCapacityFactors& item) { return QuorvaneReport::Visit(item); }
int DocumentReport::Visit(const BrinchHansenBearingCapacityFactors& item) { return QuorvaneReport::Visit(item); }
int DocumentReport::Visit(const VesicBearingCapacityFactors& item) { return QuorvaneReport::Visit(item); }
int DocumentReport::Visit(const BerezantzevBearingCapacityFactors& item) { return QuorvaneReport::Visit(item); }
int DocumentReport::Visit(const APIRP2ABearingCapacityFactors& item) { return QuorvaneReport::Visit(item); }
int DocumentReport::Visit(const Eurocode7BearingCapacityFactors& item) { return QuorvaneReport::Visit(item); }
int DocumentReport::Visit(const CustomBearingCapacityFactors& item) { return QuorvaneReport::Visit(item); }
int DocumentReport::Visit(const Borehole& item) { return BoreholeReport::Visit(item); }
int DocumentReport::Visit(const CP2& item) { return DesignStandardReport::Visit(item); }
int DocumentReport::Visit(const PilingHandbook& item) { return DesignStandardReport::Visit(item); }
int DocumentReport::Visit(const CIRIA104& item) { return DesignStandardReport::Visit(item); }
int DocumentReport::Visit(const CIRIAC580& item) { return DesignStandardReport::Visit(item); }
int DocumentReport::Visit(const Geoguide1& item) { return DesignStandardReport::Visit(item); }
int DocumentReport::Visit(const ENV1997& item) { return DesignStandardReport::Visit(item); }
int DocumentReport::Visit(const BS8002& item) { return DesignStandardReport::Visit(item); }
int DocumentReport::Visit(const BS8004& item) { return DesignStandardReport::Visit(item); }
int DocumentReport::Visit(const EN1997& item) { return DesignStandardReport::Visit(item); }
int DocumentReport::Visit(const BSEN1997& item) { return DesignStandardReport::Visit(item); }
int DocumentReport::Visit(const CustomWorkingStressDesignStandard& item) { return DesignStandardReport::Visit(item); }
int DocumentReport::Visit(const ActiveCoefficients& item) { return TilvernReport::Visit(item); }
int DocumentReport::Visit(const PassiveCoefficients& item) { return TilvernReport::Visit(item); }
int DocumentReport::Visit(const AtRestCoefficients& item) { return TilvernReport::Visit(item); }
int DocumentReport::Visit(const PlaneGround& item) { return GroundReport::Visit(item); }
int DocumentReport::Visit(const SteppedGround& item) { return GroundReport::Visit(item); }
int DocumentReport::Visit(const CP2Interface& item) { return InterfaceReport::Visit(item); }
int DocumentReport::Visit(const PilingHandbookInterface& item) { return InterfaceReport::Visit(item); }
int DocumentReport::Visit(const CIRIA104Interface& item) { return InterfaceReport::Visit(item); }
int DocumentReport::Visit(const Geoguide1Interface& item) { return InterfaceReport::Visit(item); }
int DocumentReport::Visit(const CIRIAC580Interface& item) { return InterfaceReport::Visit(item); }
int DocumentReport::Visit(const BS8002Interface& item) { return InterfaceReport::Visit(item); }
int DocumentReport::Visit(const Eurocode7Interface& item) { return InterfaceReport::Visit(item); }
int DocumentReport::Visit(const CustomInterfaceRatios& item) { return InterfaceReport::Visit(item); }
int DocumentReport::Visit(const CustomInterfaceValues& item) { return InterfaceReport::Visit(item); }
int DocumentReport::Visit(const SoilLayer& item) { return LayerReport::Visit(item); }
int DocumentReport::Visit(const RigidLayer& item) { return LayerReport::Visit(item); }
int DocumentReport::Visit(const GradeConcrete& item) { return ManMadeMaterialReport::Visit(item); }
int DocumentReport::Visit(const CustomConcrete& item) { return ManMadeMaterialReport::Visit(item); }
int DocumentReport::Visit(const GradeSteel& item) { return ManMadeMaterialReport::Visit(item); }
int DocumentReport::Visit(const CustomSteel& item) { return ManMadeMaterialReport::Visit(item); }
int DocumentReport::Visit(const OrdnanceDatum& item) { return OrdnanceDatumReport::Visit(item); }
int DocumentReport::Visit(const ObservationPoint& item) { return OrdnanceDatumReport::Visit(item); }
int DocumentReport::Visit(const ConstructionSite& item) { return ProjectInfoReport::Visit(item); }
int DocumentReport::Visit(const Party& item) { return ProjectInfoReport::Visit(item); }
int DocumentReport::Visit(const Amendment& item) { return ProjectInfoReport::Visit(item); }
int DocumentReport::Visit(const ConstructionStage& item) { return VisitConstructionStage(item); }
int DocumentReport::Visit(const ConstructionSequence& item) { return VisitConstructionSequence(item); }
int DocumentReport::Visit(const CircularSection& item) { return SectionReport::Visit(item); }
int DocumentReport::Visit(const RectangularSection& item) { return SectionReport::Visit(item); }
int DocumentReport::Visit(const CustomSection& item) { return SectionReport::Visit(item); }
int DocumentReport::Visit(const Gravel& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const Sand& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const Silt& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const CoarseSilt& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const Clay& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const MadeGround& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const CohesiveMadeGround& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const OrganicSoil& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const RiverSoil& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const Rock& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const Chalk& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const CustomGranularSoil& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const CustomCohesiveSoil& item) { return SoilReport::Visit(item); }
int DocumentReport::Visit(const AreaSurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const BuildingSurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const CustomUniformSurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const FootpathSurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const HighwaySurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const ParaLineSurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const ParaStripSurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const PerpLineSurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const PerpStripSurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const PointSurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const RailwaySurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const RampSurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const TriangularSurcharge& item) { return SurchargeReport::Visit(item); }
int DocumentReport::Visit(const GroundWaterTable& item) { return WaterTableReport::Visit(item); }
int DocumentReport::Visit(const LinearSeepageWaterTable& item) { return WaterTableReport::Visit(item); }
int DocumentReport::Visit(const StandingWaterTable& item) { return WaterTableReport::Visit(item); }

std::string DocumentReport::Client(const BaseDocument& document) const {
  const auto party = FindParty(document, Party::client);
  return party ? party->Name() : std::string();
}

std::string DocumentReport::Engineer(const BaseDocument& document) const {
  const auto party = FindParty(document, Party::engineer);
  return party ? party->Name() : std::string();
}

std::string DocumentReport::Site(const BaseDocument& document) const {
  const auto site = FindFirst<ConstructionSite>(document);
  return site ? site->Name() : std::string();
}

std::string DocumentReport::ProjectID(const BaseDocument& document) const {
  const auto site = FindFirst<ConstructionSite>(document);
  return site ? site->ProjectID() : std::string();
}

std::string DocumentReport::MadeBy(const BaseDocument& document) const {
  const auto amendment = FindFirst<Amendment>(document);
  return amendment ? amendment->MadeBy() : std::string();
}

char DocumentReport::Revision(const BaseDocument& document) const {
  const auto amendment = FindFirst<Amendment>(document);
  return amendment ? amendment->Revision() : '-';
}

}  // namespace Morrowfell::Corvale
