#pragma once
// The error family: every error of the system is a Morrowfell::Error, itself a std::exception.

#include <exception>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Morrowfell {

class Error : public std::exception {
 public:
  explicit Error(std::string text) : text_(std::move(text)) {}
  ~Error() override = default;
  const char* what() const noexcept override { return text_.c_str(); }

  // Replaces every occurrence of the tag; a value that contains the tag is not scanned again.
  Error& Replace(const std::string& tag, const std::string& value);
  Error& Replace(const std::string& tag, const char* value) { return Replace(tag, std::string(value)); }
  template <class T>
  Error& Replace(const std::string& tag, const T& value) {
    return Replace(tag, ToText(value));
  }

  // A value as the error texts show it: default stream format, classic locale.
  template <class T>
  static std::string ToText(const T& value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
  }

 private:
  std::string text_;
};

// Deliberately not an Error: handlers for Morrowfell::Error must not catch it.
class InvalidArgument : public std::invalid_argument {
 public:
  explicit InvalidArgument(const std::string& text) : std::invalid_argument(text) {}
};

// A programming error; the text names the operation.
class InternalError : public Error {
 public:
  explicit InternalError(const std::string& operation) : Error(operation) {}
};

class OutOfRangeError : public Error {
 public:
  explicit OutOfRangeError(const std::string& text) : Error(text) {}
  // Fills <Minimum/>, <Maximum/>, <Value/> and then <Name/>, in that order.
  template <class V>
  OutOfRangeError(std::string text, const std::string& name, const V& value, const V& minimum, const V& maximum)
      : Error(std::move(text)) {
    Replace("<Minimum/>", minimum);
    Replace("<Maximum/>", maximum);
    Replace("<Value/>", value);
    Replace("<Name/>", name);
  }
};

class MemoryError : public Error {
 public:
  explicit MemoryError(const std::string& text) : Error(text) {}
};

class MemoryLockError : public MemoryError {
 public:
  explicit MemoryLockError(const std::string& text) : MemoryError(text) {}
};

class OutOfMemoryError : public MemoryError {
 public:
  explicit OutOfMemoryError(const std::string& text) : MemoryError(text) {}
};

}  // namespace Morrowfell
