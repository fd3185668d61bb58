// The page's cut-down font has a glyph for every character that any scene's texts show.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/picture_symbol.h"
#include "platform/testing/harness.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_widget.h"
#include "scenes/registry.h"

namespace {

// The code points of UTF-8 `text` (a broken sequence reads as U+FFFD).
std::vector<Uint32> CodePoints(const std::string& text) {
  std::vector<Uint32> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow: below 0x80 none, below 0xE0 one, below 0xF0 two,
    // else three.
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three bytes to
    // follow. For C3 A9, C3 gives 3, and 3 << 6 joined with 0x29 gives U+00E9.
    Uint32 code = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
      // Text that ends inside a sequence yields U+FFFD, and decoding stops there, so no byte past
      // the end is read.
      if (i + static_cast<std::size_t>(k) >= text.size()) return out.push_back(0xFFFD), out;
      code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3Fu);
    }
    out.push_back(code);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

TEST(FontSubset, EveryTextOfEverySceneHasItsGlyphs) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(POMPOM_FONT_SUBSET, 24);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  platform::SceneRegistry& registry = platform::SceneRegistry::Global();
  scenes::RegisterGameScenes(registry);
  for (int i = 0; i < registry.count(); ++i) {
    const std::string name(registry.NameAt(i));
    SCOPED_TRACE(name);
    platform::testing::Harness h;
    if (!h.LoadScene(name)) continue;
    // Gives the scene's own code time to write its texts; they are read once, as they stand after
    // these three seconds.
    h.StepSeconds(3);
    for (const auto& object : h.engine().activeScene().objects()) {
      std::vector<std::string> texts;
      if (auto* text = object->GetComponent<platform::Text>()) texts.push_back(text->text);
      if (auto* label = object->GetComponent<platform::UILabel>()) texts.push_back(label->text);
      for (const std::string& text : texts) {
        for (Uint32 code : CodePoints(text)) {
          // A symbol's character is drawn as its icon, not from the font.
          if (code == '\n' || (code >= platform::kTextSymbolFirst &&
                               code <= platform::TextSymbol(platform::kLastPictureSymbol)))
            continue;
          // EXPECT rather than ASSERT, so one run lists the missing characters of all scenes and
          // still reaches the clean-up below.
          EXPECT_TRUE(TTF_GlyphIsProvided32(font, code))
              << "U+" << std::hex << code << " in \"" << text << "\"";
        }
      }
    }
  }
  // The font has to be closed while SDL_ttf is still initialised, hence before TTF_Quit.
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace
