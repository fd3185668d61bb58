// Invokes by operation name and the coroutine runner.
#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace platform {

// Holds delayed calls and coroutines as records stamped with clock times, and fires those due when
// RunInvokes or RunCoroutines is called. Stopping or cancelling marks a record dead; the run
// methods erase dead records after their loops, so indices stay valid while user code runs. The
// scheduler owns the coroutine frames it is given and destroys each one when it finishes, is
// stopped or is refused.
Scheduler::Scheduler(const FrameClock& clock) : clock_(clock) {
  invokes_.reserve(256);
  coroutines_.reserve(256);
}

Scheduler::~Scheduler() {
  for (CoroutineRecord& r : coroutines_) KillCoroutine(r);
}

void Scheduler::AddInvoke(Behaviour& owner, std::string_view name, float delay, float repeatRate) {
  // The name is resolved now, so an unknown operation is reported here and not when it would fire.
  // The record keeps the pointer to the operation.
  const OperationTable* table = owner.Operations();
  const Operation* op = table ? table->Find(name) : nullptr;
  if (!op) {
    Log::Warning("Trying to Invoke method: " + owner.gameObject().name + "." + std::string(name) +
                 " couldn't be called.");
    return;
  }
  invokes_.push_back(InvokeRecord{&owner, op, clock_.time + std::max(0.0f, delay), repeatRate, false});
}

void Scheduler::CancelInvokes(const Behaviour& owner, std::string_view name, bool all) {
  for (InvokeRecord& r : invokes_) {
    // Marked and not erased, as this may be called from an operation that RunInvokes is in the
    // middle of.
    if (r.owner == &owner && (all || r.op->name == name)) r.dead = true;
  }
}

bool Scheduler::HasInvoke(const Behaviour& owner, std::string_view name, bool any) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeRecord& r) {
    return !r.dead && r.owner == &owner && (any || r.op->name == name);
  });
}

void Scheduler::RunInvokes() {
  // Invokes added by the calls below wait for a later pass: their records are past `count`.
  const std::size_t count = invokes_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Catches up on missed repeats: due at 2 with a rate of 1 and the clock at 4.5, it fires for
    // 2, 3 and 4 and leaves due at 5. The record is indexed anew each turn because the call may
    // have grown the vector.
    while (!invokes_[i].dead && invokes_[i].due <= clock_.time) {
      InvokeRecord& r = invokes_[i];
      // The record is brought up to date before the call, so a one-shot no longer counts as
      // pending inside its own operation, and a cancel made there is not overwritten.
      if (r.repeatRate < 0) {
        r.dead = true;
      } else {
        r.due += r.repeatRate;
      }
      const Operation* op = r.op;
      op->call(*r.owner, MessageArg{}, op->name);
    }
  }
  std::erase_if(invokes_, [](const InvokeRecord& r) { return r.dead; });
}

CoroutineHandle Scheduler::StartCoroutine(Behaviour& owner, Coroutine::Handle handle, std::string_view name) {
  if (!handle) return {};
  if (!owner.gameObject().activeInHierarchy() || owner.dying_) {
    Log::Error("Coroutine couldn't be started because the game object '" + owner.gameObject().name +
               "' is inactive!");
    // The handle was handed over to this method, so a refused coroutine is destroyed here.
    handle.destroy();
    return {};
  }
  std::uint64_t id = nextCoroutineId_++;
  // Stored before the first resume, so the coroutine can already be found and stopped from its own
  // body. The record keeps just a view of `name`, whose characters must outlive it.
  coroutines_.push_back(
      CoroutineRecord{&owner, handle, id, name, WaitKind::NextFrame, 0, 0, 0, false, false});
  Resume(coroutines_.size() - 1);
  return CoroutineHandle{id};
}

void Scheduler::Resume(std::size_t index) {
  coroutines_[index].running = true;
  Coroutine::Handle handle = coroutines_[index].handle;
  handle.resume();
  // The vector may have grown while the coroutine ran: look the record up again.
  CoroutineRecord& r = coroutines_[index];
  r.running = false;
  // Covers both a finished body and one stopped while it ran, for which KillCoroutine left the
  // frame alone.
  if (r.dead || handle.done()) {
    handle.destroy();
    r.dead = true;
    return;
  }
  CoroutinePromise& p = handle.promise();
  r.wait = p.wait;
  // Remembers the step or frame of this suspension. RunCoroutines requires a later one, so even a
  // wait of zero seconds lasts until the next frame.
  r.since = p.wait == WaitKind::FixedStep ? clock_.fixedSteps : clock_.frame;
  switch (p.wait) {
    case WaitKind::ScaledSeconds:
      r.until = clock_.time + p.seconds;
      break;
    case WaitKind::RealSeconds:
      r.until = clock_.realtime + p.seconds;
      break;
    case WaitKind::Child:
      if (p.child) {
        // The child runs at once and may grow the table: the record is found again by its index after it.
        Coroutine::Handle child = std::exchange(p.child, {});
        // `p` lives in the parent's frame, which the child may destroy by stopping its parent, so
        // it is not touched after this call. A child that has already ended leaves an id that is
        // not running, and the parent goes on next frame.
        const std::uint64_t awaited = StartCoroutine(*r.owner, child, {}).id;
        coroutines_[index].awaited = awaited;
      } else {
        r.awaited = p.awaited.id;
      }
      break;
    default:
      break;
  }
}

