// AnalyticsService: session start-up of the analytics network. Its keys are configuration from the game and
// never reach the log.
#pragma once

#include <string_view>

namespace platform {

enum class AnalyticsLogLevel { None, CriticalOnly, Debug, All };

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void SetLogLevel(AnalyticsLogLevel level) = 0;
  virtual AnalyticsLogLevel logLevel() const = 0;
  // The two per-platform keys; the service uses the one for the platform it runs on.
  virtual void StartSession(std::string_view key1, std::string_view key2) = 0;
  virtual bool isStarted() const = 0;
};

}  // namespace platform
