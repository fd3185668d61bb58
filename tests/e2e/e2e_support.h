// Running the built pompom as a person's machine would, but without a display or a sound card: SDL's
// offscreen video driver and its disk audio driver (sound out to a file, microphone in from a file).
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/image.h"

namespace e2e {

struct RunResult {
  int code = -1;
  // Standard output and error together.
  std::string output;
};

// A fresh folder for one test's files, removed when it goes.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& file) const { return path_ / file; }
  // Writes `text` to `file` in the folder and gives its path.
  std::filesystem::path Write(const std::string& file, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

// How a run is started: `unprivileged` makes file permissions hold for it even when the tests run as root
// (CI does): root then runs it without the capabilities that pass over them.
struct RunAs {
  bool unprivileged = false;
};

// Runs pompom with `args` in `folder`: offscreen video, disk audio playing into folder/speaker.raw and the
// microphone reading `micRaw` (none when empty). `env` adds or overrides variables.
RunResult RunPompom(const TempFolder& folder, const std::string& args,
                    const std::filesystem::path& micRaw = {},
                    const std::vector<std::pair<std::string, std::string>>& env = {}, RunAs as = {});

// The shell command that starts pompom in `folder` as RunPompom does (for runs that are watched or killed).
std::string PompomCommand(const TempFolder& folder, const std::string& args,
                          const std::filesystem::path& micRaw = {},
                          const std::vector<std::pair<std::string, std::string>>& env = {}, RunAs as = {});

// The speaker's recording of a run: interleaved stereo 32-bit floats at kSpeakerRate.
inline constexpr int kSpeakerRate = 48000;
std::vector<float> ReadFloats(const std::filesystem::path& path);
// Writes mono floats as the raw microphone feed of the disk driver (32-bit floats at kSpeakerRate).
bool WriteFloats(const std::filesystem::path& path, const std::vector<float>& samples);

// Stretches of sound: [start, end) in seconds where the level stays above `threshold`, with gaps shorter
// than `bridge` seconds closed.
struct Stretch {
  double start;
  double end;
  double length() const { return end - start; }
};
std::vector<Stretch> SoundStretches(const std::vector<float>& samples, int channels, int rate,
                                    float threshold = 0.02f, double bridge = 0.25);

// The largest channel difference between two pixels.
int PixelDistance(platform::Rgba8 a, platform::Rgba8 b);

}  // namespace e2e
