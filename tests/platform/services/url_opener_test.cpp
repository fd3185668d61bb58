// URL opening: the check, a direct spawn of the opener with the URL as one argument, store links that are
// shown and never run, and URLs that are refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/services/services.h"
#include "platform/testing/harness.h"
#include "tests/case_name.h"

namespace platform {
namespace {

// URL handling is tested at two levels: a table runs CheckUrl alone, and a fixture lets OpenURL
// start a real child process. The fixture puts a stub script first on PATH, and the stub writes
// down what it was given. The child runs on its own, so a test must call WaitForChildren before it
// reads the record with Calls. Opening is off in a fresh engine, so the fixture switches it on.
struct CheckCase {
  const char* url;
  UrlKind kind;
};

class UrlCheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(UrlCheckTable, OnlyWellFormedWebAndStoreLinksPass) {
  EXPECT_EQ(CheckUrl(GetParam().url).kind, GetParam().kind) << GetParam().url;
}

// The accepted rows show that the scheme ignores case and that ; $ ( ) ' and & may pass. The
// refused rows cover other schemes, a missing "//" or host, a leading or inner space, control and
// non-ASCII bytes, backtick, pipe and double quote.
INSTANTIATE_TEST_SUITE_P(
    UrlOpener, UrlCheckTable,
    ::testing::Values(
        CheckCase{"https://x", UrlKind::Web}, CheckCase{"http://example.com/a?b=c#d", UrlKind::Web},
        CheckCase{"HTTPS://X", UrlKind::Web}, CheckCase{"https://x/?a=1;b=$(id)&c='d'", UrlKind::Web},
        CheckCase{"market://details?id=com.pompom.hop", UrlKind::Store},
        CheckCase{"file:///etc/passwd", UrlKind::Refused}, CheckCase{"javascript:alert(1)", UrlKind::Refused},
        CheckCase{"data:text/html,hi", UrlKind::Refused}, CheckCase{"example.com", UrlKind::Refused},
        CheckCase{"httpx://y", UrlKind::Refused}, CheckCase{"https://", UrlKind::Refused},
        CheckCase{"market:details", UrlKind::Refused}, CheckCase{"", UrlKind::Refused},
        CheckCase{" https://x", UrlKind::Refused}, CheckCase{"https://x/a b", UrlKind::Refused},
        CheckCase{"https://x/\n", UrlKind::Refused}, CheckCase{"https://x/\x7f", UrlKind::Refused},
        CheckCase{"https://x/\xc3\xa9", UrlKind::Refused}, CheckCase{"https://x/`id`", UrlKind::Refused},
        CheckCase{"https://x/|ls", UrlKind::Refused}, CheckCase{"https://x/\"", UrlKind::Refused}),
    // Several refused links differ only in characters a name cannot hold: the index keeps them apart.
    [](const auto& info) { return std::to_string(info.index) + "_" + ::test::CaseName(info.param.url); });

// A stub "xdg-open" first on PATH that appends its argument count and each argument, one a line, to a file.
class UrlOpenerSpawn : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "pompom-url-XXXXXX";
    // mkdtemp overwrites the X's in the buffer it is given, so it needs writable storage, and dir_
    // can be taken from pattern only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    calls_ = dir_ / "calls";
    const std::filesystem::path stub = dir_ / "xdg-open";
    std::ofstream(stub) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do "
                           "printf '%s\\n' \"$a\"; done; } >> '"
                        << calls_.string() << "'\n";
    // The script needs the execute permission to be started as a program.
    std::filesystem::permissions(stub, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    // Copied into a string because the setenv below may invalidate the pointer from getenv.
    oldPath_ = path ? path : "";
    // Coming first, the stub is found ahead of an installed xdg-open, so the tests open no
    // browser.
    setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    urls.settings.enabled = true;
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    // A stub that is still running would write into the directory, so the children are waited for
    // before it is deleted. The error_code overload keeps a failed delete from throwing.
    UrlOpener::WaitForChildren(10);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Returns an empty string when the stub has not run, since the file does not exist then. That is
  // what a refused first URL expects.
  std::string Calls() const {
    std::ifstream in(calls_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testing::Harness h;
  Services& services = h.engine().System<Services>();
  UrlOpener& urls = services.urls();
  std::filesystem::path dir_, calls_;
  std::string oldPath_;
};

TEST_F(UrlOpenerSpawn, AWebLinkStartsTheOpenerOnceWithTheUrlAsItsOnlyArgument) {
  EXPECT_TRUE(urls.OpenURL("https://x"));
  ASSERT_TRUE(UrlOpener::WaitForChildren(10));
  EXPECT_EQ(Calls(), "1\nhttps://x\n");
  ASSERT_EQ(urls.opened().size(), 1u);
  EXPECT_TRUE(urls.opened()[0].spawned);
  EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 0u);
}

TEST_F(UrlOpenerSpawn, ShellMetacharactersReachTheOpenerAsOneArgumentOrAreRefusedAndNeverRun) {
  const std::string marker = (dir_ / "pwned").string();
  // The process id keeps the /tmp name apart from files of other runs.
  const std::string pid = std::to_string(getpid());
  struct Try {
    std::string url;
    bool accepted;
  };
  // A literal space would be refused, so the later rows write $IFS, which a shell would expand to
  // whitespace. If a shell saw an accepted URL, touch would create the marker file.
  const Try tries[] = {
      {"https://x/?a=1;touch /tmp/pwned-" + pid, false},  // space
      {"https://x/?a=1;touch$IFS" + marker, true},
      {"https://x/?a=$(touch$IFS" + marker + ")", true},
      {"https://x/?a='$(touch$IFS" + marker + ")'", true},
      {"https://x/?a=`touch$IFS" + marker + "`", false},  // backtick
      {"https://x/?a=1|touch$IFS" + marker, false},       // pipe
  };
  // The stub appends, so the expected text grows over the loop: an accepted URL adds two lines, a
  // refused one adds none.
  std::string expected;
  for (const Try& t : tries) {
    // Cleared for each URL so that the warning count below belongs to this URL alone.
    Log::Clear();
    EXPECT_EQ(urls.OpenURL(t.url), t.accepted) << t.url;
    ASSERT_TRUE(UrlOpener::WaitForChildren(10));
    if (t.accepted) expected += "1\n" + t.url + "\n";
    EXPECT_EQ(Log::Count(LogLevel::Warning), t.accepted ? 0u : 1u) << t.url;
    EXPECT_EQ(Calls(), expected) << t.url;
  }
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_FALSE(std::filesystem::exists("/tmp/pwned-" + pid));
}

TEST_F(UrlOpenerSpawn, OtherSchemesAreRefusedWithAWarningAndStoreLinksAreShownNotRun) {
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)"}) {
    Log::Clear();
    EXPECT_FALSE(urls.OpenURL(url));
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1u) << url;
    // The warning must not repeat the refused URL in the log.
    for (const LogLine& line : Log::Lines()) EXPECT_EQ(line.text.find(url), std::string::npos);
  }
  EXPECT_TRUE(urls.OpenURL("market://details?id=com.pompom.hop"));
  EXPECT_EQ(UrlOpener::runningChildren(), 0u);
  // The stub creates this file on its first run, so its absence shows that nothing was started.
  EXPECT_FALSE(std::filesystem::exists(calls_));
  EXPECT_EQ(urls.storeLinks(), std::vector<std::string>{"market://details?id=com.pompom.hop"});
  ASSERT_EQ(services.toasts().items().size(), 1u);
  EXPECT_EQ(services.toasts().items()[0].kind, ToastKind::StoreLink);
  EXPECT_EQ(services.toasts().items()[0].text, "Opens the store page of com.pompom.hop");
}

