#pragma once
// The activity log: a start line, everything written to std::clog, and a stop line, appended to
// "Corvale1.log" in the common application-data folder.

#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <string>

namespace Morrowfell {

class BaseApplication;

class ErrorLog {
 public:
  static const char* const title;      // "Corvale 1"
  static const char* const file_name;  // "Corvale1.log"
  static const std::string separator;  // 44 hyphen-minus characters

  ErrorLog() = default;
  // Gives std::clog its own buffer back before the file closes.
  ~ErrorLog();
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  // Appends the separator and the start line and sends std::clog to the file. A file that cannot be
  // opened costs one line on the error stream (the given one, std::cerr by default).
  bool Open(const std::filesystem::path& path, std::ostream* errors = nullptr);
  // The stop line, when the log is open; std::clog keeps writing to the file.
  void Close();
  bool IsOpen() const { return stream_.is_open() && stream_.good(); }

 private:
  std::ofstream stream_;
  std::streambuf* original_ = nullptr;
};

// The program's one log, in the application's common data folder.
void OpenErrorLog(const BaseApplication& application);
void CloseErrorLog();

}  // namespace Morrowfell