bool Scheduler::CheckCondition(std::size_t index) {
  // The condition is user code in the coroutine's frame: while it runs, a stop only marks the record, and
  // the frame is destroyed once the condition has returned.
  coroutines_[index].running = true;
  Coroutine::Handle handle = coroutines_[index].handle;
  const bool met = handle.promise().condition();
  CoroutineRecord& r = coroutines_[index];
  r.running = false;
  if (r.dead) {
    handle.destroy();
    return false;
  }
  // Until ends when the condition turns true, While when it turns false.
  return r.wait == WaitKind::Until ? met : !met;
}

void Scheduler::KillCoroutine(CoroutineRecord& r) {
  // A dead record may stay in the vector for a while; returning here prevents a second destroy of
  // its frame.
  if (r.dead) return;
  r.dead = true;
  // A running coroutine is destroyed by Resume once it suspends.
  if (!r.running) r.handle.destroy();
}

void Scheduler::StopCoroutines(const Behaviour& owner, std::string_view name, bool all) {
  for (CoroutineRecord& r : coroutines_) {
    // A coroutine started without a name, such as an awaited child, is reached here only through
    // `all`.
    if (r.owner == &owner && (all || (!name.empty() && r.name == name))) KillCoroutine(r);
  }
}

void Scheduler::StopCoroutine(const Behaviour& owner, CoroutineHandle handle) {
  for (CoroutineRecord& r : coroutines_) {
    if (r.owner == &owner && r.id == handle.id) KillCoroutine(r);
  }
}

bool Scheduler::IsCoroutineRunning(std::uint64_t id) const {
  // An id with no record counts as ended, so a wait on a child still completes after the child's
  // record has been erased.
  return std::any_of(coroutines_.begin(), coroutines_.end(),
                     [id](const CoroutineRecord& r) { return r.id == id && !r.dead; });
}

void Scheduler::RunCoroutines(bool fixedStep) {
  // Coroutines started during this pass lie past `count`; they have already run to their first
  // wait.
  const std::size_t count = coroutines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    CoroutineRecord& r = coroutines_[i];
    // A running record is one whose body or condition is further up the call stack, and it must
    // not be resumed again.
    if (r.dead || r.running) continue;
    bool due = false;
    if (fixedStep) {
      due = r.wait == WaitKind::FixedStep && clock_.fixedSteps > r.since;
    } else if (clock_.frame > r.since) {
      switch (r.wait) {
        case WaitKind::NextFrame:
          due = true;
          break;
        case WaitKind::ScaledSeconds:
          due = clock_.time >= r.until;
          break;
        case WaitKind::RealSeconds:
          due = clock_.realtime >= r.until;
          break;
        case WaitKind::Until:
        case WaitKind::While:
          due = CheckCondition(i);
          break;
        case WaitKind::Child:
          due = !IsCoroutineRunning(r.awaited);
          break;
        case WaitKind::FixedStep:
          break;
      }
    }
    // Indexed again and not read through `r`, since a condition may have grown the vector.
    if (due && !coroutines_[i].dead) Resume(i);
  }
  // Dead records from a fixed-step pass stay until the next frame pass clears them.
  if (!fixedStep) std::erase_if(coroutines_, [](const CoroutineRecord& r) { return r.dead; });
}

void Scheduler::KillScheduled(const Behaviour& owner) {
  CancelInvokes(owner, {}, true);
  StopCoroutines(owner, {}, true);
}

std::size_t Scheduler::pendingInvokeCount() const {
  // Dead records may still be in the vector, so its size would count too many.
  return static_cast<std::size_t>(
      std::count_if(invokes_.begin(), invokes_.end(), [](const InvokeRecord& r) { return !r.dead; }));
}

std::size_t Scheduler::runningCoroutineCount() const {
  return static_cast<std::size_t>(std::count_if(coroutines_.begin(), coroutines_.end(),
                                                [](const CoroutineRecord& r) { return !r.dead; }));
}

}  // namespace platform
