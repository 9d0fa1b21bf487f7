#include <reports/SurchargeReport.h>

#include <actions/Variability.h>
#include <morrowfell/Units.h>
#include <surcharges/AreaSurcharge.h>
#include <surcharges/LineSurcharge.h>
#include <surcharges/PointSurcharge.h>
#include <surcharges/StripSurcharge.h>
#include <surcharges/Surcharge.h>
#include <surcharges/UniformSurcharges.h>

namespace Morrowfell {

int SurchargeReport::Visit(const AreaSurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const BuildingSurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const CustomUniformSurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const FootpathSurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const HighwaySurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const ParaLineSurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const ParaStripSurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const PerpLineSurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const PerpStripSurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const PointSurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const RailwaySurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const RampSurcharge& surcharge) { return RecordSurcharge(surcharge); }
int SurchargeReport::Visit(const TriangularSurcharge& surcharge) { return RecordSurcharge(surcharge); }

int SurchargeReport::RecordSurcharge(const Surcharge& surcharge) {
  BeginItem(surcharge);
  RecordGuarded(surcharge, "variability", [&] { return surcharge.GetVariability().str(); });

  if (const auto* uniform = dynamic_cast<const UniformSurcharge*>(&surcharge)) {
    RecordGuarded(surcharge, "magnitude", [&] { return Text(uniform->Magnitude(), SIUnits::kPa); });
  } else if (const auto* line = dynamic_cast<const LineSurcharge*>(&surcharge)) {
    RecordGuarded(surcharge, "magnitude", [&] { return Text(line->Magnitude(), SIUnits::kN_per_m); });
  } else if (const auto* point = dynamic_cast<const PointSurcharge*>(&surcharge)) {
    RecordGuarded(surcharge, "magnitude", [&] { return Text(point->Magnitude(), SIUnits::kN); });
  } else if (const auto* strip = dynamic_cast<const StripSurcharge*>(&surcharge)) {
    RecordGuarded(surcharge, "magnitude", [&] { return Text(strip->Magnitude(), SIUnits::kPa); });
    RecordGuarded(surcharge, "width", [&] { return Text(strip->Width(), SIUnits::m); });
  } else if (const auto* area = dynamic_cast<const AreaSurcharge*>(&surcharge)) {
    RecordGuarded(surcharge, "magnitude", [&] { return Text(area->Magnitude(), SIUnits::kPa); });
    RecordGuarded(surcharge, "x_width", [&] { return Text(area->XWidth(), SIUnits::m); });
    RecordGuarded(surcharge, "y_width", [&] { return Text(area->YWidth(), SIUnits::m); });
  }

  if (const auto* triangle = dynamic_cast<const TriangularSurcharge*>(&surcharge))
    RecordGuarded(surcharge, "peak_offset", [&] { return Text(triangle->PeakOffset(), SIUnits::m); });
  if (const auto* highway = dynamic_cast<const HighwaySurcharge*>(&surcharge))
    RecordGuarded(surcharge, "loading", [&] { return highway->LoadingName(); });
  if (const auto* railway = dynamic_cast<const RailwaySurcharge*>(&surcharge))
    RecordGuarded(surcharge, "loading", [&] { return railway->LoadingName(); });
  if (const auto* building = dynamic_cast<const BuildingSurcharge*>(&surcharge))
    RecordGuarded(surcharge, "no_of_stories", [&] { return std::to_string(building->NoOfStories()); });
  return 1;
}

}  // namespace Morrowfell
