// What the player sees, in scripts: objects named by @Name and @Parent/Child, their presence, positions and
// screen presence, and taps only where a player could make them. A scene of its own puts boxes in, at the
// edge of, above, behind and beyond the camera's view, and widgets on and off the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scenario/scenario_runner.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"

namespace platform {
namespace {

// Logs where each press lands, and says it is ready.
class PressLogger : public Behaviour {
 public:
  void Start() override { Log::Info("Probe ready"); }
  void Update() override {
    const Input& input = Input::Of(engine());
    if (!input.GetMouseButtonDown(0)) return;
    const Vec2 p = input.mousePosition();
    Log::Info("press at " + std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y)));
  }
};

// A layer the probe's camera does not draw.
constexpr int kUnseenLayer = 7;

GameObject& Box(Scene& scene, const char* name, Vec3 at, Transform* parent = nullptr) {
  GameObject& go = scene.CreateGameObject(name, parent);
  go.transform().SetPosition(at);
  go.AddComponent<MeshRenderer>();
  return go;
}

void BuildProbe(Scene& scene) {
  GameObject& eye = scene.CreateGameObject("Main Camera");
  eye.tag = "MainCamera";
  eye.AddComponent<Camera>()->cullingMask = kAllLayers & ~(1 << kUnseenLayer);
  eye.AddComponent<PressLogger>();
  Box(scene, "Box", {0, 0, 5});
  Box(scene, "Unseen", {0, 0, 5}).layer = kUnseenLayer;
  Box(scene, "Undrawn", {0, 0, 5}).GetComponent<MeshRenderer>()->SetEnabled(false);
  // From behind the camera to past its far plane: no corner of it is in view, its middle is.
  Box(scene, "Rail", {0, -1, 500}).transform().SetLocalScale({0.2f, 0.2f, 3000});
  // At 10 in front, the view's left edge is at x = -10.26: the box's centre is past it, its right side not.
  Box(scene, "Edge", {-10.5f, 0, 10});
  Box(scene, "Above", {0, 50, 5});
  Box(scene, "Behind", {0, 0, -5});
  Box(scene, "Beyond", {0, 0, 2000});
  Box(scene, "Hidden", {0, 0, 5}).SetActive(false);
  GameObject& parent = Box(scene, "Parent", {2, 0, 5});
  Box(scene, "Child", {2, 1, 5}, &parent.transform()).SetActive(false);
  scene.CreateGameObject("Marker").transform().SetPosition({1, 1, 5});
  scene.CreateGameObject("Overhead").transform().SetPosition({0, 30, 5});
  GameObject& ui = scene.CreateGameObject("UI");
  ui.AddComponent<UIRoot>();
  scene.CreateGameObject("Shown", &ui.transform())
      .AddComponent<UISprite>()
      ->rect.SetAnchored({0.5f, 0.5f}, {100, 100});
  GameObject& gone = scene.CreateGameObject("Gone", &ui.transform());
  gone.AddComponent<UISprite>()->rect.SetAnchored({0.5f, 0.5f}, {100, 100}, {2000, 0});
  // In front of the camera, which does not matter for a widget: the UI moves it by x and y alone.
  gone.transform().SetPosition({0, 0, 5});
  scene.CreateGameObject("Faded", &ui.transform()).AddComponent<UISprite>()->color.a = 0;
  // A clipping panel round the middle of the screen, and a sprite in it scrolled past its right edge.
  GameObject& window = scene.CreateGameObject("Window", &ui.transform());
  auto* panel = window.AddComponent<UIPanel>();
  panel->clipping = true;
  panel->rect.SetAnchored({0.5f, 0.5f}, {200, 200});
  scene.CreateGameObject("Scrolled", &window.transform())
      .AddComponent<UISprite>()
      ->rect.SetAnchored({0.5f, 0.5f}, {100, 100}, {300, 0});
  // A clipping panel slid off the right edge, with a sprite that reaches back onto the screen where the
  // panel clips it away.
  GameObject& drawer = scene.CreateGameObject("Drawer", &ui.transform());
  auto* drawerPanel = drawer.AddComponent<UIPanel>();
  drawerPanel->clipping = true;
  drawerPanel->rect.SetAnchored({1, 0.5f}, {200, 200}, {120, 0});
  scene.CreateGameObject("Peeking", &drawer.transform())
      .AddComponent<UISprite>()
      ->rect.SetAnchored({0.5f, 0.5f}, {300, 100}, {-100, 0});
}

