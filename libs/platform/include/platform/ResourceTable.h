#pragma once
// The compiled-in resources of one module: texts, pictures, cursors and the version block.
// Tables are generated at build time (mf_add_resources) and constant-initialised.

#include <cstdint>
#include <span>
#include <string_view>

namespace Morrowfell {

struct StringEntry {
  int id;
  std::string_view text;  // UTF-8
};

struct ImageEntry {
  int id;
  std::span<const std::uint8_t> data;  // PNG, or SVG for a picture drawn as vectors
  int hot_x;                           // cursors only
  int hot_y;
  int width;   // the size in pixels the picture is drawn at (a vector picture serving as the large one of
  int height;  // its drawing is drawn larger than its file says)
};

struct VersionBlock {
  std::string_view product_name, product_version, file_description, company_name, legal_copyright, legal_trademarks,
      comments, special_build;
  std::uint32_t file_version_ms, file_version_ls, product_version_ms, product_version_ls, file_flags_mask, file_flags;
};

struct ResourceTable {
  std::string_view module;               // the module key ("vizerive")
  std::span<const StringEntry> strings;  // each span sorted by id
  std::span<const ImageEntry> bitmaps;
  std::span<const ImageEntry> cursors;
  std::span<const ImageEntry> icons;
  const VersionBlock* version;
};

}  // namespace Morrowfell
