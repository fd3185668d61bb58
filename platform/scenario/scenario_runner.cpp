// Parsing, checking and running scenario scripts.
#include "platform/scenario/scenario_runner.h"

#include <unistd.h>

#include <cctype>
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
#include "platform/core/file_read.h"
#include "platform/core/log.h"
#include "platform/core/printable.h"
#include "platform/core/scene_registry.h"
#include "platform/input/key_names.h"
#include "platform/math/checked_cast.h"
#include "platform/prefs/prefs.h"
#include "platform/render/png.h"
#include "platform/services/services.h"
#include "platform/ui/ui_query.h"

namespace platform {
namespace {

// Argument shapes: 'w' a word, '@' an object as @Name, 'b' true|false, 'r' ready|unready, 'h' shown|hidden,
// 's' any text (empty too), 'k' a key name; the numbers are in kNumbers.
struct Form {
  std::string_view command;
  std::string_view args;
};

constexpr Form kForms[] = {
    {"seed", "u"},
    {"data-dir", "w"},
    {"scene", "w"},
    {"frames", "F"},
    {"seconds", "S"},
    {"tap", "xx"},
    {"tap", "@"},
    {"screenshot", "w"},
    {"down", "xx"},
    {"move", "xx"},
    {"up", "xx"},
    {"key", "k"},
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
    {"expect ads", "c"},
    // Saves, the banner and restarts.
    {"expect banner", "h"},
    {"set pref", "ws"},
    {"restart", ""},
};

// The numbers a script may give, each with its range: out of range, not finite or not a number is a
// malformed line, so nothing later has to guard against NaN, infinities or a cast that does not fit.
struct NumberShape {
  char shape;
  bool whole;
  double min;
  double max;
  const char* what;
};

// One command runs at most a day of game time: at the headless frame time, that many frames.
constexpr double kMaxSeconds = 24 * 60 * 60;
constexpr double kMaxFrames = kMaxSeconds * 30;
// Pointer positions may leave the screen (a drag past its edge), but not by more than this.
constexpr double kMaxCoordinate = 100000;
// A hand on the wheel turns it a few notches a frame; a thousand is far past that, and fits every wheel
// event.
constexpr double kMaxNotches = 1000;

constexpr NumberShape kNumbers[] = {
    {'F', true, 0, kMaxFrames, "a whole number of frames from 0 to 2592000 (a day at 30 frames a second)"},
    {'S', false, 0, kMaxSeconds, "a number of seconds from 0 to 86400 (a day)"},
    {'x', false, -kMaxCoordinate, kMaxCoordinate, "a screen coordinate from -100000 to 100000"},
    {'n', false, -kMaxNotches, kMaxNotches, "a number of wheel notches from -1000 to 1000"},
    {'u', true, 0, 4294967295.0, "a whole number from 0 to 4294967295"},
    {'c', true, 0, 2147483647.0, "a whole number from 0 to 2147483647"},
};

const NumberShape* NumberShapeOf(char shape) {
  for (const NumberShape& n : kNumbers) {
    if (n.shape == shape) return &n;
  }
  return nullptr;
}

// A decimal number: whole numbers with from_chars, others with strtod (checked to the last character;
// strtod is the one both targets have for floating point: the web target's library has no floating-point
// from_chars). Hex, "inf" and "nan" are refused.
bool ParseNumber(std::string_view s, bool whole, double& out) {
  if (s.empty() || s.size() > 64) return false;
  if (whole) {
    long long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size()) return false;
    out = static_cast<double>(value);
    return true;
  }
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+' && c != '.' && c != 'e' &&
        c != 'E')
      return false;
  }
  const std::string text(s);
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

