#include "Support.h"

#include <tavml/ActionXML.h>
#include <tavml/BoreholeXML.h>
#include <tavml/ConcreteXML.h>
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
void Readers(std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        ReaderFactory::Instance().Register(key, &R::Create);
}

template <class W>
void Writers(std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        WriterFactory::Instance().Register(key, &W::Create);
}

}  // namespace

void RegisterAll()
{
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
        const auto soils = {"Morrowfell::Gravel",     "Morrowfell::Sand",          "Morrowfell::Silt",
                            "Morrowfell::CoarseSilt", "Morrowfell::Clay",          "Morrowfell::CustomGranularSoil",
                            "Morrowfell::CustomCohesiveSoil", "Morrowfell::MadeGround", "Morrowfell::CohesiveMadeGround",
                            "Morrowfell::OrganicSoil", "Morrowfell::RiverSoil",    "Morrowfell::Rock",
                            "Morrowfell::Chalk"};
        Readers<SoilReader>(soils);
        Writers<SoilWriter>(soils);
        return true;
    }();
    (void)done;
}

}  // namespace TavMLTest
