#include "ReportTestSupport.h"

#include <reports/ActionReport.h>
#include <reports/AlgorithmReport.h>
#include <reports/BoreholeReport.h>
#include <reports/DesignStandardReport.h>
#include <reports/GroundReport.h>
#include <reports/InterfaceReport.h>
#include <reports/LayerReport.h>
#include <reports/ManMadeMaterialReport.h>
#include <reports/OrdnanceDatumReport.h>
#include <reports/ProjectInfoReport.h>
#include <reports/QuorvaneReport.h>
#include <reports/ScenarioReport.h>
#include <reports/SectionReport.h>
#include <reports/SoilReport.h>
#include <reports/SurchargeReport.h>
#include <reports/TilvernReport.h>
#include <reports/WaterTableReport.h>

#include <actions/ForceAction.h>
#include <engineering/ReferencePoints.h>
#include <materials/CustomMaterial.h>
#include <morrowfell/Units.h>
#include <pelmuir/StandingWaterTable.h>
#include <soils/Clay.h>
#include <standards/OtherStandards.h>

using namespace Morrowfell;

namespace {

// Built the way the program's document report is: every family over one virtual record.
struct AllFamilies : ActionReport,
                     AlgorithmReport,
                     QuorvaneReport,
                     BoreholeReport,
                     DesignStandardReport,
                     TilvernReport,
                     GroundReport,
                     InterfaceReport,
                     LayerReport,
                     ManMadeMaterialReport,
                     OrdnanceDatumReport,
                     ProjectInfoReport,
                     ScenarioReport,
                     SectionReport,
                     SoilReport,
                     SurchargeReport,
                     WaterTableReport {};

}  // namespace

TEST(AllFamiliesReport, EachItemReachesItsFamilyAndAllShareOneRecord) {
  AllFamilies report;
  ForceAction force("F", "");
  Clay clay("Clay", "");
  StandingWaterTable sea("Sea", "");
  APIRP2A api("Offshore", "");          // a standard without a family slot
  CustomMaterial timber("Timber", "");  // a material without a family slot
  OrdnanceDatum datum("Datum", "");

  for (const Item* item :
       {static_cast<const Item*>(&force), static_cast<const Item*>(&clay), static_cast<const Item*>(&sea),
        static_cast<const Item*>(&api), static_cast<const Item*>(&timber), static_cast<const Item*>(&datum)})
    EXPECT_EQ(item->Accept(report), 1) << item->Name();

  const Report& record = report;
  EXPECT_EQ(record.GetDisplayText("F", "fz"), "100 kN");
  EXPECT_EQ(record.GetDisplayText("Clay", "cu_max"), "50 kPa");
  EXPECT_EQ(record.GetDisplayText("Sea", "tidal"), "No");
  EXPECT_EQ(record.GetDisplayText("Datum", "type"), "Ordnance Datum");
  // Without a family visit only the common fields are recorded.
  EXPECT_EQ(record.GetDisplayText("Offshore", "type"), "API RP 2A");
  EXPECT_EQ(record.GetDisplayText("Offshore", "gamma_g"), "");
  EXPECT_EQ(record.GetDisplayText("Timber", "class"), "CustomMaterial");
  EXPECT_EQ(record.GetDisplayText("Timber", "mass_density"), "");
}
