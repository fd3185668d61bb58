// The one argument a named message, invoke, animation event or UI binding may carry.
#pragma once

#include <string_view>
#include <variant>

namespace platform {

class Transform;

// None, an int, a float, a string or a transform. Strings are views: the call that carries them is
// synchronous.
using MessageArg = std::variant<std::monostate, int, float, std::string_view, Transform*>;

}  // namespace platform
