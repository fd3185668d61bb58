// Parsing, checking and running scenario scripts.
#include "platform/scenario/scenario_runner.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/render/png.h"
#include "platform/services/services.h"
#include "platform/ui/ui_query.h"

namespace platform {
namespace {

// Argument shapes: 'i' integer, 'n' number, 'w' word, '@' an object as @Name, 'b' true|false,
// 'r' ready|unready, 'h' shown|hidden, 's' any text (empty too).
struct Form {
  std::string_view command;
  std::string_view args;
};

constexpr Form kForms[] = {
    {"seed", "i"},
    {"data-dir", "w"},
    {"scene", "w"},
    {"frames", "i"},
    {"seconds", "n"},
    {"tap", "nn"},
    {"tap", "@"},
    {"screenshot", "w"},
    {"down", "nn"},
    {"move", "nn"},
    {"up", "nn"},
    {"key", "w"},
    {"button", "w"},
    {"wheel", "n"},
    {"wheel", "nw"},
    {"expect scene", "w"},
    {"expect log", "w"},
    {"expect pref", "ww"},
    {"expect active", "@b"},
    {"ads interstitial", "r"},
    {"ads video", "r"},
    {"ads rewarded", "r"},
    {"ads finish", ""},
    {"ads skip", ""},
    {"ads fail", ""},
    {"installed", "w"},
    {"mic", "w"},
    {"expect text", "@s"},
    {"expect state", "@w"},
    {"expect ads", "i"},
    // Saves, the banner and restarts.
    {"expect banner", "h"},
    {"set pref", "ws"},
    {"restart", ""},
};

bool ParseInt(std::string_view s, long long& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size();
}

// strtod, checked: the web target's library has no floating-point from_chars.
bool ParseNumber(std::string_view s, double& out) {
  const std::string text(s);
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && errno != ERANGE;
}

bool Fits(std::string_view word, char shape) {
  long long i = 0;
  double n = 0;
  switch (shape) {
    case 'i':
      return ParseInt(word, i) && i >= 0;
    case 'n':
      return ParseNumber(word, n);
    case '@':
      return word.size() > 1 && word.front() == '@';
    case 'b':
      return word == "true" || word == "false";
    case 'r':
      return word == "ready" || word == "unready";
    case 'h':
      return word == "shown" || word == "hidden";
    case 's':
      return true;  // any text, empty included
    default:
      return !word.empty();
  }
}

// "expect", "ads" and "set" take their next word along into the command name.
bool IsTwoWordCommand(const ScenarioLine& line) {
  return line.words.size() > 1 &&
         (line.words[0] == "expect" || line.words[0] == "ads" || line.words[0] == "set");
}

std::string CommandOf(const ScenarioLine& line) {
  if (line.words.empty()) return {};
  return IsTwoWordCommand(line) ? line.words[0] + " " + line.words[1] : line.words[0];
}

std::size_t ArgStart(const ScenarioLine& line) {
  return IsTwoWordCommand(line) ? 2 : 1;
}

SimulatedAds& AdsOf(Session& session) {
  return session.engine().System<Services>().simulatedAds();
}

double Number(const std::string& word) {
  double n = 0;
  ParseNumber(word, n);
  return n;
}

}  // namespace

ScenarioRunner::ScenarioRunner(SessionOptions defaults) : options_(std::move(defaults)) {}

bool ScenarioRunner::Tokenize(std::string_view line, std::vector<std::string>& words) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          ++i;
          closed = true;
          break;
        } else {
          word += line[i++];
        }
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return true;
}

std::string ScenarioRunner::Check(const ScenarioLine& line) const {
  const std::string command = CommandOf(line);
  // A command may have several forms ("tap X Y", "tap @Name"); the line must fit one of them.
  std::string problem;
  for (const Form& form : kForms) {
    if (form.command != command) continue;
    std::string mismatch;
    std::size_t start = ArgStart(line);
    if (line.words.size() - start != form.args.size()) {
      mismatch = "'" + command + "' takes " + std::to_string(form.args.size()) + " argument(s)";
    } else {
      for (std::size_t k = 0; k < form.args.size() && mismatch.empty(); ++k) {
        if (!Fits(line.words[start + k], form.args[k])) {
          mismatch = "bad argument '" + line.words[start + k] + "' for '" + command + "'";
        }
      }
    }
    if (mismatch.empty()) return {};
    if (problem.empty()) problem = mismatch;
  }
  return problem.empty() ? "unknown command '" + command + "'" : problem;
}