TEST_F(UrlOpenerSpawn, AnOpenerThatIsOffOrMissingStartsNothing) {
  urls.settings.enabled = false;
  // Switched off, OpenURL still returns true and records the URL, but with spawned false.
  EXPECT_TRUE(urls.OpenURL("https://x/off"));
  EXPECT_EQ(UrlOpener::runningChildren(), 0u);

  urls.settings.enabled = true;
  urls.settings.program = "pompom-no-such-opener";
  Log::Clear();
  EXPECT_TRUE(urls.OpenURL("https://x/missing"));
  // No wait is needed here: a program that cannot be found is already logged when OpenURL returns.
  EXPECT_EQ(Log::Count(LogLevel::Error), 1u);
  EXPECT_FALSE(std::filesystem::exists(calls_));
  ASSERT_EQ(urls.opened().size(), 2u);
  EXPECT_FALSE(urls.opened()[0].spawned);
  EXPECT_FALSE(urls.opened()[1].spawned);
}

// Uses a bare harness, because the fixture above changes the setting under test.
TEST(UrlOpener, IsOffInAFreshEngine) {
  testing::Harness h;
  EXPECT_FALSE(h.engine().System<Services>().urls().settings.enabled);
  EXPECT_EQ(h.engine().System<Services>().urls().settings.program, "xdg-open");
}

}  // namespace
}  // namespace platform
