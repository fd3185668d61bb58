// Warnings about the same fault that would repeat every frame (a named message nobody receives, an argument
// of the wrong kind) are written once per process.
#pragma once

#include <string_view>

#include "platform/core/log.h"

namespace platform {

// True the first time it is asked about this (`what`, `name`, `kind`), false for every later call.
bool FirstReport(std::string_view what, std::string_view name, int kind);

// Logs the warning that `text()` builds the first time it is called for this (`what`, `name`, `kind`); later
// calls for the same triple neither build the text nor log it, so a fault repeated every frame costs no
// allocation.
template <class Text>
void WarnOnce(std::string_view what, std::string_view name, int kind, Text&& text) {
  if (FirstReport(what, name, kind)) Log::Warning(text());
}

}  // namespace platform
