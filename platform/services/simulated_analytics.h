// SimulatedAnalytics: an analytics service that sends nothing and only remembers that a session started. The
// keys it is given are dropped at once, so they cannot reach the log or a test dump.
#pragma once

#include <string_view>

#include "platform/services/analytics_service.h"

namespace platform {

class SimulatedAnalytics final : public AnalyticsService {
 public:
  int sessionStarts() const { return sessionStarts_; }
  // Whether the last start had a non-empty key for the platform.
  bool hadKey() const { return hadKey_; }

  void SetLogLevel(AnalyticsLogLevel level) override { level_ = level; }
  AnalyticsLogLevel logLevel() const override { return level_; }
  void StartSession(std::string_view key1, std::string_view key2) override;
  bool isStarted() const override { return sessionStarts_ > 0; }

 private:
  AnalyticsLogLevel level_ = AnalyticsLogLevel::CriticalOnly;
  int sessionStarts_ = 0;
  bool hadKey_ = false;
};

}  // namespace platform
