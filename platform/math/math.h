// The engine's math in one include: glm aliases, colour, and the scalar, vector and rotation helpers.
#pragma once

#include "platform/math/color.h"     // IWYU pragma: export
#include "platform/math/ray.h"       // IWYU pragma: export
#include "platform/math/rotation.h"  // IWYU pragma: export
#include "platform/math/scalar.h"    // IWYU pragma: export
#include "platform/math/types.h"     // IWYU pragma: export
#include "platform/math/vector.h"    // IWYU pragma: export
