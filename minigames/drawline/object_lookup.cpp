// Child look-ups by tag.
#include "minigames/drawline/object_lookup.h"

#include "platform/core/transform.h"

namespace GameDrawLine {

// Answers tag queries with a linear scan over one level of the object tree; grandchildren are not
// visited, and nothing is cached between calls.
platform::GameObject* ObjectLookup::FindChildByTag(const platform::GameObject* parent, std::string_view tag) {
  if (tag.empty() || !parent) return nullptr;
  for (platform::Transform* child : parent->transform().children()) {
    if (child->gameObject().CompareTag(tag)) return &child->gameObject();
  }
  return nullptr;
}

}  // namespace GameDrawLine