struct Outcome {
  int code;
  std::string message;
};

Outcome RunScript(const std::string& script) {
  SceneRegistry::Global().Register("ScenarioSightProbe", BuildProbe);
  SceneRegistry::Global().Register("ScenarioNoCamera", [](Scene& scene) { scene.CreateGameObject("Thing"); });
  ScenarioRunner runner;
  std::ostringstream err;
  const int code = runner.Run(script, "sight.txt", err);
  return {code, err.str()};
}

TEST(ScenarioSight, SeesWhatIsInTheCamerasViewAndTapsWhereThePlayerWould) {
  const Outcome o = RunScript(
      "scene ScenarioSightProbe\n"
      "expect onscreen @Box\n"
      "expect onscreen @Edge\n"
      "expect onscreen @Marker\n"
      "expect onscreen @Parent\n"
      "expect onscreen @Rail\n"
      "expect onscreen @Shown\n"
      "expect offscreen @Above\n"
      "expect offscreen @Behind\n"
      "expect offscreen @Beyond\n"
      "expect offscreen @Hidden\n"
      "expect offscreen @Overhead\n"
      "expect offscreen @Unseen\n"
      "expect offscreen @Undrawn\n"
      "expect offscreen @Gone\n"
      "expect offscreen @Faded\n"
      "expect offscreen @Window/Scrolled\n"
      "expect offscreen @Drawer/Peeking\n"
      "expect offscreen @Parent/Child\n"
      "expect active @Parent/Child false\n"
      "expect absent @Ghost\n"
      "expect absent @Parent/Ghost\n"
      "expect absent @Child/Parent\n"
      "expect near @Box 0 0 5 0\n"
      "expect near @Parent/Child 2 1.5 5 0.6\n"
      "tap @Box\n"
      "expect log \"press at 640 360\"\n"
      "tap @Shown\n"
      "expect log \"press at 640 360\"\n"
      // At 5 in front the view is 5.77 high and 10.26 wide: (1, 1) is 0.35 of its half-height up and 0.19
      // of its half-width right.
      "tap @Marker\n"
      "expect log \"press at 765 485\"\n");
  EXPECT_EQ(o.code, 0) << o.message;
}

