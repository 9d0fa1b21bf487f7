#include "Support.h"
#include "TestStage.h"

#include <tavml/ActionXML.h>
#include <tavml/AlgorithmXML.h>
#include <tavml/DesignStandardXML.h>
#include <tavml/InterfaceXML.h>
#include <tavml/LayerXML.h>
#include <tavml/MouldedSectionXML.h>
#include <tavml/TilvernXML.h>
#include <tavml/BoreholeXML.h>
#include <tavml/ConcreteXML.h>
#include <tavml/CustomMaterialXML.h>
#include <tavml/GroundXML.h>
#include <tavml/SoilXML.h>
#include <tavml/SteelXML.h>
#include <tavml/WaterTableXML.h>
#include <tavml/OrdnanceDatumXML.h>
#include <tavml/ProjectInfoXML.h>
#include <tavml/SurchargeXML.h>

namespace TavMLTest {

namespace {

template <class R>
void Readers(std::initializer_list<const char*> keys) {
  for (const char* key : keys) ReaderFactory::Instance().Register(key, &R::Create);
}

template <class W>
void Writers(std::initializer_list<const char*> keys) {
  for (const char* key : keys) WriterFactory::Instance().Register(key, &W::Create);
}

}  // namespace

void RegisterAll() {
  static const bool done = [] {
    Readers<OrdnanceDatumReader>({"Morrowfell::OrdnanceDatum", "Morrowfell::ObservationPoint"});
    Writers<OrdnanceDatumWriter>({"Morrowfell::OrdnanceDatum", "Morrowfell::ObservationPoint"});
    Readers<ProjectInfoReader>({"Morrowfell::ConstructionSite", "Morrowfell::Party", "Morrowfell::Amendment"});
    Writers<ConstructionSiteWriter>({"Morrowfell::ConstructionSite"});
    Writers<PartyWriter>({"Morrowfell::Party"});
    Writers<AmendmentWriter>({"Morrowfell::Amendment"});
    Readers<ActionReader>({"Morrowfell::ForceAction", "Morrowfell::MomentAction", "Morrowfell::CombinationOfActions"});
    Writers<DirectActionWriter>({"Morrowfell::ForceAction", "Morrowfell::MomentAction"});
    Writers<CombinationOfActionsWriter>({"Morrowfell::CombinationOfActions"});
    const auto surcharges = {"Morrowfell::CustomUniformSurcharge", "Morrowfell::HighwaySurcharge",
                             "Morrowfell::RailwaySurcharge", "Morrowfell::FootpathSurcharge",
                             "Morrowfell::BuildingSurcharge"};
    Readers<SurchargeReader>(surcharges);
    Writers<SurchargeWriter>(surcharges);
    Readers<GroundReader>({"Morrowfell::PlaneGround"});
    Writers<GroundWriter>({"Morrowfell::PlaneGround"});
    const auto waterTables = {"Morrowfell::GroundWaterTable", "Morrowfell::StandingWaterTable",
                              "Morrowfell::LinearSeepageWaterTable"};
    Readers<WaterTableReader>(waterTables);
    Writers<WaterTableWriter>(waterTables);
    Readers<BoreholeReader>({"Morrowfell::Borehole", "Morrowfell::StandardPenetrationTest"});
    Writers<BoreholeWriter>({"Morrowfell::Borehole", "Morrowfell::StandardPenetrationTest"});
    Readers<ConcreteReader>({"Morrowfell::GradeConcrete", "Morrowfell::CustomConcrete"});
    Writers<ConcreteWriter>({"Morrowfell::GradeConcrete", "Morrowfell::CustomConcrete"});
    Readers<SteelReader>({"Morrowfell::GradeSteel", "Morrowfell::CustomSteel"});
    Writers<SteelWriter>({"Morrowfell::GradeSteel", "Morrowfell::CustomSteel"});
    const auto soils = {"Morrowfell::Gravel",
                        "Morrowfell::Sand",
                        "Morrowfell::Silt",
                        "Morrowfell::CoarseSilt",
                        "Morrowfell::Clay",
                        "Morrowfell::CustomGranularSoil",
                        "Morrowfell::CustomCohesiveSoil",
                        "Morrowfell::MadeGround",
                        "Morrowfell::CohesiveMadeGround",
                        "Morrowfell::OrganicSoil",
                        "Morrowfell::RiverSoil",
                        "Morrowfell::Rock",
                        "Morrowfell::Chalk"};
    Readers<SoilReader>(soils);
    Writers<SoilWriter>(soils);
    const auto sections = {"Morrowfell::CircularSection", "Morrowfell::RectangularSection",
                           "Morrowfell::CustomSection"};
    Readers<MouldedSectionReader>(sections);
    Writers<MouldedSectionWriter>(sections);
    const auto algorithms = {"Morrowfell::AlphaAlgorithm",
                             "Morrowfell::BetaAlgorithm",
                             "Morrowfell::LateralEarthPressureCoefficient",
                             "Morrowfell::WallFriction",
                             "Morrowfell::BearingCapacityAlgorithm",
                             "Morrowfell::Shrinkage"};
    Readers<AlgorithmReader>(algorithms);
    Writers<AlgorithmWriter>(algorithms);
    Readers<AlgorithmReader>({"Morrowfell::SkinFrictionLimit", "Morrowfell::BearingPressureLimit"});
    Writers<AlgorithmWriter>({"Morrowfell::SkinFrictionLimit", "Morrowfell::BearingPressureLimit"});
    const auto interfaces = {"Morrowfell::Eurocode7Interface", "Morrowfell::CustomInterfaceRatios",
                             "Morrowfell::CustomInterfaceValues"};
    Readers<InterfaceReader>(interfaces);
    Writers<InterfaceWriter>(interfaces);
    const auto coefficients = {"Morrowfell::ActiveCoefficients", "Morrowfell::PassiveCoefficients",
                               "Morrowfell::AtRestCoefficients"};
    Readers<TilvernReader>(coefficients);
    Writers<TilvernWriter>(coefficients);
    Readers<LayerReader>({"Morrowfell::SoilLayer", "Morrowfell::RigidLayer"});
    Writers<LayerWriter>({"Morrowfell::SoilLayer", "Morrowfell::RigidLayer"});
    const auto standards = {"Morrowfell::BS8004",      "Morrowfell::CustomWorkingStressDesignStandard",
                            "Morrowfell::ENV1997",     "Morrowfell::EN1997",
                            "Morrowfell::BSEN1997",    "Morrowfell::ISEN1997",
                            "Morrowfell::CustomEN1997"};
    Readers<DesignStandardReader>(standards);
    Writers<DesignStandardWriter>(standards);
    Writers<StageWriter>({"TavMLTest::Stage", "Morrowfell::ConstructionSequence"});
    Readers<StageReader>({"Morrowfell::Stage", "Morrowfell::ConstructionSequence"});
    // The kinds no prototype makes, in their families.
    Readers<GroundReader>({"Morrowfell::LinearSlope", "Morrowfell::BilinearSlope", "Morrowfell::SteppedGround"});
    Writers<GroundWriter>({"Morrowfell::LinearSlope", "Morrowfell::BilinearSlope", "Morrowfell::SteppedGround"});
    Readers<WaterTableReader>({"Morrowfell::BishopRuWaterTable", "Morrowfell::SlopeFlowWaterTable"});
    Writers<WaterTableWriter>({"Morrowfell::BishopRuWaterTable", "Morrowfell::SlopeFlowWaterTable"});
    const auto moreSurcharges = {"Morrowfell::AreaSurcharge",      "Morrowfell::PointSurcharge",
                                 "Morrowfell::PerpLineSurcharge",  "Morrowfell::ParaLineSurcharge",
                                 "Morrowfell::PerpStripSurcharge", "Morrowfell::ParaStripSurcharge",
                                 "Morrowfell::RampSurcharge",      "Morrowfell::TriangularSurcharge"};
    Readers<SurchargeReader>(moreSurcharges);
    Writers<SurchargeWriter>(moreSurcharges);
    const auto hotRolled = {"Morrowfell::Larssen", "Morrowfell::Frodingham", "Morrowfell::BearingPileSection"};
    Readers<MouldedSectionReader>(hotRolled);
    Writers<MouldedSectionWriter>(hotRolled);
    Readers<CustomMaterialReader>({"Morrowfell::CustomMaterial"});
    Writers<CustomMaterialWriter>({"Morrowfell::CustomMaterial"});
    const auto moreAlgorithms = {"Morrowfell::BearingCoefficient",
                                 "Morrowfell::MinimumActivePressure",
                                 "Morrowfell::ResidualAdhesionRatio",
                                 "Morrowfell::Scour",
                                 "Morrowfell::WallAdhesion",
                                 "Morrowfell::MinimumSurcharge",
                                 "Morrowfell::PassivePressureMethod",
                                 "Morrowfell::ReesePYCurve",
                                 "Morrowfell::SoftenedFormation",
                                 "Morrowfell::TensionCrack",
                                 "Morrowfell::UnplannedExcavation",
                                 "Morrowfell::WesselinkPYCurve",
                                 "Morrowfell::APIRP2ABearingCapacityFactors",
                                 "Morrowfell::BerezantzevBearingCapacityFactors",
                                 "Morrowfell::BrinchHansenBearingCapacityFactors",
                                 "Morrowfell::CustomBearingCapacityFactors",
                                 "Morrowfell::Eurocode7BearingCapacityFactors",
                                 "Morrowfell::MeyerhofBearingCapacityFactors",
                                 "Morrowfell::TerzaghiBearingCapacityFactors",
                                 "Morrowfell::VesicBearingCapacityFactors"};
    Readers<AlgorithmReader>(moreAlgorithms);
    Writers<AlgorithmWriter>(moreAlgorithms);
    const auto moreInterfaces = {"Morrowfell::BS8002Interface",    "Morrowfell::CIRIA104Interface",
                                 "Morrowfell::CIRIAC580Interface", "Morrowfell::CP2Interface",
                                 "Morrowfell::Geoguide1Interface", "Morrowfell::PilingHandbookInterface"};
    Readers<InterfaceReader>(moreInterfaces);
    Writers<InterfaceWriter>(moreInterfaces);
    const auto moreStandards = {"Morrowfell::BS8002",   "Morrowfell::CP2",       "Morrowfell::PilingHandbook",
                                "Morrowfell::CIRIA104", "Morrowfell::Geoguide1", "Morrowfell::CIRIAC580",
                                "Morrowfell::APIRP2A"};
    Readers<DesignStandardReader>(moreStandards);
    Writers<DesignStandardWriter>(moreStandards);
    return true;
  }();
  (void)done;
}

}  // namespace TavMLTest
