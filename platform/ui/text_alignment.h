// Where a label's or text's lines sit inside its rectangle: the same nine anchors as text meshes.
#pragma once

#include "platform/render/text_anchor.h"

namespace platform {

using TextAlignment = TextAnchor;

}  // namespace platform
