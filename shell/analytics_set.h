// AnalyticsSet: starts the analytics service on the first scene of a process, picking the Android key from
// its product table by the app's product name.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "shell/shell_config.h"

class AnalyticsSet : public platform::Behaviour {
 public:
  // Configuration.
  std::string _iosApiKey;
  std::string _androidApiKey;
  // Product name and 20-character key per row; the first row contained in the product name wins.
  std::vector<AnalyticsProduct> ProductKeys;

  // Consumes PlayerPrefsKey::IsFirstLoad and starts the session (unless the start scene already has).
  void Awake() override;
};
