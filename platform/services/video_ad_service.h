// VideoAdService: what the game asks of the rewarded-video network, whose ads are addressed by placement name
// ("video", "rewardedVideo", ...). Results arrive on the main thread, from an engine hook of the frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

const char* ShowResultName(ShowResult result);

class VideoAdService {
 public:
  using ResultHandler = std::function<void(ShowResult)>;

  virtual ~VideoAdService() = default;

  virtual bool isInitialized() const = 0;
  // `gameId` is configuration; it is never logged.
  virtual void Initialize(std::string_view gameId) = 0;
  // The game id the service was configured with (what the game passes to Initialize).
  virtual const std::string& configuredGameId() const = 0;
  virtual void Configure(std::string_view gameId) = 0;

  // The placement used when none is named.
  virtual const std::string& defaultPlacement() const = 0;
  virtual bool IsReady(std::string_view placement) const = 0;
  bool IsReady() const { return IsReady(defaultPlacement()); }
  // Plays the placement's ad; `onResult` (may be empty) gets the outcome when it ends. Not ready, or an ad
  // already showing: a logged warning and nothing else (no result either).
  virtual void Show(std::string_view placement, ResultHandler onResult) = 0;
  virtual bool isShowing() const = 0;
};

}  // namespace platform
