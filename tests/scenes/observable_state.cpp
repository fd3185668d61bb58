// Hashing the observable state.
#include "tests/scenes/observable_state.h"

#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/render/renderer.h"
#include "platform/services/services.h"
#include "platform/services/simulated_ads.h"
#include "platform/services/simulated_native_utility.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_widget.h"
#include "tests/scenes/shown_widgets.h"

namespace screen_checks {
namespace {

// A running hash in which order counts: the same parts added in another order give another value.
// Results are to be compared within one process only, since std::hash promises no more than that.
struct Fingerprint {
  std::size_t value = 0;
  // A float argument picks the overload below instead of this template, so 1.234 and 1.231 both
  // enter as 123.
  template <class T>
  void Add(const T& part) {
    value ^= std::hash<T>{}(part) + 0x9e3779b97f4a7c15ULL + (value << 6) + (value >> 2);
  }
  // Hundredths: what an eye tells apart, not float noise.
  void Add(float x) { Add(static_cast<long>(std::lround(x * 100))); }
};

void AddUi(Fingerprint& f, platform::Engine& engine) {
  std::vector<platform::UiDrawItem> items;
  // The draw list holds what is to be drawn, so a widget that appears or vanishes changes the hash
  // by its presence alone.
  engine.System<platform::UiSystem>().CollectDrawList(items);
  for (const platform::UiDrawItem& item : items) {
    const platform::RectWidget& w = *item.widget;
    // The path goes in with the contents, so the same text on another widget counts as a change.
    f.Add(PathOf(w.gameObject()));
    for (float v : {item.rect.min.x, item.rect.min.y, item.rect.max.x, item.rect.max.y, item.rotation})
      f.Add(v);
    if (const auto* label = dynamic_cast<const platform::UILabel*>(&w)) f.Add(label->text);
    if (const auto* text = dynamic_cast<const platform::Text*>(&w)) f.Add(text->text);
    if (const auto* sprite = dynamic_cast<const platform::UISprite*>(&w)) {
      f.Add(sprite->spriteName);
      f.Add(static_cast<int>(sprite->symbol));
      f.Add(sprite->fillAmount());
    }
    if (const auto* image = dynamic_cast<const platform::UiImage*>(&w)) {
      f.Add(image->spriteName);
      f.Add(image->fillAmount());
    }
  }
}

void AddWorld(Fingerprint& f, platform::Engine& engine) {
  const platform::Scene& scene = engine.activeScene();
  std::vector<platform::Renderer*> renderers;
  scene.FindObjectsOfType(renderers);
  for (const platform::Renderer* r : renderers) {
    // A disabled renderer is left out; an enabled one counts by path and world position, not by
    // rotation or scale.
    if (!r->enabled()) continue;
    f.Add(PathOf(r->gameObject()));
    const platform::Vec3 p = r->transform().position();
    for (float v : {p.x, p.y, p.z}) f.Add(v);
  }
  std::vector<platform::Animator*> animators;
  scene.FindObjectsOfType(animators);
  for (const platform::Animator* a : animators) {
    // Just the state on layer 0 counts, not how far it has played, so an animation running on
    // within one state adds no difference.
    if (a->enabled()) f.Add(a->GetCurrentAnimatorStateInfo(0).shortNameHash);
  }
  std::vector<platform::AudioSource*> sources;
  scene.FindObjectsOfType(sources);
  for (const platform::AudioSource* s : sources) {
    f.Add(s->isPlaying());
    // A source may have no clip, hence the check before its name is read.
    if (s->clip) f.Add(s->clip->name);
  }
}

void AddServices(Fingerprint& f, platform::Engine& engine) {
  platform::Services& services = engine.System<platform::Services>();
  for (const platform::Toast& toast : services.toasts().items()) f.Add(toast.text);
  const platform::SimulatedAds& ads = services.simulatedAds();
  // What the desktop draws on its full-screen card: an ad, or the promotion window.
  f.Add(static_cast<int>(services.showingAd().kind));
  // From here on counts stand in for contents: an ad that has already closed still shows in its
  // tally, but two different links opened would hash alike.
  f.Add(ads.interstitial.interstitialShows());
  f.Add(ads.video.shows());
  f.Add(services.simulatedNative().shares().size());
  f.Add(services.simulatedNative().startedApps().size());
  f.Add(services.urls().opened().size());
}

}  // namespace

// Callers compare this value between separate runs, frame by frame, so anything added must repeat
// exactly in an identical run. A pointer or an instance ID would make untapped runs differ.
std::size_t ObservableState(platform::Engine& engine) {
  Fingerprint f;
  f.Add(engine.ActiveSceneName());
  f.Add(engine.application.quitRequested);
  f.Add(engine.time.timeScale);
  // The stored values enter through the number of commits; the values themselves are not read.
  f.Add(platform::Prefs::Of(engine).commits());
  AddUi(f, engine);
  AddWorld(f, engine);
  AddServices(f, engine);
  return f.value;
}

}  // namespace screen_checks
