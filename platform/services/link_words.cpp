// Finding market:// links in text and naming the app they lead to.
#include "platform/services/link_words.h"

#include <cctype>

namespace platform {
namespace {

constexpr std::string_view kScheme = "market://";
constexpr std::string_view kDetails = "market://details?id=";

// The app a link leads to: the id parameter, up to the next parameter; empty when the link names none.
std::string_view PackageOf(std::string_view link) {
  if (link.substr(0, kDetails.size()) != kDetails) return {};
  const std::string_view id = link.substr(kDetails.size());
  return id.substr(0, id.find('&'));
}

std::string LinkPhrase(std::string_view link, std::string_view ownPackage = {},
                       std::string_view ownName = {}) {
  const std::string_view package = PackageOf(link);
  if (package.empty()) return "the store";
  const bool own = !ownName.empty() && package == ownPackage;
  return "the store page of " + std::string(own ? ownName : package);
}

}  // namespace

std::string StoreLinkWords(std::string_view url) {
  return "Opens " + LinkPhrase(url);
}

std::string LinksInWords(std::string_view text, std::string_view ownPackage, std::string_view ownName) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find(kScheme, at);
    if (start == std::string_view::npos) break;
    std::size_t end = start;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    out.append(text.substr(at, start - at));
    out += LinkPhrase(text.substr(start, end - start), ownPackage, ownName);
    at = end;
  }
  out.append(text.substr(at));
  return out;
}

}  // namespace platform
