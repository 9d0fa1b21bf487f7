#pragma once
// A quantity as refusal texts show it when its limits are given in a unit of their own.

#include <morrowfell/Quantity.h>

#include <locale>
#include <sstream>
#include <string>

namespace Morrowfell {

// The value in the unit, number and unit name, classic locale. Ten significant digits, so that a value
// just beyond a limit does not read as the limit itself.
template <int M, int L, int T>
std::string InUnit(const Quantity<M, L, T>& value, const Quantity<M, L, T>& unit) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out.precision(10);
  out << value.ConvertedTo(unit);
  return out.str();
}

}  // namespace Morrowfell
