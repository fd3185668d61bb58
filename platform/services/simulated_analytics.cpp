// The simulated analytics session start. Only the fact of a start is logged, never a key.
#include "platform/services/simulated_analytics.h"

#include "platform/core/log.h"

namespace platform {

void SimulatedAnalytics::StartSession(std::string_view key1, std::string_view key2) {
  hadKey_ = !key1.empty() || !key2.empty();
  ++sessionStarts_;
  const bool verbose = level_ == AnalyticsLogLevel::Debug || level_ == AnalyticsLogLevel::All;
  if (!hadKey_ && level_ != AnalyticsLogLevel::None) {
    Log::Warning("Analytics session started without a key; nothing would be sent");
  } else if (verbose) {
    Log::Info(sessionStarts_ == 1 ? "Analytics session started" : "Analytics session started again");
  }
}

}  // namespace platform
