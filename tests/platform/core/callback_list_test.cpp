// Notification lists: changes made from inside a call, nested calls, and handlers that die with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/callback_list.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

// Exercises a list of handlers that is edited while it is being called. The handlers log into a
// local vector or counter, which is then compared exactly, so order and extra calls count too. A
// handler that removes others captures their handles by reference, since a handle gets its value
// only after Add returns.
TEST(CallbackList, HandlersMayRemoveThemselvesAndOthersDuringACall) {
  CallbackList<int> list;
  std::vector<std::string> calls;
  CallbackHandle self, later;
  self = list.Add([&](int v) {
    calls.push_back("self " + std::to_string(v));
    EXPECT_TRUE(list.Remove(self));
    // This still reads captures after the handler has removed itself, so the list must keep a
    // running closure alive until it returns.
    EXPECT_TRUE(list.Remove(later));
  });
  later = list.Add([&](int) { calls.push_back("later"); });
  list.Add([&](int v) { calls.push_back("kept " + std::to_string(v)); });

  list.Invoke(1);
  list.Invoke(2);

  EXPECT_EQ(calls, (std::vector<std::string>{"self 1", "kept 1", "kept 2"}));
  EXPECT_EQ(list.size(), 1u);
  EXPECT_FALSE(list.Remove(self));
}

TEST(CallbackList, AHandlerAddedDuringACallWaitsForTheNextCallButANestedCallSeesIt) {
  CallbackList<> list;
  std::vector<std::string> calls;
  bool added = false;
  list.Add([&] {
    calls.push_back("first");
    // Stops the recursion: the nested call runs this handler again.
    if (added) return;
    added = true;
    list.Add([&] { calls.push_back("added"); });
    list.Invoke();  // the nested call runs the new handler; the outer one does not
  });

  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
  calls.clear();
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(CallbackList, AHandlerIsDroppedOnceItsOwnerIsDestroyed) {
  testing::Harness h;
  GameObject& owner = h.engine().CreateGameObject("Owner");
  CallbackList<> list;
  int calls = 0;
  list.Add(owner, [&] { ++calls; });
  list.Invoke();
  h.engine().Destroy(owner);
  // The destroy takes effect during the step, so the owner is gone by the second call.
  h.Step(1);
  list.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace platform
