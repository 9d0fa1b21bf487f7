#pragma once
// Numbers of the bearing-capacity library's texts used by more than one class.

namespace Morrowfell::QuorvaneTexts {
constexpr int kind = 11500;
constexpr int category = 11501;
constexpr int nc_caption = 11527;
constexpr int nq_caption = 11528;
constexpr int ny_caption = 11529;
constexpr int k0_caption = 11530;
constexpr int irr_caption = 11531;
constexpr int range = 11550;
constexpr int exclusive_range = 11551;
constexpr int domain = 11553;
constexpr int first_option = 11560;
constexpr int kind_bitmap = 11500;
constexpr int dropping_cursor = 11500;
constexpr int copying_cursor = 11501;
}  // namespace Morrowfell::QuorvaneTexts
