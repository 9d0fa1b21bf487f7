#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class Layer;
class SoilLayer;
class RigidLayer;

// Layers of a borehole: thickness, dip and the items they refer to (by name, "-" for none); a soil
// layer also its soil and behaviour, a rigid layer its unit weight.
class LayerReport : public virtual Report, public Visitor<const SoilLayer, int>, public Visitor<const RigidLayer, int> {
 public:
  using Report::Visit;
  int Visit(const SoilLayer& layer) override;
  int Visit(const RigidLayer& layer) override;

 private:
  void RecordLayer(const Layer& layer);
};

}  // namespace Morrowfell
