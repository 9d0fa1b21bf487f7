#pragma once
// The inspector of surcharges: the variability row of a direct action, then each kind's magnitude,
// extent and loading rows.

#include <inspectors/ActionInspector.h>

namespace Morrowfell {

class AreaSurcharge;
class BuildingSurcharge;
class CustomUniformSurcharge;
class FootpathSurcharge;
class HighwaySurcharge;
class LineSurcharge;
class ParaLineSurcharge;
class ParaStripSurcharge;
class PerpLineSurcharge;
class PerpStripSurcharge;
class PointSurcharge;
class RailwaySurcharge;
class RampSurcharge;
class StripSurcharge;
class Surcharge;
class TriangularSurcharge;
class UniformSurcharge;

class SurchargeInspector : public ActionInspector,
                           public Visitor<CustomUniformSurcharge, int>,
                           public Visitor<HighwaySurcharge, int>,
                           public Visitor<RailwaySurcharge, int>,
                           public Visitor<FootpathSurcharge, int>,
                           public Visitor<BuildingSurcharge, int>,
                           public Visitor<PerpLineSurcharge, int>,
                           public Visitor<ParaLineSurcharge, int>,
                           public Visitor<PointSurcharge, int>,
                           public Visitor<PerpStripSurcharge, int>,
                           public Visitor<ParaStripSurcharge, int>,
                           public Visitor<AreaSurcharge, int>,
                           public Visitor<RampSurcharge, int>,
                           public Visitor<TriangularSurcharge, int> {
 public:
  // The captions of the loading and storey rows.
  static const std::string type_of_loading;
  static const std::string no_of_stories;

  SurchargeInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~SurchargeInspector() override;

  // Forces, moments and combinations are not surcharges: no rows.
  int Visit(ForceAction& action) override;
  int Visit(MomentAction& action) override;
  int Visit(CombinationOfActions& combination) override;

  int Visit(CustomUniformSurcharge& surcharge) override;
  int Visit(HighwaySurcharge& surcharge) override;
  int Visit(RailwaySurcharge& surcharge) override;
  int Visit(FootpathSurcharge& surcharge) override;
  int Visit(BuildingSurcharge& surcharge) override;
  int Visit(PerpLineSurcharge& surcharge) override;
  int Visit(ParaLineSurcharge& surcharge) override;
  int Visit(PointSurcharge& surcharge) override;
  int Visit(PerpStripSurcharge& surcharge) override;
  int Visit(ParaStripSurcharge& surcharge) override;
  int Visit(AreaSurcharge& surcharge) override;
  int Visit(RampSurcharge& surcharge) override;
  int Visit(TriangularSurcharge& surcharge) override;

  // Each returns 1, the value of the common rows.
  int AddSurchargeRows(Surcharge& surcharge);
  int AddUniformSurchargeRows(UniformSurcharge& surcharge);
  int AddLineSurchargeRows(LineSurcharge& surcharge);
  int AddStripSurchargeRows(StripSurcharge& surcharge);

  // A text that is not a whole number is refused.
  void SetNoOfStoriesByName(BuildingSurcharge* surcharge, const std::string& text);
};

}  // namespace Morrowfell
