/*
 * Adds the grid rows for interface algorithms. The kinds tied to a named standard or guide get
 * just the rows of InspectAlgorithm, while the two custom kinds also get editable quantities under
 * the algorithm category. Reading goes directly to the item, but writing goes through this class's
 * own setters, so those closures capture the inspector as well as the item, and both must outlive
 * the rows.
 */
#include <inspectors/InterfaceInspector.h>

#include <interfaces/BS8002Interface.h>
#include <interfaces/CIRIA104Interface.h>
#include <interfaces/CIRIAC580Interface.h>
#include <interfaces/CP2Interface.h>
#include <interfaces/CustomInterfaceRatios.h>
#include <interfaces/CustomInterfaceValues.h>
#include <interfaces/Eurocode7Interface.h>
#include <interfaces/Geoguide1Interface.h>
#include <interfaces/InterfacesDLL.h>
#include <interfaces/PilingHandbookInterface.h>

namespace Morrowfell {

namespace {

std::string InterfacesText(int id) { return InterfacesDLL::Instance().LoadString(id); }

}  // namespace

InterfaceInspector::InterfaceInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : AlgorithmInspector(grid, document) {}

InterfaceInspector::~InterfaceInspector() = default;

// The common point for all interface kinds: a row added here would reach the custom ones too,
// since InspectCustomInterface calls it.
int InterfaceInspector::InspectInterface(Algorithm& item) { return InspectAlgorithm(item); }
// A separate step for the two custom kinds, so that something common to them can be added without
// touching the others.
int InterfaceInspector::InspectCustomInterface(Algorithm& item) { return InspectInterface(item); }

// From here to Eurocode7Interface the overloads differ only in the type they accept; none has
// editable rows of its own.
int InterfaceInspector::Visit(CP2Interface& item) { return InspectInterface(item); }
int InterfaceInspector::Visit(PilingHandbookInterface& item) { return InspectInterface(item); }
int InterfaceInspector::Visit(CIRIA104Interface& item) { return InspectInterface(item); }
int InterfaceInspector::Visit(Geoguide1Interface& item) { return InspectInterface(item); }
int InterfaceInspector::Visit(BS8002Interface& item) { return InspectInterface(item); }
int InterfaceInspector::Visit(CIRIAC580Interface& item) { return InspectInterface(item); }
int InterfaceInspector::Visit(Eurocode7Interface& item) { return InspectInterface(item); }

// Shows three ratios, each paired with a limit. The ratios are plain numbers, while the limits
// carry units: an angle for friction and a stress for both adhesions.
int InterfaceInspector::Visit(CustomInterfaceRatios& item) {
  const int result = InspectCustomInterface(item);
  CustomInterfaceRatios* i = &item;
  GridRow* parent = AlgorithmCategory();
  AddQuantityRow(
      parent, InterfacesText(4533), [i] { return i->FrictionRatio(); },
      [this, i](const Scalar& v) { SetFrictionRatio(i, v); });
  AddQuantityRow(
      parent, InterfacesText(4534), [i] { return i->AdhesionRatio(); },
      [this, i](const Scalar& v) { SetAdhesionRatio(i, v); });
  AddQuantityRow(
      parent, InterfacesText(4535), [i] { return i->UndrainedAdhesionRatio(); },
      [this, i](const Scalar& v) { SetUndrainedAdhesionRatio(i, v); });
  // The text numbers jump from 4535 to 4539 because 4536 to 4538 label the rows of
  // CustomInterfaceValues.
  AddQuantityRow(
      parent, InterfacesText(4539), [i] { return i->FrictionLimit(); },
      [this, i](const Angle& v) { SetFrictionLimit(i, v); });
  AddQuantityRow(
      parent, InterfacesText(4540), [i] { return i->AdhesionLimit(); },
      [this, i](const Stress& v) { SetAdhesionLimit(i, v); });
  AddQuantityRow(
      parent, InterfacesText(4541), [i] { return i->UndrainedAdhesionLimit(); },
      [this, i](const Stress& v) { SetUndrainedAdhesionLimit(i, v); });
  return result;
}

// Here friction and the two adhesions are given outright, as an angle and two stresses, so there
// are no ratios or limits to show.
int InterfaceInspector::Visit(CustomInterfaceValues& item) {
  const int result = InspectCustomInterface(item);
  CustomInterfaceValues* i = &item;
  GridRow* parent = AlgorithmCategory();
  AddQuantityRow(
      parent, InterfacesText(4536), [i] { return i->Friction(); }, [this, i](const Angle& v) { SetFriction(i, v); });
  AddQuantityRow(
      parent, InterfacesText(4537), [i] { return i->Adhesion(); }, [this, i](const Stress& v) { SetAdhesion(i, v); });
  AddQuantityRow(
      parent, InterfacesText(4538), [i] { return i->UndrainedAdhesion(); },
      [this, i](const Stress& v) { SetUndrainedAdhesion(i, v); });
  return result;
}

// This and the setters below pass the value on unchanged and check no range, so any limit on it
// must come from the item itself.
void InterfaceInspector::SetFrictionRatio(CustomInterfaceRatios* item, const Scalar& value) {
  item->SetFrictionRatio(value);
}
void InterfaceInspector::SetAdhesionRatio(CustomInterfaceRatios* item, const Scalar& value) {
  item->SetAdhesionRatio(value);
}
void InterfaceInspector::SetUndrainedAdhesionRatio(CustomInterfaceRatios* item, const Scalar& value) {
  item->SetUndrainedAdhesionRatio(value);
}
// The limits take an Angle or a Stress where the ratios take a Scalar, so mixing up a ratio and
// its limit does not fit the signatures.
void InterfaceInspector::SetFrictionLimit(CustomInterfaceRatios* item, const Angle& value) {
  item->SetFrictionLimit(value);
}
void InterfaceInspector::SetAdhesionLimit(CustomInterfaceRatios* item, const Stress& value) {
  item->SetAdhesionLimit(value);
}
void InterfaceInspector::SetUndrainedAdhesionLimit(CustomInterfaceRatios* item, const Stress& value) {
  item->SetUndrainedAdhesionLimit(value);
}
// The last three setters serve CustomInterfaceValues, and so take a different item type from those
// above.
void InterfaceInspector::SetFriction(CustomInterfaceValues* item, const Angle& value) { item->SetFriction(value); }
void InterfaceInspector::SetAdhesion(CustomInterfaceValues* item, const Stress& value) { item->SetAdhesion(value); }
void InterfaceInspector::SetUndrainedAdhesion(CustomInterfaceValues* item, const Stress& value) {
  item->SetUndrainedAdhesion(value);
}

}  // namespace Morrowfell
