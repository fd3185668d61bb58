// The once-per-process analytics start and the product table look-up.
#include "shell/analytics_start.h"

#include "platform/services/analytics_service.h"

// Starts analytics at most once, using the service's own started flag as the guard, and picks a
// key by substring search.
bool StartAnalyticsOnce(platform::AnalyticsService& analytics, std::string_view iosKey,
                        std::string_view androidKey) {
  if (analytics.isStarted()) return false;
  analytics.SetLogLevel(platform::AnalyticsLogLevel::All);
  analytics.StartSession(iosKey, androidKey);
  return true;
}

std::string ChooseAndroidKey(const std::vector<AnalyticsProduct>& table, std::string_view productName,
                             std::string_view configuredKey) {
  for (const AnalyticsProduct& row : table) {
    // With rows "Pet" and then "Pet House", the product "Pet House 2" takes the "Pet" key, so
    // longer names belong first.
    if (productName.find(row.productName) != std::string_view::npos) return row.key;
  }
  return std::string(configuredKey);
}
