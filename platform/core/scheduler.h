// Scheduler: invokes by operation name and the coroutine runner, measured against the engine's FrameClock.
// Records are plain values in vectors that keep their capacity, so a steady frame of waiting and firing
// allocates nothing. User code (an invoked operation, a coroutine step, a wait condition) may start, stop or
// cancel anything, its own record included: records are found again by index after it returns, and a frame
// stopped while it runs is destroyed once it has suspended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/frame_clock.h"

namespace platform {

class Behaviour;
struct Operation;

class Scheduler {
 public:
  explicit Scheduler(const FrameClock& clock);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Invokes: operation `name` of `owner` after `delay` scaled seconds, then every `repeatRate` (< 0: once).
  void AddInvoke(Behaviour& owner, std::string_view name, float delay, float repeatRate);
  // Cancels the owner's invokes of `name`, or all of them.
  void CancelInvokes(const Behaviour& owner, std::string_view name, bool all);
  bool HasInvoke(const Behaviour& owner, std::string_view name, bool any) const;
  // Calls the invokes that are due; invokes added by them wait for a later pass.
  void RunInvokes();

  // Runs `handle` at once up to its first wait; an owner that is inactive or dying gets a logged error.
  CoroutineHandle StartCoroutine(Behaviour& owner, Coroutine::Handle handle, std::string_view name);
  void StopCoroutines(const Behaviour& owner, std::string_view name, bool all);
  void StopCoroutine(const Behaviour& owner, CoroutineHandle handle);
  // Resumes the coroutines that are due: those waiting for a fixed step, or (once per frame) the others.
  void RunCoroutines(bool fixedStep);
  // The id the next started coroutine gets.
  std::uint64_t nextCoroutineId() const { return nextCoroutineId_; }

  // Ends everything `owner` scheduled (it is going away).
  void KillScheduled(const Behaviour& owner);

  std::size_t pendingInvokeCount() const;
  std::size_t runningCoroutineCount() const;

 private:
  struct InvokeRecord {
    Behaviour* owner;
    const Operation* op;
    double due;
    double repeatRate;  // < 0: once
    bool dead;
  };
  struct CoroutineRecord {
    Behaviour* owner;
    Coroutine::Handle handle;
    std::uint64_t id;
    std::string_view name;
    WaitKind wait;
    double until;
    std::int64_t since;
    std::uint64_t awaited;
    bool running;
    bool dead;
  };

  void Resume(std::size_t index);
  // Runs the wait condition of record `index`; true when the wait is over.
  bool CheckCondition(std::size_t index);
  void KillCoroutine(CoroutineRecord& r);
  bool IsCoroutineRunning(std::uint64_t id) const;

  const FrameClock& clock_;
  std::vector<InvokeRecord> invokes_;
  std::vector<CoroutineRecord> coroutines_;
  std::uint64_t nextCoroutineId_ = 1;
};

}  // namespace platform
