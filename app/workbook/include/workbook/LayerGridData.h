#pragma once
// The layer table of the Borehole sheet: one row per layer of one borehole, top first. Lengths in
// metres and angles in degrees, whatever the person's unit choice.

#include <workbook/GridData.h>

#include <boreholes/Borehole.h>
#include <boreholes/Layer.h>

#include <boost/signals2/connection.hpp>

namespace Morrowfell {

class LayerGridData : public GridData<Layer> {
 public:
  // The document supplies the names a renamed layer must not take.
  LayerGridData(TMfGrid* grid, std::weak_ptr<const Borehole> borehole,
                std::weak_ptr<const BaseDocument> document = std::weak_ptr<const BaseDocument>());
  ~LayerGridData() override;

  void LoadLayers();
  void OnItemChanged(const ItemSignalPtr& item);
  void OnDocumentClosed();

  static void SetSoilLayerFlag(Layer& layer, const QVariant& value);
  static void SetDrained(Layer& layer, const QVariant& value);

 private:
  boost::signals2::scoped_connection documentClosedConnection;
  boost::signals2::scoped_connection itemChangedConnection;
  std::weak_ptr<const Borehole> borehole;
};

}  // namespace Morrowfell