TEST(ScenarioSight, EachMisuseAndFailedExpectationNamesItsLine) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      // Malformed lines, refused before the scene is loaded.
      {"expect absent Box", "bad argument 'Box' for 'expect absent' (an object as @Name or @Parent/Child)"},
      {"expect absent @", "bad argument '@' for 'expect absent' (an object as @Name or @Parent/Child)"},
      {"expect active @Parent/ true",
       "bad argument '@Parent/' for 'expect active' (an object as @Name or @Parent/Child)"},
      {"expect text @/Child x",
       "bad argument '@/Child' for 'expect text' (an object as @Name or @Parent/Child)"},
      {"expect state @Parent//Child Idle",
       "bad argument '@Parent//Child' for 'expect state' (an object as @Name or @Parent/Child)"},
      {"tap Box", "bad argument 'Box' for 'tap' (an object as @Name or @Parent/Child)"},
      {"expect absent @Box @Edge", "'expect absent' takes 1 argument(s)"},
      {"expect near @Box 0 0 5", "'expect near' takes 5 argument(s)"},
      {"expect near @Box 0 nan 5 1",
       "bad argument 'nan' for 'expect near' (a world coordinate from -100000 to "
       "100000)"},
      {"expect near @Box 0 0 100001 1",
       "bad argument '100001' for 'expect near' (a world coordinate from -100000 to 100000)"},
      {"expect near @Box 0 0 5 -1", "bad argument '-1' for 'expect near' (a distance from 0 to 100000)"},
      {"expect near @Box 0 0 5 inf", "bad argument 'inf' for 'expect near' (a distance from 0 to 100000)"},
      {"expect near Box 0 0 5 1",
       "bad argument 'Box' for 'expect near' (an object as @Name or @Parent/Child)"},
      {"expect onscreen Box",
       "bad argument 'Box' for 'expect onscreen' (an object as @Name or @Parent/Child)"},
      {"expect offscreen @Box now", "'expect offscreen' takes 1 argument(s)"},
      // Failures, at the line that fails.
      {"expect absent @Box", "expected no object named 'Box', there is one (active)"},
      {"expect absent @Parent/Child", "expected no object named 'Parent/Child', there is one (inactive)"},
      {"expect active @Parent/Child true", "expected 'Parent/Child' to be active"},
      {"expect active @Child/Parent false", "no object named 'Child/Parent'"},
      {"expect near @Ghost 0 0 0 1", "no object named 'Ghost'"},
      {"expect near @Box 0 0 4 0.5",
       "expected 'Box' within 0.5 of (0, 0, 4), it is at (0.000, 0.000, 5.000)"},
      {"expect onscreen @Above", "expected 'Above' on screen, it is out of view"},
      {"expect onscreen @Behind", "expected 'Behind' on screen, it is out of view"},
      {"expect onscreen @Beyond", "expected 'Beyond' on screen, it is out of view"},
      {"expect onscreen @Overhead", "expected 'Overhead' on screen, it is out of view"},
      {"expect onscreen @Gone", "expected 'Gone' on screen, it is out of view"},
      {"expect onscreen @Hidden", "expected 'Hidden' on screen, it is inactive"},
      {"expect onscreen @Ghost", "no object named 'Ghost'"},
      {"expect offscreen @Box", "expected 'Box' off screen, it shows"},
      {"expect offscreen @Edge", "expected 'Edge' off screen, it shows"},
      {"expect offscreen @Rail", "expected 'Rail' off screen, it shows"},
      {"expect onscreen @Unseen", "expected 'Unseen' on screen, it is out of view"},
      {"expect onscreen @Undrawn", "expected 'Undrawn' on screen, it is out of view"},
      {"expect offscreen @Shown", "expected 'Shown' off screen, it shows"},
      {"tap @Above", "cannot tap 'Above': not on screen"},
      {"tap @Behind", "cannot tap 'Behind': not on screen"},
      {"tap @Edge", "cannot tap 'Edge': not on screen"},
      {"tap @Gone", "cannot tap 'Gone': not on screen"},
      {"tap @Faded", "cannot tap 'Faded': not on screen"},
      {"tap @Scrolled", "cannot tap 'Scrolled': not on screen"},
      {"expect onscreen @Window/Scrolled", "expected 'Window/Scrolled' on screen, it is out of view"},
      {"tap @Hidden", "cannot tap 'Hidden': it is inactive"},
      {"tap @Ghost", "cannot tap 'Ghost': there is no such object"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunScript(std::string("scene ScenarioSightProbe\n") + c.line + "\n");
    EXPECT_EQ(o.code, 1) << c.line;
    EXPECT_EQ(o.message, std::string("sight.txt:2: ") + c.message + ": " + c.line + "\n");
  }
  EXPECT_EQ(RunScript("scene ScenarioNoCamera\nexpect offscreen @Thing\n").message,
            "sight.txt:2: cannot tell whether 'Thing' is off screen: the scene has no main camera: expect "
            "offscreen @Thing\n");
  EXPECT_EQ(RunScript("scene ScenarioNoCamera\ntap @Thing\n").message,
            "sight.txt:2: cannot tap 'Thing': the scene has no main camera: tap @Thing\n");
}

// Destroys its object when escape is pressed.
class DestroyOnEscape : public Behaviour {
 public:
  void Update() override {
    if (Input::Of(engine()).GetKeyDown("escape")) engine().Destroy(gameObject());
  }
};

TEST(ScenarioSight, ADestroyedObjectIsAbsentFromTheNextLine) {
  SceneRegistry::Global().Register("ScenarioDestroyProbe", [](Scene& scene) {
    Box(scene, "Box", {0, 0, 5}).AddComponent<DestroyOnEscape>();
  });
  const Outcome o =
      RunScript("scene ScenarioDestroyProbe\nexpect active @Box true\nkey escape\nexpect absent @Box\n");
  EXPECT_EQ(o.code, 0) << o.message;
}

}  // namespace
}  // namespace platform
