#include <reports/BoreholeReport.h>

#include <boreholes/Borehole.h>
#include <boreholes/Layer.h>
#include <morrowfell/Units.h>

namespace Morrowfell {

int BoreholeReport::Visit(const Borehole& borehole) {
  BeginItem(borehole);
  RecordGuarded(borehole, "length", [&] { return Text(borehole.Length(), SIUnits::m); });
  std::string names;
  std::size_t count = 0;
  for (const auto& layer : borehole.Layers()) {
    if (!layer) continue;
    if (count++ > 0) names += ", ";
    names += layer->Name();
  }
  Record(borehole, "no_of_layers", Count(count));
  Record(borehole, "layers", names);
  return 1;
}

}  // namespace Morrowfell
