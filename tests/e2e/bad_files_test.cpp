// Files the game is given that are not what they should be: directories, devices, FIFOs, unreadable and
// oversized files, binary bytes and secrets in the shell configuration. Each is a clean error that says
// what was wrong, fails the run where a run depends on it, and never hangs, aborts or echoes a secret.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

struct Case {
  const char* name;
  // The arguments; FOLDER stands for the test's folder.
  std::string args;
  // POMPOM_SHELL_CONFIG for the run, when not empty.
  std::string shellConfig;
  int code;
  std::vector<std::string> said;     // each in the output
  std::vector<std::string> notSaid;  // none in the output
};

std::string Replace(std::string text, const std::string& folder) {
  for (std::size_t at; (at = text.find("FOLDER")) != std::string::npos;) text.replace(at, 6, folder);
  return text;
}

TEST(BadFiles, EachIsACleanErrorThatSaysWhatWasWrong) {
  TempFolder folder("bad-files");
  const std::string dir = folder.path().string();
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  std::ofstream(folder / "big.txt") << std::string(5 << 20, '#');
  folder.Write("mic-dir.txt", "mic /tmp\n");
  folder.Write("mic-zero.txt", "mic /dev/zero\n");
  folder.Write("mic-fifo.txt", "mic " + dir + "/fifo\n");
  folder.Write("binary.txt", "scene Demo\n\x1b[2J\x01 \xff\n");
  folder.Write("secret.cfg",
               "analytics.ios_key SECRET123 = x\n"
               "\x1b]0;SECRET456\x07 = y\n"
               "analytics.product = SECRET789\n");
  const std::string frame = " --headless --scene Demo --frames 1";
  // The start screen reads the shell configuration.
  const std::string start = "--headless --scene Main --frames 2";

  const Case cases[] = {
      {"microphone file is a device",
       "--mic-file /proc/self/mem" + frame,
       {},
       2,
       {"LoadWav: '/proc/self/mem': read failed: Input/output error", "cannot read the microphone file"},
       {}},
      {"microphone file is a directory", "--mic-file /tmp" + frame, "", 105, {"directory"}, {}},
      {"script is a device",
       "--headless --script /dev/zero",
       {},
       1,
       {"/dev/zero: cannot read the script (is a device)", "scenario failed"},
       {"scenario passed"}},
      {"script cannot be read",
       "--headless --script /proc/self/mem",
       {},
       1,
       {"cannot read the script (read failed: Input/output error)", "scenario failed"},
       {"scenario passed"}},
      {"script is a FIFO",
       "--headless --script FOLDER/fifo",
       {},
       1,
       {"cannot read the script (is a FIFO)"},
       {}},
      {"script is too big",
       "--headless --script FOLDER/big.txt",
       {},
       1,
       {"cannot read the script (is 5242880 bytes, more than the 4194304 allowed)"},
       {}},
      {"script plays a directory",
       "--headless --script FOLDER/mic-dir.txt",
       {},
       1,
       {"LoadWav: '/tmp': is a directory", "cannot play '/tmp' into the microphone"},
       {}},
      {"script plays a device",
       "--headless --script FOLDER/mic-zero.txt",
       {},
       1,
       {"LoadWav: '/dev/zero': is a device"},
       {}},
      {"script plays a FIFO", "--headless --script FOLDER/mic-fifo.txt", "", 1, {"fifo': is a FIFO"}, {}},
      {"script with binary bytes",
       "--headless --script FOLDER/binary.txt",
       {},
       1,
       {"binary.txt:2: unknown command '\\x1b[2J\\x01': \\x1b[2J\\x01 \\xff"},
       {"\x1b", "\x01"}},
      {"shell configuration cannot be read",
       start,
       "/proc/self/mem",
       0,
       {"Cannot read /proc/self/mem (read failed: Input/output error); the services start without keys"},
       {}},
      {"shell configuration with secrets in bad lines",
       start,
       "FOLDER/secret.cfg",
       0,
       {"secret.cfg:1: unknown setting; line skipped", "secret.cfg:2: unknown setting; line skipped",
        "secret.cfg:3: analytics.product needs 'name | key'; line skipped"},
       {"SECRET", "\x1b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, std::string>> env;
    if (!c.shellConfig.empty()) env.emplace_back("POMPOM_SHELL_CONFIG", Replace(c.shellConfig, dir));
    const RunResult r = RunPompom(folder, Replace(c.args, dir), {}, env);
    EXPECT_EQ(r.code, c.code) << r.output;
    for (const std::string& part : c.said)
      EXPECT_NE(r.output.find(part), std::string::npos) << part << "\n" << r.output;
    for (const std::string& part : c.notSaid) EXPECT_EQ(r.output.find(part), std::string::npos) << r.output;
  }
}

}  // namespace
}  // namespace e2e
