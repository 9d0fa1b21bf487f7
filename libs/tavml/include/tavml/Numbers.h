#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Morrowfell::XML {

// The shortest text that reads back to the same double, "." as decimal point whatever the locale;
// infinities and NaN as "INF", "-INF" and "NaN".
std::string FormatNumber(double value);

// The double of a text written by FormatNumber (surrounding blanks allowed, "inf"/"nan" in any
// case); none when the text is not a number.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace Morrowfell::XML
