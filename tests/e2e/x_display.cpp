// The virtual X server and its screen's pictures.
#include "tests/e2e/x_display.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {
namespace {

// Runs a virtual X server as a child process and reaches it through shell tools and Xlib. The
// constructor forks the server and polls until it answers; the destructor stops it. Both rely on
// pid_, which is positive while a server is owned and -1 after a failed start. Text from tools
// comes back through Capture, while Screenshot opens its own connection for each picture and uses
// Shift to turn channel masks into bytes.
int Shift(unsigned long mask) {
  int shift = 0;
  // Testing the mask first ends the loop for 0, which has no set bit to find; 0xff00 gives 8.
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// The exit status is dropped, and a pipe that cannot open gives the same empty string as a silent
// command.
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
  for (const char* tool : {"Xvfb", "xprop", "xwininfo", "xdotool", "xev"}) {
    if (std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) != 0) return false;
  }
  return true;
}

XDisplay::XDisplay(int width, int height) {
  int number = 70;
  // Either a socket or a lock file marks a number as taken.
  while (number < 200 && (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                          std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")))
    ++number;
  name_ = ":" + std::to_string(number);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = fork();
  if (pid_ == 0) {
    execlp("Xvfb", "Xvfb", name_.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    // Reached only when exec fails; _exit leaves without running the exit handlers copied from the
    // test process.
    _exit(127);
  }
  // Up to 100 tries with 50 ms between them, so about five seconds plus the time the probes take.
  for (int i = 0; i < 100; ++i) {
    if (std::system(("xdpyinfo -display " + name_ + " >/dev/null 2>&1").c_str()) == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  // Makes ok() false and the destructor a no-op.
  pid_ = -1;
}

XDisplay::~XDisplay() {
  // kill with -1 would signal every process this user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Reaps the child, so no zombie stays behind.
  waitpid(pid_, nullptr, 0);
}

std::string XDisplay::Run(const std::string& command) const {
  return Capture("DISPLAY=" + name_ + " " + command + " 2>/dev/null");
}

// Read straight from the root window: the dump tool composes a screen of windows with colormaps of their own
// from their whole rectangles, shapes left out, so a shaped window's rectangle would come out black.
platform::Image XDisplay::Screenshot() const {
  Display* display = XOpenDisplay(name_.c_str());
  if (!display) return {};
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, root, &attributes);
  XImage* shot = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                           static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  platform::Image image;
  if (shot) {
    const unsigned long masks[3] = {shot->red_mask, shot->green_mask, shot->blue_mask};
    image = platform::Image(shot->width, shot->height, 3);
    for (int row = 0; row < shot->height; ++row) {
      std::uint8_t* out = image.Row(row);
      for (int x = 0; x < shot->width; ++x) {
        const unsigned long pixel = XGetPixel(shot, x, row);
        // Isolates one channel and moves it to the low byte: with mask 0xff0000, pixel 0x336699
        // gives 0x33.
        for (int c = 0; c < 3; ++c)
          out[x * 3 + c] = static_cast<std::uint8_t>((pixel & masks[c]) >> Shift(masks[c]));
      }
    }
    // Frees the pixel data along with the image structure.
    XDestroyImage(shot);
  }
  XCloseDisplay(display);
  return image;
}

}  // namespace e2e
