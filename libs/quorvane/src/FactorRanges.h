#pragma once
// The ranges of user-given bearing-capacity factors, the same wherever a factor is typed in.

#include "Texts.h"

#include <algorithms/Algorithm.h>
#include <platform/Platform.h>
#include <platform/Range.h>
#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell::FactorRanges {

using Scalar = Algorithm::Scalar;

struct FactorRange {
  int text;     // the range text, inclusive or exclusive below
  int caption;  // the factor's row caption
  double minimum;
  double maximum;
  bool lowerExclusive;
};

inline constexpr FactorRange nq{QuorvaneTexts::range, QuorvaneTexts::nq_caption, 1.0, 1000.0, false};
inline constexpr FactorRange nc{QuorvaneTexts::exclusive_range, QuorvaneTexts::nc_caption, 0.0, 1000.0, true};
inline constexpr FactorRange ny{QuorvaneTexts::range, QuorvaneTexts::ny_caption, 0.0, 2000.0, false};

inline bool IsValid(const Scalar& value, const FactorRange& range) {
  return InRange(value, {Scalar(range.minimum), Scalar(range.maximum)}, range.lowerExclusive);
}

// Refuses a factor outside its range, naming the item that was given it.
[[noreturn]] inline void Refuse(const Algorithm& item, const Scalar& value, const FactorRange& range) {
  const QuorvaneDLL& texts = QuorvaneDLL::Instance();
  throw Algorithm::OutOfRangeError(
      ReplaceEvery(texts.LoadString(range.text), "<Property/>", texts.LoadString(range.caption)), item.Name(),
      value.InBaseUnits(), Scalar(range.minimum), Scalar(range.maximum));
}

}  // namespace Morrowfell::FactorRanges