Session& ScenarioRunner::session() {
  if (!session_) Restart();
  return *session_;
}

void ScenarioRunner::Restart() {
  session_.reset();
  session_ = std::make_unique<Session>(options_);
}

std::string ScenarioRunner::Execute(const ScenarioLine& line) {
  const std::string command = CommandOf(line);
  const std::vector<std::string>& w = line.words;
  const std::size_t a = ArgStart(line);

  if (command == "seed" || command == "data-dir") {
    if (started_) return "'" + command + "' must come before the first scene or step";
    if (command == "seed") {
      options_.seed = static_cast<std::uint32_t>(Number(w[a]));
    } else {
      options_.dataDir = w[a];
    }
    Restart();
    return {};
  }

  if (command == "restart") return RestartGame();
  Session& h = session();
  started_ = true;
  if (command == "set pref" || command == "expect banner" ||
      (command == "expect pref" && w[a + 1] == "absent")) {
    return ExecuteSaveCommand(h, command, w[a], w[a + 1 < w.size() ? a + 1 : a]);
  }
  if (command == "scene") {
    if (firstScene_.empty()) firstScene_ = w[a];
    return h.LoadScene(w[a]) ? std::string{} : "unknown scene '" + w[a] + "'";
  }
  if (command == "frames") {
    h.Step(static_cast<int>(Number(w[a])));
  } else if (command == "seconds") {
    h.StepSeconds(Number(w[a]));
  } else if (command == "tap" && w.size() - a == 1) {
    const std::string name = w[a].substr(1);
    // A widget is tapped where the UI lays it out; other objects where the main camera sees them.
    const GameObject* go = h.engine().Find(name);
    if (go && WidgetScreenCenterOf(*go)) {
      if (!h.TapWidget(name)) return "cannot tap '" + name + "': it is off the screen";
    } else if (!h.TapObject(name)) {
      return "cannot tap '" + name + "': no such active object, no main camera, or behind it";
    }
  } else if (command == "screenshot") {
    Image image = h.Screenshot();
    if (image.empty()) return "cannot take a screenshot: the scene has no main camera";
    if (!SavePng(image, w[a])) return "cannot write the screenshot '" + w[a] + "'";
  } else if (command == "tap" || command == "down" || command == "move" || command == "up") {
    Vec2 p(static_cast<float>(Number(w[a])), static_cast<float>(Number(w[a + 1])));
    if (command == "tap") h.Tap(p);
    if (command == "down") h.PointerDown(p);
    if (command == "move") h.PointerMove(p);
    if (command == "up") h.PointerUp(p);
  } else if (command == "key") {
    h.PressKey(w[a]);
  } else if (command == "button") {
    h.PressButton(w[a]);
  } else if (command == "wheel") {
    const bool ctrl = w.size() - a == 2;
    if (ctrl && w[a + 1] != "ctrl")
      return "wheel takes notches and optionally 'ctrl', not '" + w[a + 1] + "'";
    if (!h.Wheel(static_cast<float>(Number(w[a])), ctrl)) return "wheel with ctrl pinches only in the window";
  } else if (command == "ads interstitial") {
    AdsOf(h).interstitial.SetInterstitialReady(w[a] == "ready");
  } else if (command == "ads video" || command == "ads rewarded") {
    AdsOf(h).video.SetReady(command == "ads video" ? "video" : "rewardedVideo", w[a] == "ready");
  } else if (command == "ads finish" || command == "ads skip" || command == "ads fail") {
    const ShowResult result = command == "ads finish" ? ShowResult::Finished
                              : command == "ads skip" ? ShowResult::Skipped
                                                      : ShowResult::Failed;
    if (!AdsOf(h).Finish(result)) return "no ad is showing";
  } else if (command == "mic") {
    // `mic silence` quiets the room; `mic FILE.wav` plays the file into it from now on.
    if (w[a] == "silence") {
      h.microphone().Silence();
    } else if (!h.microphone().PlayWav(w[a])) {
      return "cannot play '" + w[a] + "' into the microphone";
    }
  } else if (command == "installed") {
    h.engine().System<Services>().simulatedNative().SetInstalled(w[a], true);
  } else if (command == "expect scene") {
    if (h.engine().ActiveSceneName() != w[a])
      return "expected scene '" + w[a] + "', active is '" + h.engine().ActiveSceneName() + "'";
  } else if (command == "expect log") {
    if (!Log::Contains(w[a])) return "expected the log line \"" + w[a] + "\"";
  } else if (command == "expect pref") {
    std::optional<std::string> stored = Prefs::Of(h.engine()).ValueText(w[a]);
    if (!stored) return "expected setting '" + w[a] + "' = '" + w[a + 1] + "', it is not set";
    if (*stored != w[a + 1])
      return "expected setting '" + w[a] + "' = '" + w[a + 1] + "', it is '" + *stored + "'";
  } else if (command == "expect text") {
    const std::string name = w[a].substr(1);
    if (!h.FindIncludingInactive(name)) return "no object named '" + name + "'";
    std::optional<std::string> text = h.TextOf(name);
    if (!text) return "'" + name + "' has no label or text";
    if (*text != w[a + 1]) {
      return "expected the text of '" + name + "' to be \"" + w[a + 1] + "\", it is \"" + *text + "\"";
    }
  } else if (command == "expect state") {
    const std::string name = w[a].substr(1);
    GameObject* go = h.FindIncludingInactive(name);
    auto* animator = go ? go->GetComponent<Animator>() : nullptr;
    if (!animator) return "no animator on '" + name + "'";
    if (!animator->GetCurrentAnimatorStateInfo(0).IsName(w[a + 1])) {
      return "expected '" + name + "' in animator state '" + w[a + 1] + "'";
    }
  } else if (command == "expect ads") {
    // Full-screen ads (interstitials and videos) shown since the run began.
    const int shown = AdsOf(h).interstitial.interstitialShows() + AdsOf(h).video.shows();
    if (shown != static_cast<int>(Number(w[a])))
      return "expected " + w[a] + " full-screen ad(s) shown, there were " + std::to_string(shown);
  } else if (command == "expect active") {
    std::string_view name = std::string_view(w[a]).substr(1);
    GameObject* go = h.FindIncludingInactive(name);
    if (!go) return "no object named '" + std::string(name) + "'";
    bool expected = w[a + 1] == "true";
    if (go->activeInHierarchy() != expected) {
      return "expected '" + std::string(name) + "' to be " + (expected ? "active" : "inactive");
    }
  }
  return {};
}

