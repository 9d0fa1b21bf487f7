#include <shell/ErrorLog.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/Message.h>

#include <iostream>

namespace Morrowfell {

const char* const ErrorLog::title = "Corvale 1";
const char* const ErrorLog::file_name = "Corvale1.log";
const std::string ErrorLog::separator(44, '-');

ErrorLog::~ErrorLog() {
  if (original_) std::clog.rdbuf(original_);
}

bool ErrorLog::Open(const std::filesystem::path& path, std::ostream* errors) {
  if (stream_.is_open()) stream_.close();
  stream_.clear();
  stream_.open(path, std::ios::out | std::ios::app);
  if (!stream_.good()) {
    (errors ? *errors : std::cerr) << "Could not open the error log" << std::endl;
    return false;
  }
  stream_ << separator << '\n' << title << " started at: " << FormatTimestamp(MessageClockNow()) << std::endl;
  std::streambuf* previous = std::clog.rdbuf(stream_.rdbuf());
  if (!original_) original_ = previous;
  return true;
}

void ErrorLog::Close() {
  if (stream_.is_open() && stream_.good()) {
    stream_ << title << " stopped at: " << FormatTimestamp(MessageClockNow()) << std::endl;
  }
}

namespace {
ErrorLog& ProgramLog() {
  static ErrorLog log;
  return log;
}
}  // namespace

void OpenErrorLog(const BaseApplication& application) {
  std::error_code ignored;
  std::filesystem::create_directories(application.CommonAppDataPath(), ignored);
  ProgramLog().Open(application.CommonAppDataPath() / ErrorLog::file_name);
}

void CloseErrorLog() { ProgramLog().Close(); }

}  // namespace Morrowfell
