// The scene manager: deferred and immediate loads, background loads held at 0.9, surviving objects, look-ups.
#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Loads small scenes through a Harness and checks which scene is active, which objects exist and
// what was logged. ScenesTest puts two builders in the global registry before each of its cases:
// one makes a tagged root with a child and an inactive object, the other a single root, so finding
// a name tells which scene is live. A load asked of the engine takes effect during a later step,
// so those cases step before they check the switch. The last case needs no engine and queries a
// registry of its own.
class Survivor : public Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

void BuildOne(Scene& scene) {
  GameObject& root = scene.CreateGameObject("UI Root");
  root.tag = "GameController";
  scene.CreateGameObject("Camera", &root.transform());
  GameObject& hidden = scene.CreateGameObject("Hidden");
  hidden.SetActive(false);
}

void BuildTwo(Scene& scene) {
  scene.CreateGameObject("Two");
}

class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Global().Register("test.One", BuildOne);
    SceneRegistry::Global().Register("test.Two", BuildTwo);
  }
  Harness h;
};

TEST_F(ScenesTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
  h.LoadScene("test.One");
  // True means the request was accepted. The old scene stays active until the step below.
  EXPECT_TRUE(h.engine().LoadScene("test.Two"));
  EXPECT_EQ(h.ActiveSceneName(), "test.One");
  h.Step(1);
  EXPECT_EQ(h.ActiveSceneName(), "test.Two");
  EXPECT_EQ(h.Find("UI Root"), nullptr);
  EXPECT_NE(h.Find("Two"), nullptr);
}

TEST_F(ScenesTest, UnknownSceneIsALoggedErrorAndTheSceneStays) {
  h.LoadScene("test.One");
  EXPECT_FALSE(h.engine().LoadScene("Nowhere"));
  EXPECT_EQ(h.engine().LoadSceneAsync("Nowhere"), nullptr);
  // An unknown number is refused just like an unknown name: false comes back and the active scene
  // stays.
  EXPECT_FALSE(h.engine().LoadScene(999));
  h.Step(1);
  EXPECT_EQ(h.ActiveSceneName(), "test.One");
  EXPECT_TRUE(
      h.Logged("Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings"));
}

TEST_F(ScenesTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  h.LoadScene("test.One");
  auto op = h.engine().LoadSceneAsync("test.Two");
  ASSERT_NE(op, nullptr);
  // Must be set before the first step, since the load may activate as soon as it is ready.
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    h.Step(1);
    progress.push_back(op->progress());
  }
  // One reading per frame: the load gains 0.3 a frame, then waits at 0.9 on frames 4 and 5. The
  // vectors compare floats exactly, with no tolerance.
  EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
  EXPECT_EQ(h.ActiveSceneName(), "test.One");
  EXPECT_FALSE(op->isDone());
  op->allowSceneActivation = true;
  h.Step(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(h.ActiveSceneName(), "test.Two");
}

TEST_F(ScenesTest, SurvivingObjectLivesThroughTwoLoadsAndKeepsUpdating) {
  h.LoadScene("test.One");
  GameObject& keeper = h.engine().CreateGameObject("Keeper");
  h.engine().CreateGameObject("KeeperChild", &keeper.transform());
  auto* survivor = keeper.AddComponent<Survivor>();
  h.engine().DontDestroyOnLoad(keeper);
  h.engine().LoadScene("test.Two");
  h.Step(1);
  h.engine().LoadScene("test.One");
  h.Step(1);
  // The count is taken after both loads, so the next step must add exactly 1: less would mean the
  // survivor was dropped from the updates, more that it was registered twice.
  int updates = survivor->updates;
  h.Step(1);
  EXPECT_EQ(survivor->updates, updates + 1);
  EXPECT_EQ(h.Find("Keeper"), &keeper);
  EXPECT_NE(h.Find("Keeper/KeeperChild"), nullptr);
}

TEST_F(ScenesTest, DontDestroyOnLoadOfAChildIsRefused) {
  h.LoadScene("test.One");
  // Camera sits under UI Root. The refusal leaves it an ordinary object of the scene, so it goes
  // with the next load.
  h.engine().DontDestroyOnLoad(*h.Find("Camera"));
  EXPECT_TRUE(h.Logged("DontDestroyOnLoad only works for root GameObjects (Camera)"));
  h.engine().LoadScene("test.Two");
  h.Step(1);
  EXPECT_EQ(h.Find("Camera"), nullptr);
}

TEST_F(ScenesTest, LookUpsByNamePathTagAndActivity) {
  h.LoadScene("test.One");
  EXPECT_NE(h.Find("UI Root/Camera"), nullptr);
  EXPECT_NE(h.Find("/UI Root/Camera"), nullptr);
  // A leading slash ties the path to a root object, and Camera is a child.
  EXPECT_EQ(h.Find("/Camera"), nullptr);
  EXPECT_EQ(h.Find("Hidden"), nullptr) << "look-ups by name see active objects only";
  EXPECT_NE(h.FindIncludingInactive("Hidden"), nullptr);
  EXPECT_EQ(h.engine().FindWithTag("GameController"), h.Find("UI Root"));
  // Transform's Find looks below that transform, while the harness finds Camera by its bare name
  // at any depth. Both must reach the same object.
  EXPECT_EQ(h.Find("UI Root")->transform().Find("Camera"), &h.Find("Camera")->transform());
}

TEST(SceneRegistryNearest, FindsTheClosestNameIgnoringCase) {
  SceneRegistry registry;
  EXPECT_EQ(registry.Nearest("GameScene"), "");
  for (const char* name : {"GameScene", "Games", "GameHop", "KitchenRoom"}) registry.Register(name, {});
  // "Gmes" lacks one letter and "GameHopp" has one too many, but "kitchen" is four letters short
  // of its match, so the search can't stop at one or two edits.
  const struct {
    const char* typed;
    const char* nearest;
  } cases[] = {{"gamescene", "GameScene"}, {"GAMES", "Games"},        {"GameHopp", "GameHop"},
               {"kitchen", "KitchenRoom"}, {"GameScen", "GameScene"}, {"Gmes", "Games"}};
  for (const auto& c : cases) EXPECT_EQ(registry.Nearest(c.typed), c.nearest) << c.typed;
}

}  // namespace
}  // namespace platform
