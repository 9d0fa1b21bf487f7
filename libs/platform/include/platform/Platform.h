#pragma once
// Small shared helpers: namespace stripping, pi and the URL prefixes.

#include <numbers>
#include <string>

namespace Morrowfell {

inline constexpr double pi = std::numbers::pi;
inline constexpr long double pi_l = std::numbers::pi_v<long double>;

// The text after the last "::" outside angle brackets:
// "Morrowfell::Corvale::Stage" -> "Stage";
// "Morrowfell::WaterTableGraphic<Morrowfell::GroundWaterTable>" -> "WaterTableGraphic<Morrowfell::GroundWaterTable>".
std::string StripNamespace(const std::string& typeName);

struct URLLoader {
  static const std::string http_prefix;
  static const std::string file_prefix;
  static const std::string ftp_prefix;
  static const std::string https_prefix;
};

}  // namespace Morrowfell
