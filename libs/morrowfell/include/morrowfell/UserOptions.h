#pragma once
// The user options with their factory values.

#include <morrowfell/Quantity.h>

#include <cstdint>
#include <string>

namespace Morrowfell {

struct UserOptions {
  enum VisualAppearanceType : std::uint8_t {
    flat,
    standard,
    ultra_flat,
    office,
    xp,
    vista,
    blue_skin,
    black_skin,
    silver_skin,
    green_skin
  };

  bool auto_hide_panels = true;
  bool show_splash_screen = true;
  bool write_program_log = true;
  // The desktop number of the start-up view.
  std::uint8_t startup_view = 0;
  VisualAppearanceType visual_appearance = standard;
  std::uint32_t open_message_board_threshold = 2;
  bool internal_browser = true;
  bool create_document_on_startup = true;
  std::uint8_t report_format = 0;
  // true = landscape
  bool report_orientation = false;
  // 2 = libxslt (every value uses libxslt here)
  std::uint8_t xslt_engine = 2;

  static bool auto_backup;
  static std::string backup_ext;

 protected:
  Quantity<0, 1, 0> drawing_board_max_depth{50.0};
  Quantity<0, 1, 0> drawing_board_max_height{10.0};
  Quantity<0, 1, 0> drawing_board_max_width{30.0};
};

}  // namespace Morrowfell
