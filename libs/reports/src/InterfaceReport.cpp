#include <reports/InterfaceReport.h>

#include <interfaces/Interfaces.h>
#include <morrowfell/Units.h>

namespace Morrowfell {

int InterfaceReport::Visit(const CP2Interface& surface) { return RecordInterface(surface); }
int InterfaceReport::Visit(const PilingHandbookInterface& surface) { return RecordInterface(surface); }
int InterfaceReport::Visit(const CIRIA104Interface& surface) { return RecordInterface(surface); }
int InterfaceReport::Visit(const Geoguide1Interface& surface) { return RecordInterface(surface); }
int InterfaceReport::Visit(const CIRIAC580Interface& surface) { return RecordInterface(surface); }
int InterfaceReport::Visit(const BS8002Interface& surface) { return RecordInterface(surface); }
int InterfaceReport::Visit(const Eurocode7Interface& surface) { return RecordInterface(surface); }

int InterfaceReport::Visit(const CustomInterfaceRatios& surface) {
  RecordInterface(surface);
  RecordGuarded(surface, "friction_ratio", [&] { return Text(surface.FrictionRatio(), FundamentalUnits::unity); });
  RecordGuarded(surface, "adhesion_ratio", [&] { return Text(surface.AdhesionRatio(), FundamentalUnits::unity); });
  RecordGuarded(surface, "undrained_adhesion_ratio",
                [&] { return Text(surface.UndrainedAdhesionRatio(), FundamentalUnits::unity); });
  RecordGuarded(surface, "friction_limit", [&] { return Text(surface.FrictionLimit()); });
  RecordGuarded(surface, "adhesion_limit", [&] { return Text(surface.AdhesionLimit(), SIUnits::kPa); });
  RecordGuarded(surface, "undrained_adhesion_limit",
                [&] { return Text(surface.UndrainedAdhesionLimit(), SIUnits::kPa); });
  return 1;
}

int InterfaceReport::Visit(const CustomInterfaceValues& surface) {
  RecordInterface(surface);
  RecordGuarded(surface, "friction", [&] { return Text(surface.Friction()); });
  RecordGuarded(surface, "adhesion", [&] { return Text(surface.Adhesion(), SIUnits::kPa); });
  RecordGuarded(surface, "undrained_adhesion", [&] { return Text(surface.UndrainedAdhesion(), SIUnits::kPa); });
  return 1;
}

int InterfaceReport::RecordInterface(const SoilStructureInterface& surface) {
  BeginItem(surface);
  RecordGuarded(surface, "description", [&] { return surface.Description(); });
  return 1;
}

}  // namespace Morrowfell
