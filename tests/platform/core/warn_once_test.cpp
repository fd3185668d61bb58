// Faults that repeat every frame are warned about once: a message nobody receives, an argument that is not
// a number; numbers written as text (UI parameters) reach integer operations.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/warn_once.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

// Repeats faults for 30 rounds and checks by the change in the log's warning count that each was
// reported once. Counter is the receiver: its table offers Add, so total shows which messages got
// through and with what value. One case reaches the warnings through SendMessage, while another
// calls WarnOnce directly with a lambda that counts how often the text is built.
class Counter : public Behaviour {
 public:
  int total = 0;
  void Add(int n) { total += n; }
  const OperationTable* Operations() const override {
    static const OperationTable table{PLATFORM_OP(Counter, Add)};
    return &table;
  }
};

TEST(WarnOnce, RepeatedFaultsWarnOncePerNameAndArgumentKind) {
  testing::Harness h;
  GameObject& target = h.engine().CreateGameObject("Target");
  auto* counter = target.AddComponent<Counter>();
  // Only the difference from here on is checked, so warnings logged earlier don't matter.
  const std::size_t before = Log::Count(LogLevel::Warning);
  for (int frame = 0; frame < 30; ++frame) {
    target.SendMessage("Nobody");
    target.SendMessage("Add", std::string_view("lots"));
  }
  // 60 messages but two distinct faults: nobody receives Nobody, and "lots" is no number for Add.
  EXPECT_EQ(Log::Count(LogLevel::Warning), before + 2);
  EXPECT_TRUE(h.Logged("SendMessage Nobody has no receiver! (Target)"));
  EXPECT_TRUE(h.Logged("Message argument is not a number (Add)"));
  target.SendMessage("Nobody", 1);
  EXPECT_EQ(Log::Count(LogLevel::Warning), before + 3) << "another argument kind is another fault";
  EXPECT_EQ(counter->total, 0) << "nothing else happens";
}

TEST(WarnOnce, TheTextIsBuiltOnlyWhenItIsLogged) {
  testing::Harness h;
  int built = 0;
  const auto text = [&] {
    ++built;
    return std::string("SendMessage Tick has no receiver! (Clock)");
  };
  const std::size_t before = Log::Count(LogLevel::Warning);
  for (int frame = 0; frame < 30; ++frame) WarnOnce("Tick", "Clock", 0, text);
  EXPECT_EQ(built, 1) << "a repeat neither builds nor logs the text";
  EXPECT_EQ(Log::Count(LogLevel::Warning), before + 1);
  // Each of these calls differs from the first triple in just one part, so each counts as new: 1 +
  // 3 = 4 texts built and logged.
  WarnOnce("Tick", "Clock", 1, text);
  WarnOnce("Tick", "Other", 0, text);
  WarnOnce("Tock", "Clock", 0, text);
  EXPECT_EQ(built, 4) << "each part of the triple tells faults apart";
  EXPECT_EQ(Log::Count(LogLevel::Warning), before + 4);
}

TEST(WarnOnce, DecimalTextReachesIntegerOperations) {
  testing::Harness h;
  GameObject& target = h.engine().CreateGameObject("Target");
  auto* counter = target.AddComponent<Counter>();
  target.SendMessage("Add", std::string_view("2"));
  target.SendMessage("Add", 3.0f);
  target.SendMessage("Add", std::string_view("2x"));
  // 2 from the text and 3 from the float. "2x" is refused as a whole; reading its leading digit
  // would give 7.
  EXPECT_EQ(counter->total, 5);
}

}  // namespace
}  // namespace platform
