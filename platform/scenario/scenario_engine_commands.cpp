// The engine's state as the player meets it: the scene, the log, the time scale and the sound the mixer
// applies now (which may differ from what the settings store holds).
#include <fmt/format.h>

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scenario/scenario_command.h"
#include "platform/scenario/scenario_numbers.h"

namespace platform {
namespace {

// How far a time scale or a volume may be from the one expected.
constexpr double kTolerance = 0.001;

std::string ExpectScene(const ScenarioCall& c) {
  const std::string& active = c.session.engine().ActiveSceneName();
  if (active != c.args[0]) return "expected scene '" + c.args[0] + "', active is '" + active + "'";
  return {};
}

std::string ExpectLog(const ScenarioCall& c) {
  return Log::Contains(c.args[0]) ? std::string{} : "expected the log line \"" + c.args[0] + "\"";
}

// No line written since the last `scene` line contains the text.
std::string ExpectNoLog(const ScenarioCall& c) {
  const std::uint64_t since = Log::Written() - c.logMark;
  const std::deque<LogLine>& lines = Log::Lines();
  if (since > lines.size()) {
    return fmt::format("cannot tell: {} lines were logged since the last scene line, more than the {} kept",
                       since, Log::kMaxKept);
  }
  for (std::size_t i = lines.size() - since; i < lines.size(); ++i) {
    if (lines[i].text.find(c.args[0]) != std::string::npos)
      return "expected no log line with \"" + c.args[0] + "\" since the last scene line, there is \"" +
             lines[i].text + "\"";
  }
  return {};
}

std::string ExpectTimeScale(const ScenarioCall& c) {
  const float scale = c.session.engine().time.timeScale;
  if (std::abs(scale - NumberOf(c.args[0])) <= kTolerance) return {};
  return fmt::format("expected time scale {}, it is {}", c.args[0], scale);
}

AudioGroup GroupOf(const std::string& word) {
  return word == "sfx" ? AudioGroup::Effects : word == "voice" ? AudioGroup::Voice : AudioGroup::Music;
}

// The group's volume as the mixer scales it now: the listener's volume times the group's, before mute.
std::string ExpectVolume(const ScenarioCall& c) {
  const AudioSystem& audio = c.session.engine().System<AudioSystem>();
  const float volume = audio.listenerVolume() * audio.groupVolume(GroupOf(c.args[0]));
  if (std::abs(volume - NumberOf(c.args[1])) <= kTolerance) return {};
  return fmt::format("expected the {} volume {}, the mixer applies {}", c.args[0], c.args[1], volume);
}

std::string ExpectMuted(const ScenarioCall& c) {
  const bool muted = c.session.engine().System<AudioSystem>().muted();
  if (muted == (c.args[0] == "true")) return {};
  return muted ? "expected the sound on, it is muted" : "expected the sound muted, it is on";
}

constexpr ScenarioForm kForms[] = {
    {"expect scene", "w", ExpectScene},    {"expect log", "w", ExpectLog},
    {"expect no log", "w", ExpectNoLog},   {"expect timescale", "T", ExpectTimeScale},
    {"expect volume", "gv", ExpectVolume}, {"expect muted", "b", ExpectMuted},
};

}  // namespace

std::span<const ScenarioForm> EngineForms() {
  return kForms;
}

}  // namespace platform
