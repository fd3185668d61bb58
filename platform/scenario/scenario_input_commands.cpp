// Time and input: frames, seconds, the pointer by screen position, keys, named buttons, the wheel and the
// microphone.
#include "platform/scenario/scenario_command.h"
#include "platform/scenario/scenario_numbers.h"

namespace platform {
namespace {

// The check has held the count to a whole number from 0 to 2592000, so the cast to int fits. An
// empty return means the line passed.
std::string Frames(const ScenarioCall& c) {
  c.session.Step(WholeOf<int>(c.args[0]));
  return {};
}

std::string Seconds(const ScenarioCall& c) {
  c.session.StepSeconds(NumberOf(c.args[0]));
  return {};
}

// Reads two arguments without counting them: each form whose handler calls this has the shapes
// "xx", so the check has already refused a line with fewer.
Vec2 PointOf(const ScenarioCall& c) {
  return Vec2(static_cast<float>(NumberOf(c.args[0])), static_cast<float>(NumberOf(c.args[1])));
}

std::string TapAt(const ScenarioCall& c) {
  c.session.Tap(PointOf(c));
  return {};
}

std::string Down(const ScenarioCall& c) {
  c.session.PointerDown(PointOf(c));
  return {};
}

std::string Move(const ScenarioCall& c) {
  c.session.PointerMove(PointOf(c));
  return {};
}

std::string Up(const ScenarioCall& c) {
  c.session.PointerUp(PointOf(c));
  return {};
}

std::string Key(const ScenarioCall& c) {
  c.session.PressKey(c.args[0]);
  return {};
}

std::string Button(const ScenarioCall& c) {
  c.session.PressButton(c.args[0]);
  return {};
}

std::string Wheel(const ScenarioCall& c) {
  const bool ctrl = c.args.size() == 2;
  // Both wheel forms end here and the argument count tells them apart. The shape 'w' takes any
  // word that is not empty, so "wheel 2 shift" passes the check and is refused only when the line
  // runs.
  if (ctrl && c.args[1] != "ctrl")
    return "wheel takes notches and optionally 'ctrl', not '" + c.args[1] + "'";
  if (!c.session.Wheel(static_cast<float>(NumberOf(c.args[0])), ctrl))
    return "wheel with ctrl pinches only in the window";
  return {};
}

// `mic silence` quiets the room; `mic FILE.wav` plays the file into it from now on.
std::string Mic(const ScenarioCall& c) {
  if (c.args[0] == "silence") {
    c.session.microphone().Silence();
  } else if (!c.session.microphone().PlayWav(c.args[0])) {
    // The check sees only a word here, so a file that cannot be played fails when its line runs,
    // not before the script starts.
    return "cannot play '" + c.args[0] + "' into the microphone";
  }
  return {};
}

constexpr ScenarioForm kForms[] = {
    {"frames", "F", Frames}, {"seconds", "S", Seconds}, {"tap", "xx", TapAt}, {"down", "xx", Down},
    {"move", "xx", Move},    {"up", "xx", Up},          {"key", "k", Key},    {"button", "w", Button},
    {"wheel", "n", Wheel},   {"wheel", "nw", Wheel},    {"mic", "w", Mic},
};

}  // namespace

std::span<const ScenarioForm> InputForms() {
  return kForms;
}

}  // namespace platform
