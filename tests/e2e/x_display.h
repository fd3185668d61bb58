// A private X display for window tests that need a real window system: a virtual X server of its own, the
// standard X tools run against it, and pictures of its whole screen.
#pragma once

#include <string>

#include <sys/types.h>

#include "platform/render/image.h"

namespace e2e {

class XDisplay {
 public:
  // Starts a virtual X server of `width` x `height` on a free display number; ok() tells whether it came up.
  XDisplay(int width, int height);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool ok() const { return pid_ > 0; }
  // ":N".
  const std::string& name() const { return name_; }
  // Runs the shell command with DISPLAY set to this display; its standard output.
  std::string Run(const std::string& command) const;
  // The whole screen as it shows now; empty when it cannot be read.
  platform::Image Screenshot() const;

 private:
  std::string name_;
  pid_t pid_ = -1;
};

// True when the X tools these tests use are installed.
bool HasXTools();

}  // namespace e2e
