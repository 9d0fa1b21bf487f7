#pragma once

#include <boreholes/Layer.h>
#include <engineering/Classification.h>
#include <engineering/SpaceItem.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

// A column of layers at a plan position, top layer first. A layer may be held by several boreholes (each
// lists the same object) but at most once by one borehole. Depths within the borehole are measured from
// its top, the top of its first layer.
class Borehole : public ItemOf<Borehole, SpaceItem, SpaceItem>, public GeotechnicalConstituent {
 public:
  typedef std::vector<std::shared_ptr<Layer>> LayerList;

  // The three lengths go to SpaceItem unchanged (depth, x, y); no layers.
  Borehole(const std::string& name, const Quantity<0, 1, 0>& p1, const Quantity<0, 1, 0>& p2,
           const Quantity<0, 1, 0>& p3, const std::string& notes);
  Borehole(const std::string& name, const std::string& notes);

  std::string Type() const override;
  std::string Category() const override;
  BitmapResource TypeImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
  CursorResource DroppingCursor() const override;
  CursorResource CopyingCursor() const override;

  // Top layer first.
  const LayerList& Layers() const;
  // The sum of the layers' thicknesses; 0 m without layers.
  Quantity<0, 1, 0> Length() const;

  // Inserts the layer before index position (the size of the list appends). An empty pointer, or a layer
  // this borehole already holds, is refused: false and nothing changes. A position beyond the end throws
  // InvalidArgument("Borehole::Insert").
  bool Insert(std::size_t position, std::shared_ptr<Layer> layer);
  // Insert at the end of the borehole's layers.
  static bool AppendLayer(Borehole& borehole, std::shared_ptr<Layer> layer);
  // Inserts the layer before `before`; appends when `before` is not one of this borehole's layers.
  bool InsertBefore(std::shared_ptr<Layer> layer, std::shared_ptr<Layer> before);
  // False when the layer was not held.
  bool RemoveLayer(std::shared_ptr<Layer> layer);
  void ClearLayers();
  bool HoldsLayer(const std::shared_ptr<const Layer>& layer) const;

  // The depth of the layer's top below the borehole's top; a layer not held throws
  // InvalidArgument("Borehole::DepthOfLayer").
  Quantity<0, 1, 0> DepthOfLayer(const std::shared_ptr<const Layer>& layer) const;
  // The layer whose top <= depth < top + thickness; empty when depth < 0 or depth >= Length().
  std::shared_ptr<Layer> FindLayerAtDepth(const Quantity<0, 1, 0>& depth) const;

  // A removed layer leaves the borehole.
  void DropReferencesTo(const Item& gone) override;

 private:
  LayerList layers_;
};

}  // namespace Morrowfell
