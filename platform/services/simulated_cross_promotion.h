// SimulatedCrossPromotion: the promoted-apps window on the desktop and in tests. Whether a promotion is
// loaded is scripted; the window's moving on to its next app is raised by SimulateMoveOn.
#pragma once

#include <vector>

#include "platform/services/cross_promotion.h"

namespace platform {

class SimulatedCrossPromotion final : public CrossPromotion {
 public:
  void SetLoaded(bool loaded) { loaded_ = loaded; }
  bool isWindowOpen() const { return open_; }
  // The hour of every ShowWindow that opened the window, oldest first.
  const std::vector<int>& windowShows() const { return shows_; }
  // The open window moves on to its next app: raises windowMovedOn. False (and a warning) when it is closed.
  bool SimulateMoveOn();
  void CloseWindow() { open_ = false; }

  bool isLoaded() const override { return loaded_; }
  void ShowWindow(int hour) override;
  CallbackList<>& windowMovedOn() override { return movedOn_; }

 private:
  bool loaded_ = false;
  bool open_ = false;
  std::vector<int> shows_;
  CallbackList<> movedOn_;
};

}  // namespace platform
