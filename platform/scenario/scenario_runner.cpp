// Running scenario scripts: the check of every line first, then the lines in order, each by its command's
// family; the runner keeps the commands that change the run itself.
#include "platform/scenario/scenario_runner.h"

#include <unistd.h>

#include <ostream>
#include <sstream>

#include "platform/core/file_read.h"
#include "platform/core/log.h"
#include "platform/core/printable.h"
#include "platform/core/scene_registry.h"
#include "platform/scenario/scenario_check.h"
#include "platform/scenario/scenario_numbers.h"
#include "platform/scenario/seeded_strong_random.h"

namespace platform {
namespace {

// With the hint and the list the command line gives for --scene.
std::string UnknownScene(const std::string& name) {
  const platform::SceneRegistry& scenes = platform::SceneRegistry::Global();
  return "unknown scene '" + name + "'; " + scenes.DidYouMean(name) + " " + scenes.ListNames();
}

// A null action sends the line to ExecuteRunnerCommand. A command added here needs its own branch
// there, because whatever is not restart, seed or data-dir is run as a scene line.
constexpr ScenarioForm kRunnerForms[] = {
    {"seed", "u", nullptr},
    {"data-dir", "w", nullptr},
    {"scene", "w", nullptr},
    {"restart", "", nullptr},
};

}  // namespace

std::span<const ScenarioForm> RunnerForms() {
  return kRunnerForms;
}

ScenarioRunner::ScenarioRunner(SessionOptions defaults) : options_(std::move(defaults)) {}

Session& ScenarioRunner::session() {
  if (!session_) NewSession();
  return *session_;
}

void ScenarioRunner::NewSession() {
  // The old session is destroyed before the new one is built. With the assignment alone, the new
  // one would be constructed while the old one was still alive.
  session_.reset();
  session_ = std::make_unique<Session>(options_);
  // A scripted run repeats exactly: every random draw comes from its seed.
  DrawStrongRandomFromSeed(options_.seed);
  logMark_ = 0;
}

std::string ScenarioRunner::Execute(const ScenarioLine& line) {
  if (!line.form->run) return ExecuteRunnerCommand(line);
  Session& h = session();
  // Set before the command runs, so from the first such line on, seed and data-dir are refused.
  started_ = true;
  // The handler sees the arguments only: for "tap 10 20" argStart is 1 and args holds "10" and
  // "20".
  return line.form->run(ScenarioCall{h, std::span(line.words).subspan(line.argStart), logMark_});
}

std::string ScenarioRunner::ExecuteRunnerCommand(const ScenarioLine& line) {
  const std::string_view command = line.form->command;
  // Must come before the argument is read: restart takes none, so words has one entry and argStart
  // is 1, past its end.
  if (command == "restart") return RestartGame();
  const std::string& arg = line.words[line.argStart];
  if (command == "seed" || command == "data-dir") {
    if (started_) return "'" + std::string(command) + "' must come before the first scene or step";
    if (command == "seed") {
      options_.seed = WholeOf<std::uint32_t>(arg);
    } else {
      options_.dataDir = arg;
    }
    // The session is rebuilt so that it starts with the changed option. options_ keeps earlier
    // changes, so a seed line followed by a data-dir line applies both.
    NewSession();
    return {};
  }
  // scene: log lines from its loading on count as after it.
  Session& h = session();
  started_ = true;
  // Only the first scene is remembered, and a restart returns to it: after "scene A" and "scene
  // B", restart loads A.
  if (firstScene_.empty()) firstScene_ = arg;
  logMark_ = Log::Written();
  return h.LoadScene(arg) ? std::string{} : UnknownScene(arg);
}

std::string ScenarioRunner::RestartGame() {
  // A quit: the engine goes, with every scene object's destruction handlers; the settings file stays.
  NewSession();
  started_ = true;
  // A restart before any scene line leaves a fresh session with no scene loaded by the runner.
  if (firstScene_.empty()) return {};
  return session_->LoadScene(firstScene_) ? std::string{} : UnknownScene(firstScene_);
}

// Runs between the check and the first line, because a session takes its data folder from options_
// when it is built. A folder given in the defaults, or by a data-dir line anywhere in the script,
// is left in charge.
void ScenarioRunner::KeepSettingsForRestarts(const std::vector<ScenarioLine>& lines) {
  if (!options_.dataDir.empty()) return;
  bool restarts = false;
  for (const ScenarioLine& line : lines) {
    if (line.form->command == "data-dir") return;
    restarts = restarts || line.form->command == "restart";
  }
  if (!restarts) return;
  // Settings in memory would die with the first restart: the run keeps them in a folder of its own.
  std::string pattern = (std::filesystem::temp_directory_path() / "pompom-run-XXXXXX").string();
  // mkdtemp creates the folder and writes its real name over the X's in pattern. If it fails,
  // dataDir stays empty and the script still runs.
  if (!::mkdtemp(pattern.data())) return;
  scratchDir_ = pattern;
  options_.dataDir = scratchDir_;
}

ScenarioRunner::~ScenarioRunner() {
  // The session goes first, so that it is no longer using the folder when that is removed. Only
  // the folder made for this run is deleted, not one named by data-dir.
  session_.reset();
  std::error_code ec;
  if (!scratchDir_.empty()) std::filesystem::remove_all(scratchDir_, ec);
}

// Goes on after a malformed line, so that one pass reports them all, and returns false if there
// was one.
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
    // Lines without words are dropped but still counted, so the numbers in messages match the
    // script.
    if (line.words.empty()) continue;
    std::string problem;
    line.form = MatchForm(line.words, line.argStart, problem);
    if (!line.form) {
      err << Printable(std::string(source) + ":" + std::to_string(number) + ": " + problem + ": " + text)
          << "\n";
      malformed = true;
      continue;
    }
    lines.push_back(std::move(line));
  }
  return !malformed;
}

// Returns 0 when every line passed and 1 otherwise. One malformed line anywhere keeps the whole
// script from starting; after that the first failure ends the run.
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
    // std::endl flushes, so a reader of the stream can follow the run line by line. A line during
    // which the window closed is still reported as done before the run fails.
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
