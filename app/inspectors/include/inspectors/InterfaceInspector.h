/*
 * Declares one grid inspector that serves nine interface classes, with a Visit overload for each
 * concrete class. It builds on AlgorithmInspector and so has that class's algorithm and sample
 * categories. The Inspect methods take the common Algorithm base, so different kinds can share
 * them, while the setters take a pointer to the one custom class they edit and a value typed by
 * dimension.
 */
#pragma once
// The inspector of soil-structure interfaces: those that follow a standard show their description
// only; the two user-defined kinds the ratios (with their limits) or the values a person sets.

#include <inspectors/AlgorithmInspector.h>

namespace Morrowfell {

// Forward declarations are enough while the classes appear only as references, pointers and
// template arguments; code that passes one of them on as an Algorithm needs its full definition.
class CP2Interface;
class PilingHandbookInterface;
class CIRIA104Interface;
class Geoguide1Interface;
class BS8002Interface;
class CIRIAC580Interface;
class Eurocode7Interface;
class CustomInterfaceRatios;
class CustomInterfaceValues;

// A further kind needs both a Visitor base here and a Visit overload below; override makes the
// compiler reject an overload that has no matching base.
class InterfaceInspector : public AlgorithmInspector,
                           public Visitor<CP2Interface, int>,
                           public Visitor<PilingHandbookInterface, int>,
                           public Visitor<CIRIA104Interface, int>,
                           public Visitor<Geoguide1Interface, int>,
                           public Visitor<BS8002Interface, int>,
                           public Visitor<CIRIAC580Interface, int>,
                           public Visitor<Eurocode7Interface, int>,
                           public Visitor<CustomInterfaceRatios, int>,
                           public Visitor<CustomInterfaceValues, int> {
 public:
  using Scalar = Quantity<0, 0, 0>;
  using Stress = Quantity<1, -1, -2>;

  InterfaceInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~InterfaceInspector() override;

  int Visit(CP2Interface& item) override;
  int Visit(PilingHandbookInterface& item) override;
  int Visit(CIRIA104Interface& item) override;
  int Visit(Geoguide1Interface& item) override;
  int Visit(BS8002Interface& item) override;
  int Visit(CIRIAC580Interface& item) override;
  int Visit(Eurocode7Interface& item) override;
  int Visit(CustomInterfaceRatios& item) override;
  int Visit(CustomInterfaceValues& item) override;

  // The common rows and the description; returns 1.
  int InspectInterface(Algorithm& item);
  // Takes the base class because the ratio and value kinds are separate classes.
  int InspectCustomInterface(Algorithm& item);

  // Ratios are dimensionless, whereas the limits below carry units: an angle for friction, a
  // stress for both adhesions.
  void SetFrictionRatio(CustomInterfaceRatios* item, const Scalar& value);
  void SetAdhesionRatio(CustomInterfaceRatios* item, const Scalar& value);
  void SetUndrainedAdhesionRatio(CustomInterfaceRatios* item, const Scalar& value);
  void SetFrictionLimit(CustomInterfaceRatios* item, const Angle& value);
  void SetAdhesionLimit(CustomInterfaceRatios* item, const Stress& value);
  void SetUndrainedAdhesionLimit(CustomInterfaceRatios* item, const Stress& value);
  void SetFriction(CustomInterfaceValues* item, const Angle& value);
  // Shares its signature with the undrained setter below, so binding a row to the wrong one of the
  // two still compiles.
  void SetAdhesion(CustomInterfaceValues* item, const Stress& value);
  void SetUndrainedAdhesion(CustomInterfaceValues* item, const Stress& value);
};

}  // namespace Morrowfell
