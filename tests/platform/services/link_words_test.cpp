// Store links read as words in notices and shares.
#include "platform/services/link_words.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Compares text with text: StoreLinkWords turns one whole link into a sentence, while LinksInWords
// replaces the links inside a longer text and can put a name in place of the app's own identifier.
TEST(LinkWords, StoreLinksNameTheAppTheyOpen) {
  EXPECT_EQ(StoreLinkWords("market://details?id=com.pompom.hop"), "Opens the store page of com.pompom.hop");
  // The identifier ends at the "&", so the referrer is left out.
  EXPECT_EQ(StoreLinkWords("market://details?id=com.a&referrer=x"), "Opens the store page of com.a");
  EXPECT_EQ(StoreLinkWords("market://search?q=pet"), "Opens the store");
  EXPECT_EQ(LinksInWords("Get market://details?id=com.me now", "com.me", "Me"),
            "Get the store page of Me now");
}

TEST(LinkWords, LinksInsideTextBecomeWords) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Play with me! market://details?id=com.pompom.pet", "Play with me! the store page of com.pompom.pet"},
      {"market://details?id=a and market://details?id=b here",
       "the store page of a and the store page of b here"},
      {"no links at all", "no links at all"},
      {"", ""},
  };
  // Called without an own app, so identifiers stay as they are; a link ends at the space after it.
  for (const auto& c : cases) EXPECT_EQ(LinksInWords(c.text), c.words) << c.text;
}

}  // namespace
}  // namespace platform
