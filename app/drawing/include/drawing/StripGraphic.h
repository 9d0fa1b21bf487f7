#pragma once
// What the board's borehole strips know of the graphic they draw their borehole with: where the strip
// lies in the world and which part of the borehole the user has picked. The graphics library above
// supplies the drawing itself.

#include <drawing/SpaceItemGraphic.h>

#include <boreholes/Borehole.h>

#include <cstdint>

namespace Morrowfell {

class StripGraphic : public SpaceItemGraphic {
 public:
  // What the strip has selected: the whole borehole, a layer (its left half) or the layer's soil.
  enum Part : std::uint8_t { whole_borehole = 0, selected_layer = 1, selected_soil = 2 };

  explicit StripGraphic(ItemPtr borehole);

  std::shared_ptr<const Borehole> GetBorehole() const;
  const LengthRect& StripBounds() const { return strip_bounds_; }
  void SetStripBounds(const LengthRect& bounds) { strip_bounds_ = bounds; }
  std::uint8_t SelectedPart() const { return selected_part_; }
  void SetSelectedPart(std::uint8_t part) { selected_part_ = part; }
  std::shared_ptr<const Layer> SelectedLayer() const { return selected_layer_; }
  void SetSelectedLayer(std::shared_ptr<const Layer> layer) { selected_layer_ = std::move(layer); }

 private:
  std::uint8_t selected_part_ = whole_borehole;
  LengthRect strip_bounds_;
  std::shared_ptr<const Layer> selected_layer_;
};

}  // namespace Morrowfell