namespace {

// The type a setting is stored with: a stored int or float ignores the default it is read with.
enum class StoredType { None, Int, Float, String };

StoredType TypeOf(const Prefs& prefs, std::string_view key) {
  if (!prefs.HasKey(key)) return StoredType::None;
  if (prefs.GetInt(key, 0) == prefs.GetInt(key, 1)) return StoredType::Int;
  if (prefs.GetFloat(key, 0) == prefs.GetFloat(key, 1)) return StoredType::Float;
  return StoredType::String;
}

bool ParseInt32(const std::string& text, std::int32_t& out) {
  long long value = 0;
  if (!ParseInt(text, value) || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  out = static_cast<std::int32_t>(value);
  return true;
}

bool ParseFloat(const std::string& text, float& out) {
  double value = 0;
  if (!ParseNumber(text, value) || !std::isfinite(value)) return false;
  out = static_cast<float>(value);
  return std::isfinite(out);
}

}  // namespace

std::string ScenarioRunner::ExecuteSaveCommand(Session& h, const std::string& command, const std::string& key,
                                               const std::string& value) {
  if (command == "expect banner") {
    // `key` holds shown|hidden here.
    SimulatedAdService& ads = AdsOf(h).interstitial;
    bool shown = false;
    for (std::size_t i = 0; i < ads.bannerCount(); ++i) shown = shown || ads.banner(i).visible;
    if (shown != (key == "shown")) return std::string("expected the banner ") + key;
    return {};
  }
  Prefs& prefs = Prefs::Of(h.engine());
  if (command == "expect pref") {
    std::optional<std::string> stored = prefs.ValueText(key);
    if (stored) return "expected setting '" + key + "' to be absent, it is '" + *stored + "'";
    return {};
  }
  // set pref: a stored key keeps its type; a new one is an int, else a float, else a string by its text.
  const StoredType type = TypeOf(prefs, key);
  std::int32_t i = 0;
  float f = 0;
  if ((type == StoredType::Int || type == StoredType::None) && ParseInt32(value, i)) {
    prefs.SetInt(key, i);
  } else if ((type == StoredType::Float || type == StoredType::None) && ParseFloat(value, f)) {
    prefs.SetFloat(key, f);
  } else if (type == StoredType::String || type == StoredType::None) {
    prefs.SetString(key, value);
  } else {
    return "setting '" + key + "' holds " + (type == StoredType::Int ? "an integer" : "a number") + "; '" +
           value + "' is not one";
  }
  return {};
}

std::string ScenarioRunner::RestartGame() {
  // A quit: the engine goes, with every scene object's destruction handlers; the settings file stays.
  session_.reset();
  session_ = std::make_unique<Session>(options_);
  started_ = true;
  if (firstScene_.empty()) return {};
  return session_->LoadScene(firstScene_) ? std::string{} : "unknown scene '" + firstScene_ + "'";
}

void ScenarioRunner::KeepSettingsForRestarts(const std::vector<ScenarioLine>& lines) {
  if (!options_.dataDir.empty()) return;
  bool restarts = false;
  for (const ScenarioLine& line : lines) {
    const std::string command = CommandOf(line);
    if (command == "data-dir") return;
    restarts = restarts || command == "restart";
  }
  if (!restarts) return;
  // Settings in memory would die with the first restart: the run keeps them in a folder of its own.
  std::string pattern = (std::filesystem::temp_directory_path() / "pompom-run-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return;
  scratchDir_ = pattern;
  options_.dataDir = scratchDir_;
}

ScenarioRunner::~ScenarioRunner() {
  session_.reset();
  std::error_code ec;
  if (!scratchDir_.empty()) std::filesystem::remove_all(scratchDir_, ec);
}

int ScenarioRunner::Run(std::string_view script, std::string_view source, std::ostream& err) {
  std::vector<ScenarioLine> lines;
  std::istringstream in{std::string(script)};
  std::string text;
  int number = 0;
  bool malformed = false;
  while (std::getline(in, text)) {
    ++number;
    ScenarioLine line{number, text, {}};
    if (!Tokenize(text, line.words)) {
      err << source << ":" << number << ": unclosed quote: " << text << "\n";
      malformed = true;
      continue;
    }
    if (line.words.empty()) continue;
    if (std::string problem = Check(line); !problem.empty()) {
      err << source << ":" << number << ": " << problem << ": " << text << "\n";
      malformed = true;
      continue;
    }
    lines.push_back(std::move(line));
  }
  if (malformed) return 1;
  KeepSettingsForRestarts(lines);
  for (const ScenarioLine& line : lines) {
    if (std::string failure = Execute(line); !failure.empty()) {
      err << source << ":" << line.number << ": " << failure << ": " << line.text << "\n";
      return 1;
    }
    if (session_ && session_->closed()) {
      err << source << ":" << line.number << ": the window was closed: " << line.text << "\n";
      return 1;
    }
  }
  return 0;
}

int ScenarioRunner::RunFile(const std::filesystem::path& file, std::ostream& err) {
  std::ifstream in(file);
  if (!in) {
    err << file.string() << ": cannot read the script\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Run(text.str(), file.string(), err);
}

}  // namespace platform
