// Named messages: every behaviour of the target, inactive targets, argument conversion, coroutines by name.
#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Checks delivery of messages by operation name to the behaviours on one object. Each behaviour
// returns a static table of its callable methods; a message reaches the behaviours whose table has
// the name, with its argument converted to each receiver's own parameter type. First logs its
// calls as text and Second stores a float, so one SetCount message shows two conversions at once.
// The fixture puts both on a single target.
class First : public Behaviour {
 public:
  std::vector<std::string> got;
  void SetCount(int n) { got.push_back("First.SetCount " + std::to_string(n)); }
  void Hello() { got.push_back("First.Hello"); }
  void Named(std::string text) { got.push_back("First.Named " + text); }
  void Place(Transform* t) { got.push_back("First.Place " + (t ? t->gameObject().name : "null")); }
  Coroutine Later() {
    co_await NextFrame{};
    got.push_back("First.Later resumed");
  }
  const OperationTable* Operations() const override {
    static const OperationTable table{PLATFORM_OP(First, SetCount), PLATFORM_OP(First, Hello),
                                      PLATFORM_OP(First, Named), PLATFORM_OP(First, Place),
                                      PLATFORM_OP(First, Later)};
    return &table;
  }
};

class Second : public Behaviour {
 public:
  float value = 0;
  void SetCount(float f) { value = f; }
  const OperationTable* Operations() const override {
    static const OperationTable table{PLATFORM_OP(Second, SetCount)};
    return &table;
  }
};

class Derived : public First {
 public:
  void Extra() { got.push_back("Derived.Extra"); }
  const OperationTable* Operations() const override {
    // Chains the base table. The qualified First::Operations() avoids virtual dispatch, which
    // would re-enter this function while its static is still being built.
    static const OperationTable table{{PLATFORM_OP(Derived, Extra)}, First::Operations()};
    return &table;
  }
};

class MessagesTest : public ::testing::Test {
 protected:
  Harness h;
  // Members are initialized in declaration order, so the harness must come first and the target
  // before its components.
  GameObject& target = h.engine().CreateGameObject("Target");
  First* first = target.AddComponent<First>();
  Second* second = target.AddComponent<Second>();
};

TEST_F(MessagesTest, EveryBehaviourWithTheNameReceivesEvenWhenDisabled) {
  second->SetEnabled(false);
  target.SendMessage("SetCount", 2.0f);
  EXPECT_EQ(first->got, (std::vector<std::string>{"First.SetCount 2"}));
  EXPECT_FLOAT_EQ(second->value, 2.0f);
}

TEST_F(MessagesTest, ArgumentsConvertToTheReceiversParameter) {
  target.SendMessage("SetCount", 3);
  // Hello takes no parameter, so the 5 is dropped.
  target.SendMessage("Hello", 5);
  target.SendMessage("Named", std::string_view("Games"));
  target.SendMessage("Place", &target.transform());
  // With no argument the parameter takes its zero value, which also overwrites the 3 that Second
  // had stored.
  target.SendMessage("SetCount");
  EXPECT_EQ(first->got, (std::vector<std::string>{"First.SetCount 3", "First.Hello", "First.Named Games",
                                                  "First.Place Target", "First.SetCount 0"}));
  EXPECT_FLOAT_EQ(second->value, 0.0f);
}

TEST_F(MessagesTest, InactiveTargetReceivesNothing) {
  target.SetActive(false);
  target.SendMessage("Hello");
  EXPECT_TRUE(first->got.empty());
  // An inactive target is skipped silently, unlike an unknown name, which warns.
  EXPECT_EQ(Log::Count(LogLevel::Warning), 0u);
}

TEST_F(MessagesTest, CoroutineOperationStartsAsACoroutine) {
  // The message starts the coroutine, which stops at NextFrame before logging, so the log is empty
  // while one coroutine is running.
  target.SendMessage("Later");
  EXPECT_TRUE(first->got.empty());
  EXPECT_EQ(h.engine().runningCoroutineCount(), 1u);
  h.Step(2);
  EXPECT_EQ(first->got, (std::vector<std::string>{"First.Later resumed"}));
}

TEST_F(MessagesTest, UnknownNameIsAWarning) {
  target.SendMessage("Nobody");
  EXPECT_TRUE(h.Logged("SendMessage Nobody has no receiver! (Target)"));
}

TEST_F(MessagesTest, DerivedTablesExtendTheirBase) {
  auto* d = h.engine().CreateGameObject("D").AddComponent<Derived>();
  d->gameObject().SendMessage("Extra");
  d->gameObject().SendMessage("Hello");
  EXPECT_EQ(d->got, (std::vector<std::string>{"Derived.Extra", "First.Hello"}));
}

}  // namespace
}  // namespace platform
