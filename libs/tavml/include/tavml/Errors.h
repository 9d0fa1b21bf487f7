#pragma once

#include <filesystem>
#include <string>

#include <platform/Error.h>

namespace Morrowfell::XML {

// A file or memory block that is not well-formed XML (or that declares entities).
class LoadError : public Error {
 public:
  using Error::Error;
};

// The document could not be serialised or written.
class SaveError : public Error {
 public:
  using Error::Error;
};

// An element of a well-formed document that cannot be read into an item.
class ReadError : public Error {
 public:
  using Error::Error;
};

// An item that its registered writer does not write.
class WriteError : public Error {
 public:
  using Error::Error;
};

// A required field element or attribute is absent.
class MissingElementError : public Error {
 public:
  using Error::Error;
};

// The root path selects nothing.
class RootNotFoundError : public Error {
 public:
  using Error::Error;
};

// The text of the library with that number.
std::string Text(int id);

// The text of an error met while reading the file: "The XML file <path> could not be read: <text>". A
// memory block (empty path), or a text that names the file already, is left as it is.
std::string InFile(const std::filesystem::path& path, const std::string& text);

}  // namespace Morrowfell::XML
