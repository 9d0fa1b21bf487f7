#pragma once
// Small shared helpers: namespace stripping, tag replacement, pi and the URL prefixes.

#include <numbers>
#include <string>

namespace Morrowfell {

inline constexpr double pi = std::numbers::pi;
inline constexpr long double pi_l = std::numbers::pi_v<long double>;

// The text after the last "::" outside angle brackets:
// "Morrowfell::Corvale::Stage" -> "Stage";
// "Morrowfell::WaterTableGraphic<Morrowfell::GroundWaterTable>" -> "WaterTableGraphic<Morrowfell::GroundWaterTable>".
std::string StripNamespace(const std::string& typeName);

// The text with every occurrence of the tag replaced by the value. The search goes on after each
// inserted value, so a value that holds the tag is not replaced again; an empty tag changes nothing.
std::string ReplaceEvery(std::string text, const std::string& tag, const std::string& value);

struct URLLoader {
  static const std::string http_prefix;
  static const std::string file_prefix;
  static const std::string ftp_prefix;
  static const std::string https_prefix;
};

}  // namespace Morrowfell
