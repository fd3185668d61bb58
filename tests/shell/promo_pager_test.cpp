// The promoted-app pager: its page table, the dots that follow the clip offset (and a drag), and the app each
// page links to.
#include "shell/promo_pager.h"

#include <gtest/gtest.h>

#include <string>

#include "pet/player_prefs_key.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_panel.h"
#include "shell/scene_names.h"

namespace {

using platform::testing::Harness;

// Below 240 is page 0, between 240 and 700 page 1, and between 700 and 960 page 2. Exactly on a
// boundary, and from 960 on, the answer is -1, meaning "no new page".
TEST(PagerPage, TheClipOffsetPicksThePageAndTheBoundariesKeepIt) {
  struct Case {
    float x;
    int page;
  } cases[] = {{-50, 0},    {0, 0},    {239.9f, 0}, {240, -1},   {240.1f, 1}, {480, 1},
               {699.9f, 1}, {700, -1}, {700.1f, 2}, {959.9f, 2}, {960, -1},   {1500, -1}};
  for (const Case& c : cases) EXPECT_EQ(PagerPageAt(c.x), c.page) << c.x;
}

class Pager : public ::testing::Test {
 protected:
  void SetUp() override {
    // No one-app panel over the hub.
    PlayerPrefsKey::IsShowAdsBefore = true;
    ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
    // The argument makes the search include inactive objects; the pager stays hidden until its
    // button is tapped.
    pager = h.FindObjectOfType<PromoPager>(true);
    ASSERT_NE(pager, nullptr);
    panel = pager->scrollViewPanel.get();
    ASSERT_NE(panel, nullptr);
  }
  // The pages whose dots are lit, as "012".
  std::string Lit() {
    // Collects every lit dot, so comparing with "1" also proves that dots 0 and 2 are off.
    std::string lit;
    for (int i = 0; i < 3; ++i) {
      if (pager->ScrollBarTag[static_cast<std::size_t>(i)]->activeSelf()) lit += std::to_string(i);
    }
    return lit;
  }
  void Open() {
    ASSERT_TRUE(h.TapWidget("MoreAppsButton"));
    ASSERT_TRUE(pager->gameObject().activeInHierarchy());
    // One frame with the pager open lets it read the clip offset and settle on its page.
    h.Step();
  }

  Harness h;
  PromoPager* pager = nullptr;
  platform::UIPanel* panel = nullptr;
};

TEST_F(Pager, NextAndPreviousFollowThePageTable) {
  struct Case {
    int before;
    bool next;
    int page;
  } cases[] = {{0, true, 1},  {1, true, 2},  {2, true, 0},  {-1, true, 0},
               {0, false, 2}, {1, false, 0}, {2, false, 1}, {-1, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + (c.next ? " next" : " previous"));
    // Sets the starting page directly. From -1, no page known, next goes to the first page and
    // previous to the last.
    pager->ShowTag = c.before;
    c.next ? pager->Next() : pager->Previous();
    // Pages lie 480 apart, and the panel moves left by as much as the clip moves right: page 2 has
    // clip offset 960 and position -960.
    const float x = 480.0f * static_cast<float>(c.page);
    EXPECT_EQ(pager->ShowTag, c.page);
    EXPECT_EQ(pager->Setvec, platform::Vec3(x, 0, 0));
    EXPECT_EQ(panel->transform().localPosition(), platform::Vec3(-x, 0, 0));
    EXPECT_EQ(panel->clipOffset, platform::Vec2(x, 0));
    EXPECT_EQ(Lit(), std::to_string(c.page));
  }
}

TEST_F(Pager, DownloadLinksTheCurrentPagesAppAndTheThirdBeforeAnyPageIsKnown) {
  // No page is known yet, so this first call falls back to the third app; the next two follow
  // ShowTag through 0 and 1.
  pager->DownLoad();
  pager->ShowTag = 0;
  pager->DownLoad();
  pager->Next();
  pager->DownLoad();
  EXPECT_EQ(h.urls().storeLinks(), (std::vector<std::string>{"market://details?id=" + pager->PageLinks[2],
                                                             "market://details?id=" + pager->PageLinks[0],
                                                             "market://details?id=" + pager->PageLinks[1]}));
}

TEST_F(Pager, TheDotsTrackTheClipOffsetAndStayPutOnTheBoundaries) {
  Open();
  EXPECT_EQ(pager->ShowTag, 0);
  EXPECT_EQ(Lit(), "0");
  struct Step {
    float x;
    int page;
  } steps[] = {{500, 1}, {700, 1}, {800, 2}, {960, 2}, {240, 2}, {100, 0}, {240, 0}, {300, 1}};
  // The order matters, because a boundary keeps the page before it: 240 leaves page 2 in place
  // after 960 but page 0 after 100.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    panel->clipOffset.x = s.x;
    h.Step();
    EXPECT_EQ(pager->ShowTag, s.page);
    EXPECT_EQ(pager->UpShowTag, s.page);
    EXPECT_EQ(Lit(), std::to_string(s.page));
  }
}

TEST_F(Pager, ItsButtonsTurnThePagesADragMovesThemAndCloseHidesIt) {
  Open();
  ASSERT_TRUE(h.TapWidget("PagerNext"));
  EXPECT_EQ(pager->ShowTag, 1);
  ASSERT_TRUE(h.TapWidget("PagerPrevious"));
  ASSERT_TRUE(h.TapWidget("PagerPrevious"));
  // Two steps back from page 1 pass page 0 and wrap round to the last. Its offset of 960 is a
  // boundary, so the tracking leaves the page as the button set it.
  EXPECT_EQ(pager->ShowTag, 2);
  ASSERT_TRUE(h.TapWidget("PagerDownload"));
  EXPECT_EQ(h.urls().storeLinks().back(), "market://details?id=" + pager->PageLinks[2]);

  // Drag the third page 300 pixels to the right: the second page comes into view and its dot lights.
  h.PointerDown({640, 400});
  // Six moves of 50 pixels take the clip offset from 960 to about 660, which lies between 240 and
  // 700 and so belongs to page 1.
  for (int i = 1; i <= 6; ++i) h.PointerMove({640.0f + 50.0f * static_cast<float>(i), 400});
  h.PointerUp({940, 400});
  EXPECT_NEAR(panel->clipOffset.x, 660, 1);
  EXPECT_EQ(pager->ShowTag, 1);
  EXPECT_EQ(Lit(), "1");

  ASSERT_TRUE(h.TapWidget("PagerClose"));
  EXPECT_FALSE(pager->gameObject().activeInHierarchy());
}

}  // namespace
