#include <reports/TilvernReport.h>

#include <tilvern/Tilvern.h>

namespace Morrowfell {

int TilvernReport::Visit(const ActiveCoefficients& coefficients) { return RecordCoefficients(coefficients); }
int TilvernReport::Visit(const PassiveCoefficients& coefficients) { return RecordCoefficients(coefficients); }
int TilvernReport::Visit(const AtRestCoefficients& coefficients) { return RecordCoefficients(coefficients); }

int TilvernReport::RecordCoefficients(const LimitingCoefficients& coefficients) {
  BeginItem(coefficients);
  RecordGuarded(coefficients, "description", [&] { return coefficients.Description(); });
  RecordGuarded(coefficients, "option", [&] { return coefficients.OptionName(); });
  return 1;
}

}  // namespace Morrowfell
