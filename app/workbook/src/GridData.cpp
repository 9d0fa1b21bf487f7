/*
 * Helpers the grid data sources share: passing a change on to the grid, reporting a refused value
 * and reading a cell as a number.
 */
#include <workbook/GridData.h>

#include <ui/NumberEdit.h>

namespace Morrowfell {

void GridDataSource::DataChanged() {
  if (grid) grid->DataChanged();
}

void ReportRefusedValue(const std::string& text) {
  SignalManager::Instance().Broadcast(new LeafMessage(text, 2), false);
}

// Numbers pass unparsed; other values must parse, or this throws.
double CellNumber(const QVariant& value) {
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int) return value.toDouble();
  const QString text = value.toString();
  const std::optional<double> number = UI::ReadTypedNumber(text);
  if (!number) throw Error(UI::NotANumberText(text));
  return *number;
}

}  // namespace Morrowfell
