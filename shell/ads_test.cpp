// The ad test scene's buttons and cross-promotion button.
#include "shell/ads_test.h"

#include <charconv>

#include "platform/core/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "shell/game_settings_keys.h"

// Buttons call the operations by name through the table, and the scene buttons all pass through
// one bounds-checked load by index. Separately, a coroutine started here polls once a second until
// the cross-promotion button can be shown.
void AdsTest::Start() {
  if (crossBtn) StartCoroutine(CrossButtonCheck());
}

platform::Coroutine AdsTest::CrossButtonCheck() {
  for (;;) {
    // Fetched again on every pass, since the button may be destroyed or activated elsewhere during
    // the wait; either one ends the loop.
    platform::GameObject* button = crossBtn.get();
    if (!button || button->activeSelf()) co_return;
    if (engine().System<platform::Services>().crossPromo().isLoaded()) button->SetActive(true);
    co_await platform::WaitForSeconds{1.0f};
  }
}

void AdsTest::LoadBuildIndex(int index) {
  // The list is filled by configuration and may be short: with two names, index 2 logs an error
  // and the current scene stays.
  if (index < 0 || index >= static_cast<int>(BuildScenes.size())) {
    platform::Log::Error("AdsTest: no scene configured for build index " + std::to_string(index));
    return;
  }
  // An unknown name is the engine's logged error; the test scene stays.
  engine().LoadScene(BuildScenes[static_cast<std::size_t>(index)]);
}

void AdsTest::TestScene() {
  LoadBuildIndex(1);
}

void AdsTest::AdsScene() {
  LoadBuildIndex(2);
}

void AdsTest::Back() {
  LoadBuildIndex(0);
}

void AdsTest::Clear() {
  platform::Engine& e = engine();
  platform::Prefs& prefs = platform::Prefs::Of(e);
  // Keys are deleted one by one so that other preferences in the same store survive.
  for (const std::string& key : GameSettingsKeys(e.scenes())) prefs.DeleteKey(key);
  for (const std::string& key : ExtraSettingsKeys) prefs.DeleteKey(key);
}

void AdsTest::ShowPromoWindow(int hour) {
  platform::Services& services = engine().System<platform::Services>();
  // Before a promotion has loaded there is no window to show: say so rather than do nothing.
  if (!services.crossPromo().isLoaded())
    services.toasts().Push(platform::ToastKind::Notice, kNotLoadedNotice);
  services.crossPromo().ShowWindow(hour);
}

namespace {

// Buttons carry their hour as text; messages may send it as a number.
void ShowPromoWindowByName(platform::Behaviour& self, const platform::MessageArg& arg, std::string_view) {
  int hour = 0;
  if (const auto* text = std::get_if<std::string_view>(&arg)) {
    const auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), hour);
    // The whole text must be a number: "12" passes, while "12h", " 12" and an empty text are
    // refused with a warning, and no window opens.
    if (ec != std::errc() || ptr != text->data() + text->size()) {
      platform::Log::Warning("AdsTest.ShowPromoWindow: '" + std::string(*text) + "' is not an hour");
      return;
    }
  } else {
    hour = platform::detail::ConvertArg<int>(arg);
  }
  // The cast holds because this function is listed only in this class's own table.
  static_cast<AdsTest&>(self).ShowPromoWindow(hour);
}

}  // namespace

const platform::OperationTable* AdsTest::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(AdsTest, TestScene),
      PLATFORM_OP(AdsTest, AdsScene),
      PLATFORM_OP(AdsTest, Back),
      PLATFORM_OP(AdsTest, Clear),
      platform::Operation{"ShowPromoWindow", ShowPromoWindowByName},
      PLATFORM_OP(AdsTest, CrossButtonCheck),
  };
  return &table;
}
