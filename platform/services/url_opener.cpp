// Opening links: the check, the direct spawn of the opener program and the reaping of its children.
#include "platform/services/url_opener.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <spawn.h>
#endif

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/core/log.h"
#include "platform/services/link_words.h"

// CheckUrl's verdict decides the path of each link: refused ones are logged, store links become a
// toast, and web links go to Spawn when opening is enabled. Spawn uses the host's callback or
// starts the program without waiting for it, adding the pid to a list shared by the whole process.
// ReapChildren has to run repeatedly to collect ended children and shrink that list.
extern char** environ;

namespace platform {
namespace {

std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}

}  // namespace

bool UrlOpener::OpenURL(std::string_view url) {
  const UrlVerdict verdict = CheckUrl(url);
  switch (verdict.kind) {
    case UrlKind::Refused:
      Log::Warning("Refused to open a URL: " + std::string(verdict.problem));
      return false;
    case UrlKind::Store:
      storeLinks_.emplace_back(url);
      opened_.push_back(Opened{std::string(url), UrlKind::Store, false});
      toasts_.Push(ToastKind::StoreLink, StoreLinkWords(url));
      return true;
    case UrlKind::Web:
      break;
  }
  bool spawned = false;
  if (settings.enabled) {
    spawned = Spawn(url);
  } else {
    Log::Info("Opening web links is off; the link was recorded only");
  }
  // A failed start is recorded with spawned false and still returns true, since the result tells
  // acceptance, not opening.
  opened_.push_back(Opened{std::string(url), UrlKind::Web, spawned});
  return true;
}

bool UrlOpener::Spawn(std::string_view url) {
  // The callback wins over the program, and no pid is recorded for it.
  if (settings.open) return settings.open(std::string(url));
#ifdef __EMSCRIPTEN__
  Log::Error("This page has no way to open links");
  return false;
#else
  if (settings.program.empty()) {
    Log::Error("No URL opener program is set");
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The opener should not inherit a signal mask or handlers that the desktop front end set up.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  // An ignored signal stays ignored across exec, so these are reset to their defaults by name.
  for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // argv takes pointers to writable characters, so both strings are local copies that live through
  // the spawn call.
  std::string program = settings.program;
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so rc is what strerror gets, not errno.
  if (rc != 0) {
    Log::Error("Could not start the URL opener '" + settings.program + "': " + std::strerror(rc));
    return false;
  }
  Children().push_back(pid);
  return true;
#endif
}

void UrlOpener::ReapChildren() {
  std::erase_if(Children(), [](pid_t pid) {
    int status = 0;
    // WNOHANG gives 0 for a child still running, which keeps its pid listed.
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // ECHILD: someone else collected it (or children are reaped automatically).
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

bool UrlOpener::WaitForChildren(double timeoutSeconds) {
  constexpr long kPollNanoseconds = 5'000'000;
  // One second gives 200 + 1 = 201 polls of 5 ms; the extra one means a timeout of 0 still checks
  // once.
  const long polls = static_cast<long>(timeoutSeconds * 1e9 / kPollNanoseconds) + 1;
  for (long i = 0; i < polls; ++i) {
    ReapChildren();
    if (Children().empty()) return true;
    timespec pause{0, kPollNanoseconds};
    nanosleep(&pause, nullptr);
  }
  // Catches a child that ended during the last pause.
  ReapChildren();
  return Children().empty();
}

std::size_t UrlOpener::runningChildren() {
  return Children().size();
}

}  // namespace platform
