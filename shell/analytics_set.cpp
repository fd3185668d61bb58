// AnalyticsSet's start-up.
#include "shell/analytics_set.h"

#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "shell/analytics_start.h"

// Whichever instance wakes while the first-load flag is set clears it, settles the Android key and
// starts the session; later ones return at once.
void AnalyticsSet::Awake() {
  if (!PlayerPrefsKey::IsFirstLoad) return;
  PlayerPrefsKey::IsFirstLoad = false;
  platform::Engine& e = engine();
  _androidApiKey = ChooseAndroidKey(ProductKeys, e.application.productName, _androidApiKey);
  StartAnalyticsOnce(e.System<platform::Services>().analytics(), _iosApiKey, _androidApiKey);
}
