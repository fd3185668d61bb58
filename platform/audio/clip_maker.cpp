// The worker behind AudioClip::MadeLater.
#include "platform/audio/clip_maker.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)

namespace platform {

// Hands clips to one background thread that makes them in arrival order, with the queue and stop
// flag shared under a mutex; in an Emscripten build without pthreads, queueing does nothing.
void ClipMaker::Queue(const std::shared_ptr<AudioClip>&) {}

}  // namespace platform

#else

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {
namespace {

class Worker {
 public:
  // Clips still queued at shutdown are left unmade; the join waits for one already being made.
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

  void Queue(const std::shared_ptr<AudioClip>& clip) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(clip);
      // Started with the first clip, so a program that queues none has no thread.
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      // A clip dropped before its turn is not made.
      const std::shared_ptr<AudioClip> clip = queue_.front().lock();
      queue_.pop_front();
      // Unlocked while the clip is made, so Queue need not wait for synthesis.
      lock.unlock();
      if (clip) clip->MakeNow();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<AudioClip> > queue_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace

void ClipMaker::Queue(const std::shared_ptr<AudioClip>& clip) {
  static Worker worker;
  worker.Queue(clip);
}

}  // namespace platform

#endif
