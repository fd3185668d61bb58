// Sprite colours and glyphs from names.
#include "platform/sdl/sprite_look.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "platform/anim/name_hash.h"

namespace platform::sdl {
namespace {

struct Symbol {
  std::string_view word;
  std::string_view glyph;  // UTF-8
};

// The first word found in the name wins, so longer, more telling words come first.
constexpr Symbol kSymbols[] = {
    {"close", "\u2715"},   {"exit", "\u2715"},   {"cancel", "\u2715"}, {"pause", "\u275A\u275A"},
    {"play", "\u25B6"},    {"start", "\u25B6"},  {"video", "\u25B6"},  {"next", "\u25B6"},
    {"right", "\u25B6"},   {"back", "\u25C0"},   {"return", "\u25C0"}, {"prev", "\u25C0"},
    {"left", "\u25C0"},    {"up", "\u25B2"},     {"down", "\u25BC"},   {"heart", "\u2665"},
    {"love", "\u2665"},    {"star", "\u2605"},   {"coin", "\u25CF"},   {"gold", "\u25CF"},
    {"music", "\u266A"},   {"sound", "\u266A"},  {"audio", "\u266A"},  {"radio", "\u266A"},
    {"setting", "\u2699"}, {"option", "\u2699"}, {"home", "\u2302"},   {"house", "\u2302"},
    {"share", "\u21AA"},   {"ok", "\u2713"},     {"yes", "\u2713"},    {"check", "\u2713"},
    {"sun", "\u2600"},     {"moon", "\u263E"},   {"sleep", "\u263E"},  {"cloud", "\u2601"},
    {"help", "?"},         {"question", "?"},    {"ball", "\u25CF"},   {"more", "\u2026"},
    {"flag", "\u2691"},    {"time", "\u231A"},   {"clock", "\u231A"},  {"change", "\u21C4"},
    {"swap", "\u21C4"},    {"camera", "\u25C9"}, {"photo", "\u25C9"},  {"dice", "\u2684"},
};

// Looks for the word anywhere in the name. Only the name is lowered, so the words in the table
// must be lower case to match a name at all.
bool ContainsWord(std::string_view name, std::string_view word) {
  if (word.size() > name.size()) return false;
  for (std::size_t i = 0; i + word.size() <= name.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < word.size() && same; ++k) {
      same = std::tolower(static_cast<unsigned char>(name[i + k])) == word[k];
    }
    if (same) return true;
  }
  return false;
}

// The order of the table decides, not the position in the name: "back_play" gives the play symbol
// because "play" is listed before "back".
std::string_view SymbolOf(std::string_view name) {
  for (const Symbol& s : kSymbols) {
    // Two-letter words only count as the whole name or a separated part ("btn_up", not "cup").
    if (s.word.size() <= 2) {
      for (std::size_t i = 0; i + s.word.size() <= name.size(); ++i) {
        // Anything but a letter separates, so "ok" is found in "btn_ok" and "ok2" but not in
        // "book".
        const bool startOk = i == 0 || !std::isalpha(static_cast<unsigned char>(name[i - 1]));
        const std::size_t end = i + s.word.size();
        const bool endOk = end == name.size() || !std::isalpha(static_cast<unsigned char>(name[end]));
        if (startOk && endOk && ContainsWord(name.substr(i, s.word.size()), s.word)) return s.glyph;
      }
      // Without this the looser test below would accept the short word inside a longer one.
      continue;
    }
    if (ContainsWord(name, s.word)) return s.glyph;
  }
  return {};
}

}  // namespace

Color SpriteBaseColor(std::string_view name) {
  if (name.empty()) return Color::White();
  const auto h = static_cast<std::uint32_t>(HashName(name));
  // A hue from the hash, kept light so that a tint still shows.
  const float hue = static_cast<float>(h % 360u) / 60.0f;
  // The second strongest channel rises and falls along the colour wheel. At 90 degrees hue is 1.5
  // and x is 0.5, so case 1 gives (0.5, 1, 0), which the lightening below turns into (0.725, 1,
  // 0.45).
  const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = 1, g = x;
      break;
    case 1:
      r = x, g = 1;
      break;
    case 2:
      g = 1, b = x;
      break;
    case 3:
      g = x, b = 1;
      break;
    case 4:
      r = x, b = 1;
      break;
    default:
      r = 1, b = x;
      break;
  }
  constexpr float kLight = 0.45f;
  return Color(kLight + (1 - kLight) * r, kLight + (1 - kLight) * g, kLight + (1 - kLight) * b, 1);
}

SpriteMark SpriteGlyph(std::string_view name) {
  SpriteMark mark;
  const std::string_view symbol = SymbolOf(name);
  if (!symbol.empty()) {
    // copy adds no terminator; the zeroed array supplies it as long as the last byte is left
    // alone. The longest symbol, the two pause bars, takes 6 of the 7 bytes available.
    symbol.copy(mark.utf8, sizeof(mark.utf8) - 1);
    return mark;
  }
  // The first letter or digit counts, so "_12b" is marked "1"; a name with neither leaves the mark
  // empty.
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      mark.utf8[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      break;
    }
  }
  return mark;
}

bool SpriteHasSymbol(std::string_view name) {
  return !SymbolOf(name).empty();
}

Color ContrastColor(const Color& background) {
  // A brightness weighted by how strongly the eye sees each channel; alpha plays no part. The fill
  // (0.725, 1, 0.45) comes to about 0.86 and gets dark ink.
  const float luma = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luma > 0.55f ? Color(0.12f, 0.12f, 0.16f, 1) : Color(1, 1, 1, 1);
}

}  // namespace platform::sdl
