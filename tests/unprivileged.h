// Runs a test as an unprivileged user: root passes every permission check, so as root the test drops to
// "nobody" while an Unprivileged lives; for an ordinary user it does nothing. UnprivilegedTest is a fixture
// that does so in a folder of its own.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace test {

class Unprivileged {
 public:
  Unprivileged() : wasRoot_(geteuid() == 0) {
    if (!wasRoot_) return;
    EXPECT_EQ(setegid(kNobody), 0);
    EXPECT_EQ(seteuid(kNobody), 0);
  }
  ~Unprivileged() {
    if (!wasRoot_) return;
    EXPECT_EQ(seteuid(0), 0);
    EXPECT_EQ(setegid(0), 0);
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

  // Root for the lifetime of the result, when the test started as root (to set up what another user owns).
  class AsRoot {
   public:
    explicit AsRoot(const Unprivileged& user) : user_(user) {
      if (user_.wasRoot_) {
        EXPECT_EQ(seteuid(0), 0);
      }
    }
    ~AsRoot() {
      if (user_.wasRoot_) {
        EXPECT_EQ(seteuid(kNobody), 0);
      }
    }
    AsRoot(const AsRoot&) = delete;
    AsRoot& operator=(const AsRoot&) = delete;

   private:
    const Unprivileged& user_;
  };
  bool wasRoot() const { return wasRoot_; }

 private:
  static constexpr uid_t kNobody = 65534;
  bool wasRoot_;
};

// A test as the unprivileged user, in a fresh folder `root_` of its own, removed at the end whatever
// permissions were left on what it holds and whoever owns it.
class UnprivilegedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "pompom-unprivileged-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    const Unprivileged::AsRoot root(user_);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_, ignored)) {
      if (!entry.is_symlink()) chmod(entry.path().c_str(), entry.is_directory() ? 0700 : 0600);
    }
    std::filesystem::remove_all(root_, ignored);
  }

  Unprivileged user_;
  std::filesystem::path root_;
};

}  // namespace test
