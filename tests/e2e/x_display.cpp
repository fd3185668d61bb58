// The virtual X server and its screen's pictures.
#include "tests/e2e/x_display.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {
namespace {

std::uint32_t Word(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

int Shift(std::uint32_t mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// A picture in the window dump format the X tools write (true-colour pixels of 3 or 4 bytes).
platform::Image DecodeWindowDump(const std::string& bytes) {
  constexpr std::size_t kHeaderWords = 25;
  if (bytes.size() < kHeaderWords * 4) return {};
  const std::uint32_t headerSize = Word(bytes, 0);
  const int width = static_cast<int>(Word(bytes, 16));
  const int height = static_cast<int>(Word(bytes, 20));
  const std::uint32_t byteOrder = Word(bytes, 28);
  const std::uint32_t bytesPerLine = Word(bytes, 48);
  const std::uint32_t masks[3] = {Word(bytes, 56), Word(bytes, 60), Word(bytes, 64)};
  const std::uint32_t colours = Word(bytes, 76);
  const std::size_t data = headerSize + static_cast<std::size_t>(colours) * 12;
  // Lines may be longer than their pixels need.
  const std::size_t pixelBytes = Word(bytes, 44) / 8;
  if ((pixelBytes != 3 && pixelBytes != 4) || width <= 0 || height <= 0 ||
      bytes.size() < data + static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height))
    return {};
  platform::Image image(width, height, 3);
  for (int row = 0; row < height; ++row) {
    std::uint8_t* out = image.Row(row);
    for (int x = 0; x < width; ++x) {
      const std::size_t at =
          data + static_cast<std::size_t>(row) * bytesPerLine + static_cast<std::size_t>(x) * pixelBytes;
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < pixelBytes; ++i) {
        const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
        pixel |= byteOrder == 0 ? byte << (8 * i) : byte << (8 * (pixelBytes - 1 - i));
      }
      for (int c = 0; c < 3; ++c)
        out[x * 3 + c] = static_cast<std::uint8_t>((pixel & masks[c]) >> Shift(masks[c]));
    }
  }
  return image;
}

std::string Capture(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 65536> buffer{};
  std::size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

}  // namespace

bool HasXTools() {
  for (const char* tool : {"Xvfb", "xprop", "xwininfo", "xdotool", "xev", "xwd"}) {
    if (std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) != 0) return false;
  }
  return true;
}

XDisplay::XDisplay(int width, int height) {
  int number = 70;
  while (number < 200 && (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                          std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")))
    ++number;
  name_ = ":" + std::to_string(number);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = fork();
  if (pid_ == 0) {
    execlp("Xvfb", "Xvfb", name_.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int i = 0; i < 100; ++i) {
    if (std::system(("xdpyinfo -display " + name_ + " >/dev/null 2>&1").c_str()) == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

XDisplay::~XDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

std::string XDisplay::Run(const std::string& command) const {
  return Capture("DISPLAY=" + name_ + " " + command + " 2>/dev/null");
}

platform::Image XDisplay::Screenshot() const {
  return DecodeWindowDump(Run("xwd -root -silent"));
}

}  // namespace e2e
