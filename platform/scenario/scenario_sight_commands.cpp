// What the player sees: taps on named objects (only where a player could make them), objects' presence,
// activity, positions, screen presence, texts and animator states, and screenshots.
#include <fmt/format.h>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/png.h"
#include "platform/scenario/scenario_command.h"
#include "platform/scenario/scenario_numbers.h"
#include "platform/scenario/scenario_objects.h"
#include "platform/scenario/scenario_sight.h"
#include "platform/ui/ui_query.h"

namespace platform {
namespace {

// The object an argument names as @Name or @Parent/Child.
GameObject* Named(const ScenarioCall& c, const std::string& word) {
  // Drops the leading @. `substr(1)` throws on an empty word, so the argument must already have
  // been matched as an object name.
  return FindScenarioObject(c.session.engine(), std::string_view(word).substr(1));
}

std::string NoObject(const std::string& word) {
  return "no object named '" + word.substr(1) + "'";
}

// Resolves the name, then asks TapPointOf for a point a player could reach; without one the line
// fails with its reason and no tap is sent.
std::string TapNamed(const ScenarioCall& c) {
  const GameObject* go = Named(c, c.args[0]);
  if (!go) return "cannot tap '" + c.args[0].substr(1) + "': there is no such object";
  std::string why;
  const std::optional<Vec2> point = TapPointOf(c.session.engine(), *go, why);
  if (!point) return "cannot tap '" + c.args[0].substr(1) + "': " + why;
  c.session.Tap(*point);
  return {};
}

std::string ExpectActive(const ScenarioCall& c) {
  const GameObject* go = Named(c, c.args[0]);
  if (!go) return NoObject(c.args[0]);
  const bool expected = c.args[1] == "true";
  if (go->activeInHierarchy() != expected)
    return "expected '" + c.args[0].substr(1) + "' to be " + (expected ? "active" : "inactive");
  return {};
}

std::string ExpectAbsent(const ScenarioCall& c) {
  const GameObject* go = Named(c, c.args[0]);
  // Being inactive is not being absent: an object that is found fails the line either way, and the
  // message tells which it was.
  if (go) {
    return "expected no object named '" + c.args[0].substr(1) + "', there is one (" +
           (go->activeInHierarchy() ? "active" : "inactive") + ")";
  }
  return {};
}

std::string ExpectNear(const ScenarioCall& c) {
  const GameObject* go = Named(c, c.args[0]);
  if (!go) return NoObject(c.args[0]);
  const Vec3 wanted(NumberOf(c.args[1]), NumberOf(c.args[2]), NumberOf(c.args[3]));
  const Vec3 at = go->transform().position();
  // Straight-line distance over all three axes, limit included: an object at (3, 4, 0) passes for
  // a wanted (0, 0, 0) within 5.
  if (glm::distance(at, wanted) <= NumberOf(c.args[4])) return {};
  // The wanted numbers are printed as the script wrote them and the position to three decimals, so
  // a miss smaller than that can look like a match.
  return fmt::format("expected '{}' within {} of ({}, {}, {}), it is at ({:.3f}, {:.3f}, {:.3f})",
                     c.args[0].substr(1), c.args[4], c.args[1], c.args[2], c.args[3], at.x, at.y, at.z);
}

// Serves both `expect onscreen` and `expect offscreen`, turning the one answer of SightOf into a
// pass or a message. A missing object fails both, so `expect offscreen` also proves that the
// object exists.
std::string ExpectSight(const ScenarioCall& c, bool onScreen) {
  const GameObject* go = Named(c, c.args[0]);
  if (!go) return NoObject(c.args[0]);
  const std::string name = c.args[0].substr(1);
  const std::string wanted = onScreen ? "on screen" : "off screen";
  switch (SightOf(c.session.engine(), *go)) {
    case Sight::OnScreen:
      return onScreen ? "" : "expected '" + name + "' " + wanted + ", it shows";
    case Sight::OffScreen:
      return onScreen ? "expected '" + name + "' " + wanted + ", it is out of view" : "";
    // An inactive object counts as off screen, so it satisfies `expect offscreen` without being
    // anywhere near an edge.
    case Sight::Inactive:
      return onScreen ? "expected '" + name + "' " + wanted + ", it is inactive" : "";
    case Sight::NoCamera:
      // With no camera neither claim can be decided, so both leave the switch for the failure
      // below instead of letting `expect offscreen` pass by default.
      break;
  }
  return "cannot tell whether '" + name + "' is " + wanted + ": the scene has no main camera";
}

std::string ExpectOnScreen(const ScenarioCall& c) {
  return ExpectSight(c, true);
}

std::string ExpectOffScreen(const ScenarioCall& c) {
  return ExpectSight(c, false);
}

std::string ExpectText(const ScenarioCall& c) {
  const GameObject* go = Named(c, c.args[0]);
  if (!go) return NoObject(c.args[0]);
  // No text at all and an empty text are different results: an object with an empty label goes on
  // to the comparison and matches an argument of "".
  const std::optional<std::string> text = WidgetTextOf(*go);
  if (!text) return "'" + c.args[0].substr(1) + "' has no label or text";
  if (*text != c.args[1]) {
    return "expected the text of '" + c.args[0].substr(1) + "' to be \"" + c.args[1] + "\", it is \"" +
           *text + "\"";
  }
  return {};
}

std::string ExpectState(const ScenarioCall& c) {
  const GameObject* go = Named(c, c.args[0]);
  // A missing object and one without an animator end in the same message, since both leave this
  // pointer null.
  const auto* animator = go ? go->GetComponent<Animator>() : nullptr;
  if (!animator) return "no animator on '" + c.args[0].substr(1) + "'";
  // Asks about layer 0 only; a state playing on another layer does not satisfy the line.
  if (!animator->GetCurrentAnimatorStateInfo(0).IsName(c.args[1]))
    return "expected '" + c.args[0].substr(1) + "' in animator state '" + c.args[1] + "'";
  return {};
}

std::string Screenshot(const ScenarioCall& c) {
  Image image = c.session.Screenshot();
  if (image.empty()) return "cannot take a screenshot: the scene has no main camera";
  if (!SavePng(image, c.args[0])) return "cannot write the screenshot '" + c.args[0] + "'";
  return {};
}

// The letters follow the order in which handlers read `args`: for "@pppt", the object is 0, the
// position 1 to 3 and the tolerance 4.
constexpr ScenarioForm kForms[] = {
    {"tap", "@", TapNamed},
    {"expect active", "@b", ExpectActive},
    {"expect absent", "@", ExpectAbsent},
    {"expect near", "@pppt", ExpectNear},
    {"expect onscreen", "@", ExpectOnScreen},
    {"expect offscreen", "@", ExpectOffScreen},
    {"expect text", "@s", ExpectText},
    {"expect state", "@w", ExpectState},
    {"screenshot", "w", Screenshot},
};

}  // namespace

std::span<const ScenarioForm> SightForms() {
  return kForms;
}

}  // namespace platform
