// Store links as the player reads them: "Opens the store page of com.example.app" rather than the raw
// market:// text, which means nothing to a person.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The notice for opening `url`, a market:// link.
std::string StoreLinkWords(std::string_view url);
// `text` with every market:// link in it replaced by words ("the store page of ..."); the link to
// `ownPackage` is named `ownName`, the app the player knows, rather than by its identifier.
std::string LinksInWords(std::string_view text, std::string_view ownPackage = {},
                         std::string_view ownName = {});

}  // namespace platform
