#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Morrowfell {

// The one number form of the project file, the options file and the reports: the shortest text that reads back to the
// same double, "." as decimal point whatever the locale; infinities and NaN as "INF", "-INF" and "NaN".
std::string FormatNumber(double value);
// The same text into a buffer of at least number_text_size characters; returns its length.
constexpr std::size_t number_text_size = 32;
std::size_t FormatNumber(double value, char* buffer);

// The double of a text written by FormatNumber (surrounding blanks allowed, "inf"/"nan" in any
// case); none when the text is not a number.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace Morrowfell
