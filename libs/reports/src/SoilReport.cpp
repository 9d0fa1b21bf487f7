#include <reports/SoilReport.h>

#include <engineering/Stiffness.h>
#include <morrowfell/Units.h>
#include <soils/Chalk.h>
#include <soils/Clay.h>
#include <soils/CoarseSilt.h>
#include <soils/CohesiveMadeGround.h>
#include <soils/CohesiveSoil.h>
#include <soils/CustomCohesiveSoil.h>
#include <soils/CustomGranularSoil.h>
#include <soils/DrainedStrength.h>
#include <soils/Gravel.h>
#include <soils/MadeGround.h>
#include <soils/OrganicSoil.h>
#include <soils/RiverSoil.h>
#include <soils/Rock.h>
#include <soils/Sand.h>
#include <soils/Silt.h>
#include <soils/Soil.h>

#include <stdexcept>

namespace Morrowfell {

int SoilReport::Visit(const Gravel& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const Sand& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const Silt& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const CoarseSilt& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const Clay& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const MadeGround& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const CohesiveMadeGround& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const OrganicSoil& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const RiverSoil& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const Rock& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const Chalk& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const CustomGranularSoil& soil) { return RecordSoil(soil); }
int SoilReport::Visit(const CustomCohesiveSoil& soil) { return RecordSoil(soil); }

int SoilReport::RecordSoil(const Soil& soil) {
  BeginItem(soil);
  // The soil's own classification replaces the class name of the common fields.
  RecordGuarded(soil, "class", [&] { return soil.Class(); });
  RecordGuarded(soil, "state", [&] { return soil.State(); });
  RecordGuarded(soil, "strict_validation", [&] { return Text(soil.StrictValidation()); });
  RecordGuarded(soil, "dry_weight", [&] { return Text(soil.DryWeight(), SIUnits::kN_per_m3); });
  RecordGuarded(soil, "wet_weight", [&] { return Text(soil.WetWeight(), SIUnits::kN_per_m3); });
  RecordGuarded(soil, "dry_density", [&] { return Text(soil.DryDensity(), SIUnits::kg_per_m3); });
  RecordGuarded(soil, "wet_density", [&] { return Text(soil.WetDensity(), SIUnits::kg_per_m3); });

  // Without a peak strength the soil answers its critical-state one; the report shows none.
  const bool peak = soil.HasPeakDrainedStrength();
  RecordGuarded(soil, "phi_peak", [&] { return peak ? Text(soil.PeakAngleOfShearing()) : "-"; });
  RecordGuarded(soil, "c_peak", [&] { return peak ? Text(soil.PeakCohesion(), SIUnits::kPa) : "-"; });
  RecordGuarded(soil, "phi_crit", [&] { return Text(soil.CriticalDrainedStrength().AngleOfShearing()); });
  RecordGuarded(soil, "c_crit", [&] { return Text(soil.CriticalDrainedStrength().Cohesion(), SIUnits::kPa); });

  for (unsigned level : {0u, 1u}) {
    const std::string suffix = std::to_string(level);
    const auto stiffness = [&] {
      if (!soil.HasStiffness(level)) throw std::runtime_error("no stiffness");
      return soil.GetStiffness(level);
    };
    RecordGuarded(soil, "g" + suffix, [&] { return Text(stiffness()->ShearModulus(), SIUnits::MPa); });
    RecordGuarded(soil, "e" + suffix, [&] {
      const auto s = stiffness();
      return Text(Stiffness::GtoE(s->ShearModulus(), s->PoissonsRatio()), SIUnits::MPa);
    });
    RecordGuarded(soil, "nu" + suffix, [&] { return Text(stiffness()->PoissonsRatio(), FundamentalUnits::unity); });
  }

  if (const auto* sand = dynamic_cast<const Sand*>(&soil)) {
    RecordGuarded(soil, "carbonate_content", [&] { return Text(sand->CarbonateContent(), FundamentalUnits::unity); });
  }
  if (const auto* cohesive = dynamic_cast<const CohesiveSoil*>(&soil)) {
    RecordGuarded(soil, "cu_min", [&] { return Text(cohesive->MinimumUndrainedStrength(), SIUnits::kPa); });
    RecordGuarded(soil, "cu_increase", [&] { return Text(cohesive->UndrainedStrengthIncrease(), SIUnits::kPa); });
    RecordGuarded(soil, "cu_max", [&] { return Text(cohesive->MaximumUndrainedStrength(), SIUnits::kPa); });
    RecordGuarded(soil, "depth_cu_min", [&] { return Text(cohesive->DepthOfMinimumUndrainedStrength(), SIUnits::m); });
    RecordGuarded(soil, "cu_increase_distance",
                  [&] { return Text(cohesive->UndrainedStrengthIncreaseDistance(), SIUnits::m); });
    RecordGuarded(soil, "depth_cu_max", [&] { return Text(cohesive->DepthOfMaximumUndrainedStrength(), SIUnits::m); });
    RecordGuarded(soil, "half_strain", [&] { return Text(cohesive->UndrainedHalfStrain(), FundamentalUnits::unity); });
  }
  return 1;
}

}  // namespace Morrowfell
