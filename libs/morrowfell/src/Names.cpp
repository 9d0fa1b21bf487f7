#include <morrowfell/Names.h>

#include <morrowfell/Item.h>
#include <morrowfell/MorrowfellDLL.h>

#include <platform/Error.h>

#include <cstdio>

namespace Morrowfell {

namespace {

// One character of UTF-8 text: its code point and its length in bytes; length 0 when the bytes at the
// start are not well-formed UTF-8 (an overlong form, a surrogate or a code point past U+10FFFF
// included).
struct Character {
  char32_t code;
  std::size_t size;
};

Character Decode(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t size = 0;
  char32_t code = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    code = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    code = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {0, 0};
  }
  if (text.size() < size) return {0, 0};
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {0, 0};
    code = (code << 6) | (next & 0x3Fu);
  }
  return {code, size};
}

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
    const Character c = Decode(name.substr(at));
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
    const Character c = Decode(name.substr(at));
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
