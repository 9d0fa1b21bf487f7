#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class SoilStructureInterface;
class CP2Interface;
class PilingHandbookInterface;
class CIRIA104Interface;
class Geoguide1Interface;
class CIRIAC580Interface;
class BS8002Interface;
class Eurocode7Interface;
class CustomInterfaceRatios;
class CustomInterfaceValues;

// Soil-structure interfaces: the description, and the ratios and limits or the values a user gave.
class InterfaceReport : public virtual Report,
                        public Visitor<const CP2Interface, int>,
                        public Visitor<const PilingHandbookInterface, int>,
                        public Visitor<const CIRIA104Interface, int>,
                        public Visitor<const Geoguide1Interface, int>,
                        public Visitor<const CIRIAC580Interface, int>,
                        public Visitor<const BS8002Interface, int>,
                        public Visitor<const Eurocode7Interface, int>,
                        public Visitor<const CustomInterfaceRatios, int>,
                        public Visitor<const CustomInterfaceValues, int> {
 public:
  using Report::Visit;
  int Visit(const CP2Interface& surface) override;
  int Visit(const PilingHandbookInterface& surface) override;
  int Visit(const CIRIA104Interface& surface) override;
  int Visit(const Geoguide1Interface& surface) override;
  int Visit(const CIRIAC580Interface& surface) override;
  int Visit(const BS8002Interface& surface) override;
  int Visit(const Eurocode7Interface& surface) override;
  int Visit(const CustomInterfaceRatios& surface) override;
  int Visit(const CustomInterfaceValues& surface) override;

 private:
  int RecordInterface(const SoilStructureInterface& surface);
};

}  // namespace Morrowfell
