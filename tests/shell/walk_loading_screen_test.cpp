// WalkLoadingScreen: the bar follows the load below 0.98 and shows full from there; the screen leads to the
// walk.
#include "shell/walk_loading_screen.h"

#include <gtest/gtest.h>

#include "platform/testing/harness.h"
#include "platform/ui/ui_progress_bar.h"
#include "shell/scene_names.h"

namespace {

using platform::testing::Harness;

TEST(WalkLoadingScreen, TheBarFollowsTheLoadAndIsFullFromPointNineEight) {
  Harness h;
  auto& go = h.engine().CreateGameObject("Loading");
  auto* bar = go.AddComponent<platform::UIProgressBar>();
  auto* loading = go.AddComponent<WalkLoadingScreen>();
  loading->ProgressBar = bar;
  struct Case {
    float progress;
    float shown;
    bool done;
  } cases[] = {{0.0f, 0.0f, false},
               {0.5f, 0.5f, false},
               {0.979f, 0.979f, false},
               {0.98f, 1.0f, true},
               {1.0f, 1.0f, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(loading->ShowProgress(c.progress), c.done) << c.progress;
    EXPECT_FLOAT_EQ(bar->value(), c.shown) << c.progress;
  }
}

TEST(WalkLoadingScreen, TheLoadingScreenStartsAtZeroAndOpensTheWalkScene) {
  Harness h;
  h.engine().asyncLoadSteps = {0.4f, 0.6f, 0.9f};
  ASSERT_TRUE(h.LoadScene(SceneNames::kWalkLoading));
  platform::Ref<platform::UIProgressBar> bar = h.FindObjectOfType<platform::UIProgressBar>();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->value(), 0.0f);
  h.Step();
  EXPECT_FLOAT_EQ(bar->value(), 0.4f);
  // The frame that reads 0.6 is the one the engine completes the load in.
  h.Step();
  EXPECT_FALSE(bar);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kWalkScene);
}

}  // namespace
