// Small look-ups in the object tree.
#pragma once

#include <string_view>

#include "platform/core/game_object.h"

namespace GameDrawLine {

class ObjectLookup {
 public:
  // The first direct child of `parent` tagged `tag`; nullptr for an empty tag, no parent or no match.
  static platform::GameObject* FindChildByTag(const platform::GameObject* parent, std::string_view tag);
};

}  // namespace GameDrawLine
