// Process, file and signal helpers of the whole-app tests.
#include "tests/e2e/e2e_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace e2e {
namespace {

// Builds one shell line that starts the app in a scratch folder, runs it, and reads back what it
// printed and played. PompomCommand assembles the line and RunPompom hands it to popen; paths and
// variable values pass through Quote, while `args` and variable names reach the shell as written.
// By default a run leaves its sound in speaker.raw, which ReadFloats loads and SoundStretches
// searches, so the TempFolder has to outlive both. Quote ends the quoted part at each apostrophe,
// adds an escaped one and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

TempFolder::TempFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() /
            ("pompom-e2e-" + name + "-" + std::to_string(getpid()))) {
  // Process ids get reused, so a folder kept or left by an earlier run may bear this name; its old
  // files could pass for this run's results.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error code overload reports a failed removal without throwing, since an exception leaving
  // a destructor would end the test program.
  if (!std::getenv("POMPOM_KEEP_E2E")) std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::Write(const std::string& file, const std::string& text) const {
  const std::filesystem::path p = path_ / file;
  // The unnamed stream closes at the end of this statement, so the text is flushed before the
  // caller gets the path.
  std::ofstream(p) << text;
  return p;
}

std::string PompomCommand(const TempFolder& folder, const std::string& args,
                          const std::filesystem::path& micRaw,
                          const std::vector<std::pair<std::string, std::string>>& env, RunAs as) {
  std::vector<std::pair<std::string, std::string>> vars = {
      {"SDL_VIDEODRIVER", "offscreen"},
      {"SDL_AUDIODRIVER", "disk"},
      {"SDL_DISKAUDIOFILE", (folder / "speaker.raw").string()},
      // A file that does not exist leaves the run without a microphone.
      {"SDL_DISKAUDIOFILEIN", micRaw.empty() ? (folder / "no-microphone.raw").string() : micRaw.string()},
      // Mesa's software GL driver leaves a few hundred bytes behind when it is unloaded; in sanitizer builds
      // that one library's leaks are suppressed, so ours are still found. Ignored by other builds.
      {"LSAN_OPTIONS", "suppressions=" + std::string(POMPOM_SOURCE_DIR) + "/tests/e2e/lsan.supp"},
  };
  for (const auto& [name, value] : env) {
    // Replacing in place keeps one entry per name. The lambda renames `name` because a structured
    // binding cannot be captured directly before C++20.
    auto it =
        std::find_if(vars.begin(), vars.end(), [&wanted = name](const auto& v) { return v.first == wanted; });
    if (it != vars.end()) {
      it->second = value;
    } else {
      vars.emplace_back(name, value);
    }
  }
  std::string command = "cd " + Quote(folder.path().string()) + " && env";
  for (const auto& [name, value] : vars) command += " " + name + "=" + Quote(value);
  // Both sets must go: when root executes a program, the kernel grants it again whatever the
  // inheritable and bounding sets still hold.
  if (as.unprivileged && geteuid() == 0) command += " setpriv --inh-caps=-all --bounding-set=-all";
  return command + " " + Quote(POMPOM_BINARY) + " " + args + " 2>&1";
}

RunResult RunPompom(const TempFolder& folder, const std::string& args, const std::filesystem::path& micRaw,
                    const std::vector<std::pair<std::string, std::string>>& env, RunAs as) {
  const std::string command = PompomCommand(folder, args, micRaw, env, as);
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  // A line over 511 characters arrives in pieces that the appending rejoins. Reading to the end
  // before pclose keeps the app from blocking on a full pipe.
  std::array<char, 512> buffer;
  while (pipe && fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  const int status = pipe ? pclose(pipe) : -1;
  // pclose gives a wait status, not an exit code. A failed popen or a death by signal ends as -1,
  // which no real exit code (0 to 255) can equal.
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::vector<float> ReadFloats(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The division drops an unfinished last sample: 10 bytes give 2 floats. A file that cannot be
  // opened gives an empty vector.
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
  return samples;
}

bool WriteFloats(const std::filesystem::path& path, const std::vector<float>& samples) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(float)));
  return static_cast<bool>(out);
}

std::vector<Stretch> SoundStretches(const std::vector<float>& samples, int channels, int rate,
                                    float threshold, double bridge) {
  // 10 ms windows: loud when any sample in them passes the threshold.
  const std::size_t window = static_cast<std::size_t>(rate / 100) * static_cast<std::size_t>(channels);
  std::vector<Stretch> out;
  // At 48000 Hz stereo a step is 960 values. `rate` must be at least 100 and `channels` at least
  // 1, or `i` would never advance.
  for (std::size_t i = 0; i < samples.size(); i += window) {
    const std::size_t end = std::min(samples.size(), i + window);
    float peak = 0;
    for (std::size_t k = i; k < end; ++k) peak = std::max(peak, std::fabs(samples[k]));
    if (peak <= threshold) continue;
    // `i` counts values of all channels, so it is divided down to frames first: 96000 in stereo is
    // frame 48000, or 1 s.
    const double t0 = static_cast<double>(i / static_cast<std::size_t>(channels)) / rate;
    const double t1 = static_cast<double>(end / static_cast<std::size_t>(channels)) / rate;
    // Neighbouring loud windows have a gap of about 0 and join here too, so `bridge` must be above
    // 0 for a continuous sound to stay whole.
    if (!out.empty() && t0 - out.back().end < bridge) {
      out.back().end = t1;
    } else {
      out.push_back({t0, t1});
    }
  }
  return out;
}

int PixelDistance(platform::Rgba8 a, platform::Rgba8 b) {
  // The channels widen to int before subtracting, so differences may be negative. Alpha is
  // ignored.
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace e2e
