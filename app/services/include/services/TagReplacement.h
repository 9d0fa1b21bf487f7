#pragma once
// Filling the placeholders of texts ("<Name/>", "<Path/>", "<App/>", ...) and small string helpers.

#include <morrowfell/BaseApplication.h>
#include <platform/ReplaceFirst.h>

#include <memory>
#include <sstream>
#include <string>

namespace Morrowfell {

class Item;

// Replaces the first occurrence of the tag in the text by the value as a text stream prints it
// (the platform library's `ReplaceFirst` does the replacing).
template <class T>
void SubstituteTag(std::string& text, const std::string& tag, const T& value) {
  std::ostringstream stream;
  stream << value;
  text = ReplaceFirst(text, tag, stream.str());
}
inline void SubstituteTag(std::string& text, const std::string& tag, const std::string& value) {
  text = ReplaceFirst(text, tag, value);
}
inline void SubstituteTag(std::string& text, const std::string& tag, const char* value) {
  text = ReplaceFirst(text, tag, value);
}

// Replaces occurrences until none is left, each pass searching from the start (so an occurrence that
// a replacement forms with its neighbours is replaced too). The pattern must not be empty and the
// replacement must not contain it.
void ReplaceAll(std::string& text, const std::string& pattern, const std::string& replacement);

// The prototype registered under exactly that name; InvalidArgument carrying the name when none is.
std::shared_ptr<Item> FindPrototype(const BaseApplication::Factory& factory, const std::string& name);

// The application's name as its module holds it.
std::string ApplicationName(const BaseApplication& application);

}  // namespace Morrowfell
