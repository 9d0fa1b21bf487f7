#pragma once
// The inspector of boreholes, their soil and rigid layers and standard penetration tests. A borehole
// lists its layers and offers the project's other layers for appending; a layer refers by name to its
// soil, earth-pressure coefficients, limits and algorithms, which the project holds as items.

#include <inspector/ItemInspector.h>

#include <morrowfell/Visitor.h>

#include <memory>
#include <string>

namespace Morrowfell {

class Borehole;
class Layer;
class RigidLayer;
class SoilLayer;
class StandardPenetrationTest;

class BoreholeInspector : public SpaceItemInspector,
                          public Visitor<Borehole, int>,
                          public Visitor<SoilLayer, int>,
                          public Visitor<RigidLayer, int>,
                          public Visitor<StandardPenetrationTest, int> {
 public:
  // The caption of the row that appends a layer, and the text its cell shows.
  static const std::string next_caption;
  static const std::string select_text;

  BoreholeInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~BoreholeInspector() override;

  int Visit(Borehole& borehole) override;
  int Visit(SoilLayer& layer) override;
  int Visit(RigidLayer& layer) override;
  int Visit(StandardPenetrationTest& test) override;

  // The rows soil and rigid layers share; returns 1.
  int InspectLayer(Layer& layer);
  // The collapsed entry "Layer i of n" holding the layer's name; raises the counter.
  void AddLayerEntry(const std::shared_ptr<Layer>& layer, GridRow* parent, int& counter, int count);

  // Appends the layer of that name and rebuilds the rows once the edit is over. An empty name does
  // nothing; a name no layer bears is refused (the rows are still rebuilt, so the list is fresh).
  void AddLayerByName(Borehole* borehole, const std::string& name);

  // An empty name clears the reference; a name no item of the reference's class bears is refused.
  void SetActiveCoefficientsByName(Layer* layer, const std::string& name);
  void SetPassiveCoefficientsByName(Layer* layer, const std::string& name);
  void SetAtRestCoefficientsByName(Layer* layer, const std::string& name);
  void SetSkinFrictionLimitByName(Layer* layer, const std::string& name);
  void SetBearingPressureLimitByName(Layer* layer, const std::string& name);
  void SetAlphaAlgorithmByName(SoilLayer* layer, const std::string& name);
  void SetWallFrictionByName(SoilLayer* layer, const std::string& name);
  void SetLateralEarthPressureCoefficientByName(SoilLayer* layer, const std::string& name);
  // A soil layer's soil cannot be cleared: every name, the empty one too, must be a soil's.
  void SetSoilByName(SoilLayer* layer, const std::string& name);

  CategoryRow* LayerMaterialsCategory() const { return layer_materials_; }
  CategoryRow* LayerEngineeringCategory() const { return layer_engineering_; }

 private:
  CategoryRow* layer_materials_ = nullptr;
  CategoryRow* layer_engineering_ = nullptr;
};

}  // namespace Morrowfell
