// Escaping of unprintable bytes for messages.
#include "platform/core/printable.h"

#include <cstdint>

namespace platform {
namespace {

// Length of the valid UTF-8 sequence of two to four bytes starting at `i`, or 0.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto lead = static_cast<std::uint8_t>(s[i]);
  std::size_t length = 0;
  // The smallest code point that needs this length, so a longer spelling of a shorter one is
  // refused: E0 80 80 decodes to 0, below 0x800.
  std::uint32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  // The shift leaves the payload bits of the lead: C3 A9 gives 0xC3 & 0x1F = 3, then 3 << 6 | 0x29
  // = 0xE9.
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<std::uint8_t>(s[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    // Doubled, so a backslash from the input cannot be mistaken for the start of an escape written
    // here.
    if (byte == '\\') {
      out += "\\\\";
      ++i;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out.push_back(static_cast<char>(byte));
      ++i;
    } else if (byte == '\t') {
      out += "\\t";
      ++i;
    } else if (const std::size_t length = byte >= 0x80 ? Utf8Length(text, i) : 0; length > 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      // Advances by one byte even inside a broken sequence, so the next byte gets its own chance
      // to start a valid one. 0x1B comes out as "\x1b".
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
      ++i;
    }
  }
  return out;
}

}  // namespace platform
