// A stand-in receiver for the hopper's named messages: it records every call it gets, with its number.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace hop_test {

// Turns each message it receives into one line of text in calls, so a test can compare names,
// values and order in a single check. The operation table lists the methods by name for the
// engine.
class Recorder : public platform::Behaviour {
 public:
  std::vector<std::string> calls;
  void ChangeScore(int v) { calls.push_back("ChangeScore " + std::to_string(v)); }
  void ChangeLives(int v) { calls.push_back("ChangeLives " + std::to_string(v)); }
  void Die(int v) { calls.push_back("Die " + std::to_string(v)); }
  void Move(std::string v) { calls.push_back("Move " + v); }
  // The fraction is cut off: 2.9 is recorded as "Boost 2".
  void Boost(float v) { calls.push_back("Boost " + std::to_string(static_cast<int>(v))); }
  // A null transform is allowed and recorded as "Touched none".
  void Touched(platform::Transform* t) { calls.push_back("Touched " + (t ? t->gameObject().name : "none")); }
  const platform::OperationTable* Operations() const override {
    // Static, so one table is built on the first call and shared by all recorders.
    static const platform::OperationTable table{
        PLATFORM_OP(Recorder, ChangeScore), PLATFORM_OP(Recorder, ChangeLives),
        PLATFORM_OP(Recorder, Die),         PLATFORM_OP(Recorder, Move),
        PLATFORM_OP(Recorder, Boost),       PLATFORM_OP(Recorder, Touched)};
    return &table;
  }
};

}  // namespace hop_test
