#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class Soil;
class Gravel;
class Sand;
class Silt;
class CoarseSilt;
class Clay;
class MadeGround;
class CohesiveMadeGround;
class OrganicSoil;
class RiverSoil;
class Rock;
class Chalk;
class CustomGranularSoil;
class CustomCohesiveSoil;

// Soils: classification, unit weights and densities, drained strength, stiffness at both strain levels
// and, for cohesive soils, the undrained strength profile. A value the soil does not have reads "-".
class SoilReport : public virtual Report,
                   public Visitor<const Gravel, int>,
                   public Visitor<const Sand, int>,
                   public Visitor<const Silt, int>,
                   public Visitor<const CoarseSilt, int>,
                   public Visitor<const Clay, int>,
                   public Visitor<const MadeGround, int>,
                   public Visitor<const CohesiveMadeGround, int>,
                   public Visitor<const OrganicSoil, int>,
                   public Visitor<const RiverSoil, int>,
                   public Visitor<const Rock, int>,
                   public Visitor<const Chalk, int>,
                   public Visitor<const CustomGranularSoil, int>,
                   public Visitor<const CustomCohesiveSoil, int> {
 public:
  using Report::Visit;
  int Visit(const Gravel& soil) override;
  int Visit(const Sand& soil) override;
  int Visit(const Silt& soil) override;
  int Visit(const CoarseSilt& soil) override;
  int Visit(const Clay& soil) override;
  int Visit(const MadeGround& soil) override;
  int Visit(const CohesiveMadeGround& soil) override;
  int Visit(const OrganicSoil& soil) override;
  int Visit(const RiverSoil& soil) override;
  int Visit(const Rock& soil) override;
  int Visit(const Chalk& soil) override;
  int Visit(const CustomGranularSoil& soil) override;
  int Visit(const CustomCohesiveSoil& soil) override;

 private:
  int RecordSoil(const Soil& soil);
};

}  // namespace Morrowfell
