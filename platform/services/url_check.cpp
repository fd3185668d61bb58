// URL classification: a scheme check and a character check, nothing more.
#include "platform/services/url_check.h"

#include <cstddef>

namespace platform {
namespace {

constexpr std::size_t kMaxUrlLength = 4096;

// RFC 3986: unreserved, reserved (gen-delims and sub-delims) and the percent sign of escapes.
bool AllowedInUri(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  constexpr std::string_view kOthers = "-._~:/?#[]@!$&'()*+,;=%";
  return kOthers.find(c) != std::string_view::npos;
}

// `url` starts with `prefix`, ignoring ASCII case, and has something after it.
bool HasPrefix(std::string_view url, std::string_view prefix) {
  if (url.size() <= prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

UrlVerdict CheckUrl(std::string_view url) {
  if (url.empty()) return {UrlKind::Refused, "the URL is empty"};
  if (url.size() > kMaxUrlLength) return {UrlKind::Refused, "the URL is too long"};
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f)
      return {UrlKind::Refused, "the URL holds a space, control or non-ASCII character"};
    if (!AllowedInUri(c)) return {UrlKind::Refused, "the URL holds a character a URL may not hold"};
  }
  if (HasPrefix(url, "http://") || HasPrefix(url, "https://")) return {UrlKind::Web, {}};
  if (HasPrefix(url, "market://")) return {UrlKind::Store, {}};
  return {UrlKind::Refused, "only http, https and market links are opened"};
}

}  // namespace platform
