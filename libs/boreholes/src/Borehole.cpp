/*
 * Keeps the layers as an ordered list of shared pointers and works out each depth on demand by
 * adding thicknesses from the top down. No depth is stored, so changing a layer's thickness shifts
 * everything beneath it in each borehole that shares it. AppendLayer and InsertBefore both go
 * through Insert, which keeps empty and repeated entries out; the summing loops rely on this when
 * they dereference entries unchecked.
 */
#include <boreholes/Borehole.h>

#include "Texts.h"

#include <algorithm>

namespace Morrowfell {

namespace {

using LengthQ = Quantity<0, 1, 0>;

}  // namespace

Borehole::Borehole(const std::string& name, const LengthQ& p1, const LengthQ& p2, const LengthQ& p3,
                   const std::string& notes)
    : ItemOf(name, p1, p2, p3, notes) {}

Borehole::Borehole(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

void Borehole::DropReferencesTo(const Item& gone) {
  // Matches by address, both sides viewed as Item; the remaining layers keep their order and move
  // up.
  std::erase_if(
      layers_, [&gone](const std::shared_ptr<Layer>& layer) { return static_cast<const Item*>(layer.get()) == &gone; });
}

std::string Borehole::Type() const { return BoreholesString(BoreholesText::borehole); }

std::string Borehole::Category() const { return BoreholesString(BoreholesText::category); }

BitmapResource Borehole::TypeImage(bool large) const {
  return BitmapResource(BoreholesPicture::borehole, BoreholesDLL::Instance(), large);
}

BitmapResource Borehole::CategoryImage(bool large) const {
  return BitmapResource(BoreholesPicture::category, BoreholesDLL::Instance(), large);
}

CursorResource Borehole::DroppingCursor() const {
  return CursorResource(BoreholesPicture::dropping_cursor, BoreholesDLL::Instance());
}

CursorResource Borehole::CopyingCursor() const {
  return CursorResource(BoreholesPicture::copying_cursor, BoreholesDLL::Instance());
}

const Borehole::LayerList& Borehole::Layers() const { return layers_; }

LengthQ Borehole::Length() const {
  LengthQ total;
  for (const auto& layer : layers_) {
    total += layer->Thickness();
  }
  return total;
}

bool Borehole::HoldsLayer(const std::shared_ptr<const Layer>& layer) const {
  return layer && std::any_of(layers_.begin(), layers_.end(),
                              [&layer](const std::shared_ptr<Layer>& held) { return held == layer; });
}

bool Borehole::Insert(std::size_t position, std::shared_ptr<Layer> layer) {
  // Tested before the layer, so a position beyond the end throws even when the layer would be
  // refused.
  if (position > layers_.size()) {
    throw InvalidArgument("Borehole::Insert");
  }
  // One borehole lists a layer once: a second entry would double its thickness in the column.
  if (!layer || HoldsLayer(layer)) {
    return false;
  }
  layers_.insert(layers_.begin() + static_cast<LayerList::difference_type>(position), std::move(layer));
  return true;
}

bool Borehole::AppendLayer(Borehole& borehole, std::shared_ptr<Layer> layer) {
  return borehole.Insert(borehole.Layers().size(), std::move(layer));
}

bool Borehole::InsertBefore(std::shared_ptr<Layer> layer, std::shared_ptr<Layer> before) {
  const auto found = std::find(layers_.begin(), layers_.end(), before);
  // An unknown layer leaves found at the end, so its offset equals the list size: with three
  // layers, the second gives 1 and a stranger 3. Moving a held layer needs RemoveLayer first, as
  // Insert refuses it.
  const auto position = before ? static_cast<std::size_t>(found - layers_.begin()) : layers_.size();
  return Insert(position, std::move(layer));
}

bool Borehole::RemoveLayer(std::shared_ptr<Layer> layer) {
  const auto found = std::find(layers_.begin(), layers_.end(), layer);
  if (!layer || found == layers_.end()) {
    return false;
  }
  layers_.erase(found);
  return true;
}

void Borehole::ClearLayers() { layers_.clear(); }

LengthQ Borehole::DepthOfLayer(const std::shared_ptr<const Layer>& layer) const {
  LengthQ top;
  for (const auto& held : layers_) {
    // Thicknesses of 2, 3 and 4 m put the third layer's top at 5 m.
    if (layer && held == layer) {
      return top;
    }
    top += held->Thickness();
  }
  throw InvalidArgument("Borehole::DepthOfLayer");
}

std::shared_ptr<Layer> Borehole::FindLayerAtDepth(const LengthQ& depth) const {
  if (depth < LengthQ()) {
    return {};
  }
  LengthQ top;
  for (const auto& layer : layers_) {
    const LengthQ bottom = top + layer->Thickness();
    // The bottom is excluded, so a boundary belongs to the lower layer: with 2 m over 3 m, a depth
    // of 2 m finds the second layer and 5 m finds none.
    if (top <= depth && depth < bottom) {
      return layer;
    }
    top = bottom;
  }
  return {};
}

}  // namespace Morrowfell
