// Which action buttons of the room's panel a play hides and shows: the table behind RoomButtonPanel's
// HideButton, as a plain function so tests read it row by row.
#pragma once

#include <string_view>

namespace pet_rules {

enum class ButtonChange { Keep, Show, Hide };

// What HideButton(`type`) does to the non-empty action button at `index`.
ButtonChange HideButtonChange(std::string_view type, int index);

}  // namespace pet_rules
