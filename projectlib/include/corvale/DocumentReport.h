#pragma once

#include <morrowfell/Visitor.h>

#include <reports/ActionReport.h>
#include <reports/AlgorithmReport.h>
#include <reports/QuorvaneReport.h>
#include <reports/BoreholeReport.h>
#include <reports/DesignStandardReport.h>
#include <reports/TilvernReport.h>
#include <reports/GroundReport.h>
#include <reports/InterfaceReport.h>
#include <reports/LayerReport.h>
#include <reports/ManMadeMaterialReport.h>
#include <reports/OrdnanceDatumReport.h>
#include <reports/ProjectInfoReport.h>
#include <reports/ScenarioReport.h>
#include <reports/SectionReport.h>
#include <reports/SoilReport.h>
#include <reports/SurchargeReport.h>
#include <reports/WaterTableReport.h>

#include <string>

namespace Morrowfell {

class BaseDocument;

namespace Corvale {

class Document;

// The report of a whole project: one visitor made of every family report, sharing one record of
// display texts. Visiting a document lets each of its items reach the report of its family; items of
// a class without a family visit (footings, calculations) get the common fields of the catch-all.
// It also answers the header values of the printed report.
class DocumentReport : public ActionReport,
                       public AlgorithmReport,
                       public QuorvaneReport,
                       public BoreholeReport,
                       public DesignStandardReport,
                       public TilvernReport,
                       public GroundReport,
                       public InterfaceReport,
                       public LayerReport,
                       public ManMadeMaterialReport,
                       public OrdnanceDatumReport,
                       public ProjectInfoReport,
                       public ScenarioReport,
                       public SectionReport,
                       public SoilReport,
                       public SurchargeReport,
                       public WaterTableReport,
                       public Visitor<const Document, int> {
 public:
  DocumentReport();
  DocumentReport(const DocumentReport&) = delete;
  DocumentReport& operator=(const DocumentReport&) = delete;

  using Report::Visit;

  // Every item of the document, in the document's order; 1 whatever the items answered.
  int Visit(const Document& document) override;

  // ActionReport
  int Visit(const ForceAction& item) override;
  int Visit(const MomentAction& item) override;
  int Visit(const CombinationOfActions& item) override;
  // AlgorithmReport
  int Visit(const Scour& item) override;
  int Visit(const BearingCoefficient& item) override;
  int Visit(const LateralEarthPressureCoefficient& item) override;
  int Visit(const WallFriction& item) override;
  int Visit(const WallAdhesion& item) override;
  int Visit(const SkinFrictionLimit& item) override;
  int Visit(const BearingPressureLimit& item) override;
  int Visit(const ResidualAdhesionRatio& item) override;
  int Visit(const ReesePYCurve& item) override;
  int Visit(const WesselinkPYCurve& item) override;
  int Visit(const AlphaAlgorithm& item) override;
  int Visit(const BetaAlgorithm& item) override;
  // QuorvaneReport
  int Visit(const TerzaghiBearingCapacityFactors& item) override;
  int Visit(const MeyerhofBearingCapacityFactors& item) override;
  int Visit(const BrinchHansenBearingCapacityFactors& item) override;
  int Visit(const VesicBearingCapacityFactors& item) override;
  int Visit(const BerezantzevBearingCapacityFactors& item) override;
  int Visit(const APIRP2ABearingCapacityFactors& item) override;
  int Visit(const Eurocode7BearingCapacityFactors& item) override;
  int Visit(const CustomBearingCapacityFactors& item) override;
  // BoreholeReport
  int Visit(const Borehole& item) override;
  // DesignStandardReport
  int Visit(const CP2& item) override;
  int Visit(const PilingHandbook& item) override;
  int Visit(const CIRIA104& item) override;
  int Visit(const CIRIAC580& item) override;
  int Visit(const Geoguide1& item) override;
  int Visit(const ENV1997& item) override;
  int Visit(const BS8002& item) override;
  int Visit(const BS8004& item) override;
  int Visit(const EN1997& item) override;
  int Visit(const BSEN1997& item) override;
  int Visit(const CustomWorkingStressDesignStandard& item) override;
  // TilvernReport
  int Visit(const ActiveCoefficients& item) override;
  int Visit(const PassiveCoefficients& item) override;
  int Visit(const AtRestCoefficients& item) override;
  // GroundReport
  int Visit(const PlaneGround& item) override;
  int Visit(const SteppedGround& item) override;
  // InterfaceReport
  int Visit(const CP2Interface& item) override;
  int Visit(const PilingHandbookInterface& item) override;
  int Visit(const CIRIA104Interface& item) override;
  int Visit(const Geoguide1Interface& item) override;
  int Visit(const CIRIAC580Interface& item) override;
  int Visit(const BS8002Interface& item) override;
  int Visit(const Eurocode7Interface& item) override;
  int Visit(const CustomInterfaceRatios& item) override;
  int Visit(const CustomInterfaceValues& item) override;
  // LayerReport
  int Visit(const SoilLayer& item) override;
  int Visit(const RigidLayer& item) override;
  // ManMadeMaterialReport
  int Visit(const GradeConcrete& item) override;
  int Visit(const CustomConcrete& item) override;
  int Visit(const GradeSteel& item) override;
  int Visit(const CustomSteel& item) override;
  // OrdnanceDatumReport
  int Visit(const OrdnanceDatum& item) override;
  int Visit(const ObservationPoint& item) override;
  // ProjectInfoReport
  int Visit(const ConstructionSite& item) override;
  int Visit(const Party& item) override;
  int Visit(const Amendment& item) override;
  // ScenarioReport
  int Visit(const ConstructionStage& item) override;
  int Visit(const ConstructionSequence& item) override;
  // SectionReport
  int Visit(const CircularSection& item) override;
  int Visit(const RectangularSection& item) override;
  int Visit(const CustomSection& item) override;
  // SoilReport
  int Visit(const Gravel& item) override;
  int Visit(const Sand& item) override;
  int Visit(const Silt& item) override;
  int Visit(const CoarseSilt& item) override;
  int Visit(const Clay& item) override;
  int Visit(const MadeGround& item) override;
  int Visit(const CohesiveMadeGround& item) override;
  int Visit(const OrganicSoil& item) override;
  int Visit(const RiverSoil& item) override;
  int Visit(const Rock& item) override;
  int Visit(const Chalk& item) override;
  int Visit(const CustomGranularSoil& item) override;
  int Visit(const CustomCohesiveSoil& item) override;
  // SurchargeReport
  int Visit(const AreaSurcharge& item) override;
  int Visit(const BuildingSurcharge& item) override;
  int Visit(const CustomUniformSurcharge& item) override;
  int Visit(const FootpathSurcharge& item) override;
  int Visit(const HighwaySurcharge& item) override;
  int Visit(const ParaLineSurcharge& item) override;
  int Visit(const ParaStripSurcharge& item) override;
  int Visit(const PerpLineSurcharge& item) override;
  int Visit(const PerpStripSurcharge& item) override;
  int Visit(const PointSurcharge& item) override;
  int Visit(const RailwaySurcharge& item) override;
  int Visit(const RampSurcharge& item) override;
  int Visit(const TriangularSurcharge& item) override;
  // WaterTableReport
  int Visit(const GroundWaterTable& item) override;
  int Visit(const LinearSeepageWaterTable& item) override;
  int Visit(const StandingWaterTable& item) override;

  ~DocumentReport() override;

  // The base document itself records nothing.
  int VisitBaseDocument(const BaseDocument& document);

  // The first party in the client role; "" when none.
  std::string Client(const BaseDocument& document) const;
  // The first party in the engineer role; "" when none.
  std::string Engineer(const BaseDocument& document) const;
  // The first construction site's name and project identifier; "" when none.
  std::string Site(const BaseDocument& document) const;
  std::string ProjectID(const BaseDocument& document) const;
  // The first amendment's author, "" when none, and revision letter, '-' when none.
  std::string MadeBy(const BaseDocument& document) const;
  char Revision(const BaseDocument& document) const;
};

}  // namespace Corvale
}  // namespace Morrowfell
