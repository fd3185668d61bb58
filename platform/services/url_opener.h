// UrlOpener: opens the links the game hands out. Web links go to a desktop opener program, started directly
// (never through a shell) with the URL as its one argument, or to the host's own opener; store links are
// recorded and shown as a toast, never run; every other URL is refused with a logged warning. See url_check.h
// for the check.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/toasts.h"
#include "platform/services/url_check.h"

namespace platform {

struct UrlOpenerSettings {
  // Off by default, so headless runs and tests never start a browser; the desktop turns it on, and tests that
  // check the spawn turn it on with a stub opener first on PATH.
  bool enabled = false;
  // Looked up on PATH.
  std::string program = "xdg-open";
  // Where set, web links go here instead of to the program (a browser page opens them in a new tab, and
  // starts no programs); true when the link was opened.
  std::function<bool(const std::string& url)> open;
};

class UrlOpener {
 public:
  explicit UrlOpener(Toasts& toasts) : toasts_(toasts) {}

  UrlOpenerSettings settings;

  struct Opened {
    std::string url;
    UrlKind kind;
    // A web link whose opener was started.
    bool spawned;
  };

  // True when the URL was accepted: a web link handed to the opener (or only recorded while the opener is
  // off), or a store link recorded. A refused URL or a failed start is logged; the URL itself never is.
  bool OpenURL(std::string_view url);

  // Accepted URLs, oldest first; the store links among them on their own.
  const std::vector<Opened>& opened() const { return opened_; }
  const std::vector<std::string>& storeLinks() const { return storeLinks_; }

  // The opener's child processes belong to the process, not to one engine. They are collected without
  // blocking once a frame (the services' hook), so none is left a zombie.
  static void ReapChildren();
  // Waits up to about `timeoutSeconds` for every child to end (tests). True when none is left.
  static bool WaitForChildren(double timeoutSeconds);
  static std::size_t runningChildren();

 private:
  bool Spawn(std::string_view url);

  Toasts& toasts_;
  std::vector<Opened> opened_;
  std::vector<std::string> storeLinks_;
};

}  // namespace platform
