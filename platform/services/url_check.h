// The check every URL passes before it is opened: which kind of link it is, or why it is refused.
#pragma once

#include <string_view>

namespace platform {

enum class UrlKind {
  Web,      // http:// or https://: handed to the desktop's opener
  Store,    // market://: shown to the player, never run
  Refused,  // anything else
};

struct UrlVerdict {
  UrlKind kind;
  // Why a refused URL was refused (fit for the log: it never quotes the URL); empty otherwise.
  std::string_view problem;
};

// A URL is refused when it is empty or overlong, holds a control character, a space or a byte outside ASCII,
// holds a character RFC 3986 does not allow in a URI (" < > \ ^ ` { | }), or has a scheme other than http,
// https (case-insensitive) or market followed by "//" and at least one more character. Characters that a
// shell would read (; $ ( ) ' & ...) but a URI allows are kept: the URL is passed as one argument and no
// shell ever sees it.
UrlVerdict CheckUrl(std::string_view url);

}  // namespace platform
