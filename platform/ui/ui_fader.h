// Fades of UI colours and canvas group alpha over time: the UiFader component for fire-and-forget fades with
// a completion callback, and coroutine routines for sequences that wait on a fade.
//
// Both reach the target exactly after `seconds` of the chosen clock and start from the value at the moment
// the fade starts. FadeClock::Unscaled keeps fading while the game is paused (timeScale 0), as loading
// screens need.
#pragma once

#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/math/color.h"

namespace platform {

class CanvasGroup;
class GameObject;
class RectWidget;

enum class FadeClock { Scaled, Unscaled };

// Fades the widget on its object (the first one: image, sprite, label, text, ...) or its canvas group. One
// fade at a time: starting another replaces the running one, whose callback is dropped.
class UiFader final : public Behaviour {
 public:
  // The fader of `go`, added when it has none.
  static UiFader& On(GameObject& go);

  // Fades the widget's colour to `to`. No widget on the object: a logged error, and `onDone` runs at once.
  void FadeColor(Color to, float seconds, std::function<void()> onDone = {},
                 FadeClock clock = FadeClock::Scaled);
  // Fades the canvas group's alpha, or the widget colour's alpha when the object has no group.
  void FadeAlpha(float to, float seconds, std::function<void()> onDone = {},
                 FadeClock clock = FadeClock::Scaled);
  void Stop();
  bool isFading() const { return fading_; }

  void Update() override;

 private:
  void Begin(float seconds, std::function<void()> onDone, FadeClock clock);
  void Apply(float t);
  void Finish();

  Ref<RectWidget> widget_;
  Ref<CanvasGroup> group_;
  Color from_, to_;
  float fromAlpha_ = 0, toAlpha_ = 0;
  float seconds_ = 0, elapsed_ = 0;
  FadeClock clock_ = FadeClock::Scaled;
  std::function<void()> onDone_;
  bool fading_ = false;
};

// Coroutine forms: `co_await FadeWidgetColor(...)` inside a behaviour's coroutine, or StartCoroutine them.
// A target destroyed mid-fade ends the routine.
Coroutine FadeWidgetColor(Ref<RectWidget> widget, Color to, float seconds,
                          FadeClock clock = FadeClock::Scaled);
Coroutine FadeCanvasGroup(Ref<CanvasGroup> group, float to, float seconds,
                          FadeClock clock = FadeClock::Scaled);

}  // namespace platform
