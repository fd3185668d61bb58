// Text from outside (a script line, a file name) made safe to print: control bytes and bytes that are not
// UTF-8 are shown escaped, so a binary file cannot drive the terminal it is reported to.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` with tabs as "\t", other control bytes and invalid UTF-8 as "\xNN" and backslashes doubled; valid
// UTF-8 letters stay as they are.
std::string Printable(std::string_view text);

}  // namespace platform
