// The options file: UTF-8 lines "key=value" under one "[Options]" section, keys named after the
// option members; booleans true/false, numbers in shortest round-trip form, lengths in metres.

#include <morrowfell/BaseApplication.h>

#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/Numbers.h>

#include <platform/Error.h>
#include <platform/SafeFile.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Morrowfell {

namespace {

// The carriage return counts as blank, so a file with CRLF line ends reads the same. The result is
// a view into the argument and lasts only as long as its text.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// Takes plain decimal digits from end to end. "12x" stops early and is refused, "-1" and "+1" do
// not start as an unsigned number, and a value too large for the type comes back as an error, not
// wrapped round.
std::optional<unsigned long long> ParseUnsigned(std::string_view text, unsigned long long maximum) {
  unsigned long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value > maximum) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", so these need their own check. A decimal comma, as in
  // "2,5", ends the number early and is refused whatever the locale.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

const char* BoolText(bool value) { return value ? "true" : "false"; }

// A dot and one to three letters or digits.
bool IsBackupExtension(std::string_view text) {
  // The length includes the dot: ".bak" has 4 characters and passes, ".html" has 5 and fails.
  if (text.size() < 2 || text.size() > 4 || text[0] != '.') return false;
  for (const char c : text.substr(1)) {
    // Plain ASCII ranges keep the test independent of the locale. Path separators and a second dot
    // fail here.
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

// The most an options file may hold; it holds a few hundred bytes.
constexpr std::size_t options_file_limit = 1 << 20;

// The whole options file. Only a regular file is read: a FIFO would hold the start-up until someone
// writes to it, and a link to an endless device would fill the memory; nor is more read than an
// options file can hold.
template <class Fail>
std::string ReadOptionsFile(const std::filesystem::path& path, const Fail& fail) {
  const std::string not_regular = MorrowfellDLL::Instance().LoadString(1536);
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) throw fail(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) throw fail(not_regular);
  // Without waiting, should it have become something else in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throw fail(std::strerror(errno));
  std::string text;
  int error = 0;
  // The open descriptor is asked again, because the path may have come to name something else
  // since the stat above. This answer is about what is really read.
  bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (regular) {
    char buffer[16384];
    // The loop may run past the limit by up to one buffer, which is how an oversized file is
    // noticed. A file of exactly 1048576 bytes gets one more read, finds the end and is accepted.
    while (text.size() <= options_file_limit) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      // Kept now, because the close below may overwrite errno; the throw waits until the
      // descriptor is closed.
      if (got < 0) error = errno;
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  if (!regular) throw fail(not_regular);
  if (error != 0) throw fail(std::strerror(error));
  if (text.size() > options_file_limit) {
    throw fail(Error(MorrowfellDLL::Instance().LoadString(1537))
                   .Replace("<Size/>", std::to_string(options_file_limit >> 20) + " MB")
                   .what());
  }
  return text;
}

}  // namespace

void BaseApplication::ResetUserOptions() {
  // Assigns only the UserOptions part of the application, and the rest of the object stays as it
  // is. The two backup settings are then put back by name.
  static_cast<UserOptions&>(*this) = UserOptions();
  auto_backup = true;
  backup_ext = ".bak";
}

void BaseApplication::LoadUserOptions() {
  // Defaults come first, so a key absent from the file, or one with a refused value, ends up at
  // its default. If reading the file throws, the defaults are already in place.
  ResetUserOptions();
  refused_options_.clear();
  const auto path = ConfigFile();
  std::error_code ec;
  // With an error code this does not throw: a path that cannot be examined counts as no file, and
  // the defaults stand.
  if (!std::filesystem::exists(path, ec)) return;

  auto fail = [&](const std::string& reason) {
    return Error(MorrowfellDLL::Instance().LoadString(1520))
        .Replace("<Path/>", path.string())
        .Replace("<Error/>", reason);
  };
  // Caught ahead of the read so that the message names a directory, not just something that is no
  // regular file.
  if (std::filesystem::is_directory(path, ec)) throw fail(std::strerror(EISDIR));
  std::istringstream in(ReadOptionsFile(path, fail));

  // Each reader stores the value and says true, or leaves the option and says false.
  auto set_bool = [](bool& member) {
    // Captures the option itself through the reference, so the reader stays valid after set_bool
    // has returned.
    return [&member](std::string_view value) {
      const auto parsed = ParseBool(value);
      if (parsed) member = *parsed;
      return parsed.has_value();
    };
  };
  auto set_byte = [](std::uint8_t& member, unsigned maximum) {
    return [&member, maximum](std::string_view value) {
      const auto parsed = ParseUnsigned(value, maximum);
      if (parsed) member = static_cast<std::uint8_t>(*parsed);
      return parsed.has_value();
    };
  };
  auto set_length = [](Quantity<0, 1, 0>& member) {
    return [&member](std::string_view value) {
      const auto parsed = ParseDouble(value);
      // Both bounds are allowed: 1 and 10000 metres pass, while 0.5 is refused and leaves the
      // length unchanged.
      if (!parsed || *parsed < 1.0 || *parsed > 10000.0) return false;
      member = Quantity<0, 1, 0>(*parsed);
      return true;
    };
  };
  // Maps each key to its reader. The keys must match those SaveUserOptions writes, as an unmatched
  // key is skipped without a report. The readers refer to this object's options, and the map lives
  // only for this call.
  const std::map<std::string_view, std::function<bool(std::string_view)>> readers = {
      {"auto_hide_panels", set_bool(auto_hide_panels)},
      {"show_splash_screen", set_bool(show_splash_screen)},
      {"write_program_log", set_bool(write_program_log)},
      {"startup_view", set_byte(startup_view, 7)},
      {"visual_appearance",
       [this](std::string_view value) {
         // green_skin is the highest number accepted, and the range is checked before the cast to
         // the enumeration.
         const auto parsed = ParseUnsigned(value, green_skin);
         if (parsed) visual_appearance = static_cast<VisualAppearanceType>(*parsed);
         return parsed.has_value();
       }},
      {"drawing_board_max_depth", set_length(drawing_board_max_depth)},
      {"drawing_board_max_height", set_length(drawing_board_max_height)},
      {"drawing_board_max_width", set_length(drawing_board_max_width)},
      {"open_message_board_threshold",
       [this](std::string_view value) {
         const auto parsed = ParseUnsigned(value, std::numeric_limits<std::uint32_t>::max());
         if (parsed) open_message_board_threshold = static_cast<std::uint32_t>(*parsed);
         return parsed.has_value();
       }},
      {"internal_browser", set_bool(internal_browser)},
      {"create_document_on_startup", set_bool(create_document_on_startup)},
      {"report_format", set_byte(report_format, 2)},
      {"report_orientation", set_bool(report_orientation)},
      {"xslt_engine", set_byte(xslt_engine, 2)},
      {"auto_backup", set_bool(auto_backup)},
      {"backup_ext",
       [](std::string_view value) {
         // Checked before storing, so a refused extension leaves the earlier one in use. The
         // lambda captures nothing, so backup_ext is not held per object: a load changes it for
         // the whole program.
         if (!IsBackupExtension(value)) return false;
         backup_ext = std::string(value);
         return true;
       }},
  };

  // Keys we do not know are passed over quietly: a later version's options file stays usable.
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view text = Trim(line);
    // Section headers are skipped, not interpreted, so keys count under whatever heading they
    // stand.
    if (text.empty() || text[0] == '[' || text[0] == ';' || text[0] == '#') continue;
    // Only the first equals sign divides the line; later ones belong to the value. When a key is
    // repeated, the last accepted value wins.
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    const auto found = readers.find(Trim(text.substr(0, equals)));
    // For "startup_view = 9" the key and value are trimmed to "startup_view" and "9"; 9 is above
    // 7, so the reader says false and the line is listed as refused.
    if (found != readers.end() && !found->second(Trim(text.substr(equals + 1)))) {
      // Stores a copy of the whole trimmed line, since the view points into a buffer that the next
      // getline overwrites.
      refused_options_.emplace_back(text);
    }
  }
}

// Reports what the last LoadUserOptions refused, or an empty text if nothing was. Two refused
// lines are joined as "startup_view=9, report_format=5".
std::string BaseApplication::RefusedUserOptionsText() const {
  if (refused_options_.empty()) return {};
  std::string values;
  for (const auto& refused : refused_options_) values += (values.empty() ? "" : ", ") + refused;
  return Error(MorrowfellDLL::Instance().LoadString(1528))
      .Replace("<Path/>", ConfigFile().string())
      .Replace("<Values/>", values)
      .what();
}

void BaseApplication::SaveUserOptions() const {
  const auto path = ConfigFile();
  std::ostringstream out;
  // The byte options are cast to unsigned because a stream would print a std::uint8_t as a
  // character, not as digits. The whole text is built in memory before the disk is touched.
  out << "[Options]\n"
      << "auto_hide_panels=" << BoolText(auto_hide_panels) << '\n'
      << "show_splash_screen=" << BoolText(show_splash_screen) << '\n'
      << "write_program_log=" << BoolText(write_program_log) << '\n'
      << "startup_view=" << static_cast<unsigned>(startup_view) << '\n'
      << "visual_appearance=" << static_cast<unsigned>(visual_appearance) << '\n'
      << "drawing_board_max_depth=" << FormatNumber(drawing_board_max_depth.SIValue()) << '\n'
      << "drawing_board_max_height=" << FormatNumber(drawing_board_max_height.SIValue()) << '\n'
      << "drawing_board_max_width=" << FormatNumber(drawing_board_max_width.SIValue()) << '\n'
      << "open_message_board_threshold=" << open_message_board_threshold << '\n'
      << "internal_browser=" << BoolText(internal_browser) << '\n'
      << "create_document_on_startup=" << BoolText(create_document_on_startup) << '\n'
      << "report_format=" << static_cast<unsigned>(report_format) << '\n'
      << "report_orientation=" << BoolText(report_orientation) << '\n'
      << "xslt_engine=" << static_cast<unsigned>(xslt_engine) << '\n'
      << "auto_backup=" << BoolText(auto_backup) << '\n'
      << "backup_ext=" << backup_ext << '\n';
  // Failing to create the folder and failing to write the file both end in the same error, with
  // the path and the underlying reason filled in.
  try {
    std::filesystem::create_directories(path.parent_path());
    WriteFileSafely(path, out.str());
  } catch (const std::exception& e) {
    throw Error(MorrowfellDLL::Instance().LoadString(1521))
        .Replace("<Path/>", path.string())
        .Replace("<Error/>", e.what());
  }
}

}  // namespace Morrowfell
