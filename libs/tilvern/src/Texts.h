#pragma once
// Numbers of the earth-pressure library's texts used by more than one class.

namespace Morrowfell::TilvernTexts {
constexpr int kind = 5500;
constexpr int category = 5501;
constexpr int ka_caption = 5520;
constexpr int kac_caption = 5521;
constexpr int kp_caption = 5522;
constexpr int kpc_caption = 5523;
constexpr int k0_caption = 5533;
constexpr int rankine = 5540;
constexpr int coulomb = 5541;
constexpr int jaky = 5542;
constexpr int mayne_kulhawy = 5543;
constexpr int range = 5590;
constexpr int domain = 5591;
constexpr int user_defined = 4005;  // of the algorithms library
constexpr int kind_bitmap = 5500;
constexpr int dropping_cursor = 5500;
constexpr int copying_cursor = 5501;
}  // namespace Morrowfell::TilvernTexts
