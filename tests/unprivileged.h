// Runs a test as an unprivileged user: root passes every permission check, so as root the test drops to
// "nobody" while an Unprivileged lives; for an ordinary user it does nothing.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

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

}  // namespace test
