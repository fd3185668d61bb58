// SimulatedCrossPromotion: the promoted-apps window on the desktop and in tests. Its promotion loads a
// moment after start, as a network's would, unless scripted otherwise. The open window shows its apps one
// after another, moving on every few seconds, and closes by itself after the last or at its close button.
// Time runs on the engine's unscaled clock.
#pragma once

#include <vector>

#include "platform/core/time.h"
#include "platform/services/cross_promotion.h"

namespace platform {

class SimulatedCrossPromotion final : public CrossPromotion {
 public:
  explicit SimulatedCrossPromotion(const Time& clock) : clock_(clock) {}

  // Scripting; seconds are unscaled.

  // From the start to the promotion loaded.
  float loadSeconds = 1;
  // How long the window shows each promoted app, and how many apps it shows.
  float appSeconds = 1.5f;
  int appCount = 3;

  // Loaded now; or not loaded, and not loading for the rest of the run.
  void SetLoaded(bool loaded);
  bool isWindowOpen() const { return open_; }
  // Seconds the open window has been up, and those it has left.
  float windowElapsed() const;
  float windowLeft() const;
  // The hour of every ShowWindow that opened the window, oldest first.
  const std::vector<int>& windowShows() const { return shows_; }
  // The open window moves on to its next app, as after its time or a swipe: raises windowMovedOn, and closes
  // the window after its last app. False (and a warning) when it is closed.
  bool SimulateMoveOn();
  void CloseWindow() { open_ = false; }

  // Completes the load and moves the open window on when due; the services' frame hook runs it.
  void Tick();

  bool isLoaded() const override { return loaded_; }
  void ShowWindow(int hour) override;
  CallbackList<>& windowMovedOn() override { return movedOn_; }

 private:
  const Time& clock_;
  bool loaded_ = false;
  // Cleared by SetLoaded(false): no promotion to fetch.
  bool fill_ = true;
  bool open_ = false;
  float openedAt_ = 0;
  float appShownAt_ = 0;
  int appsShown_ = 0;
  std::vector<int> shows_;
  CallbackList<> movedOn_;
};

}  // namespace platform
