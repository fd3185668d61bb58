// The engine systems' fixed order: by place, whichever is used first, and systems made while a phase runs.
#include "platform/core/system_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

std::vector<std::string> g_calls;

template <int Place>
class Probe : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder{Place};
  explicit Probe(SystemList* list = nullptr) : list_(list) {}
  void OnTweens(float) override {
    g_calls.push_back(std::to_string(Place));
    // The first walk makes a system that sorts before this one.
    if (list_) list_->Get<Probe<1>>();
  }

 private:
  SystemList* list_;
};

class SystemListTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  void Walk() {
    list.Each([](EngineSystem& s) { s.OnTweens(0); });
  }
  SystemList list;
};

TEST_F(SystemListTest, SystemsRunByTheirPlaceWhicheverWasUsedFirst) {
  list.Get<Probe<30>>();
  list.Get<Probe<10>>();
  list.Get<Probe<20>>();
  EXPECT_EQ(&list.Get<Probe<10>>(), &list.Get<Probe<10>>());
  Walk();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"10", "20", "30"}));
}

TEST_F(SystemListTest, ASystemMadeDuringAWalkIsUsableAtOnceAndRunsFromTheNextWalk) {
  list.Get<Probe<5>>(&list);
  Walk();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"5"}));
  g_calls.clear();
  Walk();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"1", "5"}));
}

}  // namespace
}  // namespace platform
