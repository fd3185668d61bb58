// Where a label's words are inked when the UI draws them: DejaVu Sans at the label's size, broken into lines
// at spaces to the box's width and aligned in the box as the renderer does, so a check can tell words that
// run out of their box or onto something else.
#pragma once

#include <string_view>

#include "platform/ui/text_alignment.h"
#include "platform/ui/ui_rect.h"

namespace screen_checks {

// False when the font cannot be opened.
bool TextFontAvailable();

// The box round the ink of `text` at `size` pixels laid out in `box`; empty for text that draws nothing.
platform::UiRect InkRect(std::string_view text, float size, const platform::UiRect& box,
                         platform::TextAlignment alignment);

// The width of `line` at `size` pixels, unbroken.
float LineWidth(std::string_view line, float size);

}  // namespace screen_checks
