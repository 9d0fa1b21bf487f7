#include <workbook/GridData.h>

#include <morrowfell/Numbers.h>

#include <cmath>

namespace Morrowfell {

void GridDataSource::DataChanged() {
  if (grid) grid->DataChanged();
}

void ReportRefusedValue(const std::string& text) {
  SignalManager::Instance().Broadcast(new LeafMessage(text, 2), false);
}

double CellNumber(const QVariant& value) {
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int) return value.toDouble();
  const std::string text = value.toString().toStdString();
  const std::optional<double> number = ParseNumber(text);
  if (!number || !std::isfinite(*number)) throw Error("'" + text + "' is not a number");
  return *number;
}

}  // namespace Morrowfell
