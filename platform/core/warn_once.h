// Warnings about the same fault that would repeat every frame (a named message nobody receives, an argument
// of the wrong kind) are written once per process.
#pragma once

#include <string_view>

namespace platform {

// Logs `text` as a warning the first time it is called for this (`what`, `name`, `kind`); later calls for the
// same triple do nothing.
void WarnOnce(std::string_view what, std::string_view name, int kind, std::string_view text);

}  // namespace platform
