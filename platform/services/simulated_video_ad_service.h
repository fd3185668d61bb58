// SimulatedVideoAdService: the rewarded-video network of the desktop and the tests. Readiness per placement,
// the outcome of a show and its length are scripted; time runs on the engine's unscaled clock, because ads
// keep going while the game is paused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.h"
#include "platform/services/video_ad_service.h"

namespace platform {

class SimulatedVideoAdService final : public VideoAdService {
 public:
  explicit SimulatedVideoAdService(const Time& clock);

  // Scripting. How long a shown video plays before it ends by itself with `result`; negative: until Finish().
  float showSeconds = 1.0f;
  ShowResult result = ShowResult::Finished;
  // Placements not named here are not ready. "video" and "rewardedVideo" start ready.
  void SetReady(std::string_view placement, bool ready);
  // Ends the showing video with `outcome`, as the player would. False (and a warning) when none is showing.
  bool Finish(ShowResult outcome);

  struct Outcome {
    std::string placement;
    ShowResult result;
  };
  // State for tests and the desktop's ad card.
  const std::string& gameId() const { return gameId_; }
  // Empty when none is showing.
  const std::string& showingPlacement() const { return showingPlacement_; }
  float showingElapsed() const;
  int shows() const { return shows_; }
  // Every ended show, oldest first.
  const std::vector<Outcome>& outcomes() const { return outcomes_; }

  // Ends the showing video when its time is up; the services' frame hook runs it.
  void Tick();

  // VideoAdService.
  using VideoAdService::IsReady;
  bool isInitialized() const override { return initialized_; }
  void Initialize(std::string_view gameId) override;
  const std::string& configuredGameId() const override { return configuredGameId_; }
  void Configure(std::string_view gameId) override { configuredGameId_ = gameId; }
  const std::string& defaultPlacement() const override { return defaultPlacement_; }
  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement, ResultHandler onResult) override;
  bool isShowing() const override { return showing_; }

 private:
  struct Placement {
    std::string name;
    bool ready;
  };

  const Time& clock_;
  std::string configuredGameId_;
  std::string gameId_;
  bool initialized_ = false;
  std::string defaultPlacement_ = "video";
  std::vector<Placement> placements_;
  bool showing_ = false;
  std::string showingPlacement_;
  float shownAt_ = 0;
  ResultHandler onResult_;
  int shows_ = 0;
  std::vector<Outcome> outcomes_;
};

}  // namespace platform
