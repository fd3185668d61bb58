// The analytics session start shared by the start scene and AnalyticsSet: at most one start per process, by
// whichever of them comes first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/shell_config.h"

namespace platform {
class AnalyticsService;
}

// Sets the most verbose log level and starts the session, unless this process has started one already. True
// when it started the session.
bool StartAnalyticsOnce(platform::AnalyticsService& analytics, std::string_view iosKey,
                        std::string_view androidKey);

// The key of the first row whose product name is contained in `productName` (case-sensitive), else
// `configuredKey`.
std::string ChooseAndroidKey(const std::vector<AnalyticsProduct>& table, std::string_view productName,
                             std::string_view configuredKey);