// Empty when `word` fits `shape`, else what the shape wants.
std::string Misfit(std::string_view word, char shape) {
  if (const NumberShape* number = NumberShapeOf(shape)) {
    double value = 0;
    if (ParseNumber(word, number->whole, value) && value >= number->min && value <= number->max) return {};
    return number->what;
  }
  switch (shape) {
    case '@':
      return word.size() > 1 && word.front() == '@' ? "" : "an object as @Name";
    case 'b':
      return word == "true" || word == "false" ? "" : "true or false";
    case 'r':
      return word == "ready" || word == "unready" ? "" : "ready or unready";
    case 'h':
      return word == "shown" || word == "hidden" ? "" : "shown or hidden";
    case 'k':
      return IsKeyName(word) ? "" : "a key name such as escape, return, space, left, a or f1";
    case 's':
      return {};  // any text, empty included
    default:
      return word.empty() ? "a word" : "";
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

// The value of a number the check has passed.
double Number(const std::string& word) {
  double n = 0;
  ParseNumber(word, false, n);
  return n;
}

template <class T>
T Whole(const std::string& word) {
  return CheckedCast<T>(Number(word)).value_or(T{});
}

// With the hint and the list the command line gives for --scene.
std::string UnknownScene(const std::string& name) {
  const SceneRegistry& scenes = SceneRegistry::Global();
  return "unknown scene '" + name + "'; " + scenes.DidYouMean(name) + " " + scenes.ListNames();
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

std::string ScenarioRunner::Check(const ScenarioLine& line) {
  const std::string command = CommandOf(line);
  // A command may have several forms ("tap X Y", "tap @Name"); the line must fit one of them.
  std::string problem;
  bool problemIsAnArgument = false;
  for (const Form& form : kForms) {
    if (form.command != command) continue;
    std::string mismatch;
    std::size_t start = ArgStart(line);
    const bool countFits = line.words.size() - start == form.args.size();
    if (!countFits) {
      mismatch = "'" + command + "' takes " + std::to_string(form.args.size()) + " argument(s)";
    } else {
      for (std::size_t k = 0; k < form.args.size() && mismatch.empty(); ++k) {
        if (std::string wanted = Misfit(line.words[start + k], form.args[k]); !wanted.empty()) {
          mismatch = "bad argument '" + line.words[start + k] + "' for '" + command + "' (" + wanted + ")";
        }
      }
    }
    if (mismatch.empty()) return {};
    // The bad argument of a form with the line's count says more than another form's count.
    if (problem.empty() || (countFits && !problemIsAnArgument)) {
      problem = mismatch;
      problemIsAnArgument = countFits;
    }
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
      options_.seed = Whole<std::uint32_t>(w[a]);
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
    return h.LoadScene(w[a]) ? std::string{} : UnknownScene(w[a]);
  }
  if (command == "frames") {
    h.Step(Whole<int>(w[a]));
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
    if (shown != Whole<int>(w[a]))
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
  double value = 0;
  if (!ParseNumber(text, true, value)) return false;
  const std::optional<std::int32_t> fits = CheckedCast<std::int32_t>(value);
  if (fits) out = *fits;
  return fits.has_value();
}

bool ParseFloat(const std::string& text, float& out) {
  double value = 0;
  if (!ParseNumber(text, false, value)) return false;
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
  return session_->LoadScene(firstScene_) ? std::string{} : UnknownScene(firstScene_);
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

bool ScenarioRunner::Parse(std::string_view script, std::string_view source, std::vector<ScenarioLine>& lines,
                           std::ostream& err) {
  lines.clear();
  std::istringstream in{std::string(script)};
  std::string text;
  int number = 0;
  bool malformed = false;
  while (std::getline(in, text)) {
    ++number;
    ScenarioLine line{number, text, {}};
    if (!Tokenize(text, line.words)) {
      err << Printable(std::string(source) + ":" + std::to_string(number) + ": unclosed quote: " + text)
          << "\n";
      malformed = true;
      continue;
    }
    if (line.words.empty()) continue;
    if (std::string problem = Check(line); !problem.empty()) {
      err << Printable(std::string(source) + ":" + std::to_string(number) + ": " + problem + ": " + text)
          << "\n";
      malformed = true;
      continue;
    }
    lines.push_back(std::move(line));
  }
  return !malformed;
}

int ScenarioRunner::Run(std::string_view script, std::string_view source, std::ostream& err) {
  std::vector<ScenarioLine> lines;
  if (!Parse(script, source, lines, err)) return 1;
  KeepSettingsForRestarts(lines);
  for (const ScenarioLine& line : lines) {
    if (std::string failure = Execute(line); !failure.empty()) {
      err << Printable(std::string(source) + ":" + std::to_string(line.number) + ": " + failure + ": " +
                       line.text)
          << "\n";
      return 1;
    }
    if (progress_) *progress_ << "done " << line.number << std::endl;
    if (session_ && session_->closed()) {
      err << Printable(std::string(source) + ":" + std::to_string(line.number) +
                       ": the window was closed: " + line.text)
          << "\n";
      return 1;
    }
  }
  return 0;
}

int ScenarioRunner::RunFile(const std::filesystem::path& file, std::ostream& err) {
  const FileRead script = ReadWholeFile(file, kMaxScriptBytes);
  if (!script.ok) {
    err << Printable(file.string() + ": cannot read the script (" + script.error + ")") << "\n";
    return 1;
  }
  return Run(script.bytes, file.string(), err);
}

}  // namespace platform
