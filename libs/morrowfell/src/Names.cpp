#include <morrowfell/Names.h>

#include <morrowfell/Item.h>
#include <morrowfell/MorrowfellDLL.h>

#include <platform/Error.h>
#include <platform/Utf8.h>

#include <cstdio>

namespace Morrowfell {

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Not characters at all, and not characters an XML file may hold.
bool IsNonCharacter(char32_t c) { return c == 0xFFFE || c == 0xFFFF; }

// Unicode's white space (the controls among it are refused as controls before this matters).
bool IsWhiteSpace(char32_t c) {
  return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string CodePointText(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

std::string Text(int id) { return MorrowfellDLL::Instance().LoadString(id); }

}  // namespace

std::string NameFault(std::string_view name) {
  bool blank = true;
  char32_t control = 0, noncharacter = 0;
  bool found_control = false, found_noncharacter = false;
  for (std::size_t at = 0; at < name.size();) {
    const auto byte = static_cast<unsigned char>(name[at]);
    if (byte > 0x20 && byte < 0x7F) {  // the common case: printable ASCII
      blank = false;
      ++at;
      continue;
    }
    const Utf8Character c = DecodeUtf8Character(name.substr(at));
    if (c.size == 0) return Error(Text(1545)).Replace("<Name/>", ShownName(name)).what();
    if (IsControl(c.code) && !found_control) {
      found_control = true;
      control = c.code;
    } else if (IsNonCharacter(c.code) && !found_noncharacter) {
      found_noncharacter = true;
      noncharacter = c.code;
    }
    if (!IsWhiteSpace(c.code)) blank = false;
    at += c.size;
  }
  if (found_control) {
    return Error(Text(1544)).Replace("<Character/>", CodePointText(control)).Replace("<Name/>", ShownName(name)).what();
  }
  if (found_noncharacter) {
    return Error(Text(1546))
        .Replace("<Character/>", CodePointText(noncharacter))
        .Replace("<Name/>", ShownName(name))
        .what();
  }
  if (blank) return Text(1508);
  return {};
}

std::string ItemNameFault(const Item& item, std::string_view name) {
  std::string fault = NameFault(name);
  if (fault.empty()) return fault;
  return Error(Text(1547)).Replace("<Kind/>", item.Type()).Replace("<Error/>", fault).what();
}

std::string ShownName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  for (std::size_t at = 0; at < name.size();) {
    const Utf8Character c = DecodeUtf8Character(name.substr(at));
    if (c.size == 0) {
      char text[8];
      std::snprintf(text, sizeof text, "[0x%02X]", static_cast<unsigned>(static_cast<unsigned char>(name[at])));
      shown += text;
      ++at;
    } else if (IsControl(c.code) || IsNonCharacter(c.code)) {
      shown += "[" + CodePointText(c.code) + "]";
      at += c.size;
    } else {
      shown.append(name.substr(at, c.size));
      at += c.size;
    }
  }
  return shown;
}

}  // namespace Morrowfell
