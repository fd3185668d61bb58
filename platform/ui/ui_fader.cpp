// Fade stepping for the component and the coroutine routines.
#include "platform/ui/ui_fader.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/scalar.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_widget.h"

namespace platform {
namespace {

float FrameDelta(const Engine& engine, FadeClock clock) {
  return clock == FadeClock::Unscaled ? engine.time.unscaledDeltaTime : engine.time.deltaTime;
}

// Frame deltas are floats; a fade of n frames' worth of seconds must end on the n-th frame.
constexpr float kTolerance = 1e-4f;

bool Done(float elapsed, float seconds) {
  // Zero and negative durations count as done at elapsed 0.
  return elapsed + kTolerance >= seconds;
}

float Progress(float elapsed, float seconds) {
  // Testing Done first also keeps a zero duration out of the division.
  return Done(elapsed, seconds) ? 1.0f : Clamp01(elapsed / seconds);
}

}  // namespace

UiFader& UiFader::On(GameObject& go) {
  if (auto* fader = go.GetComponent<UiFader>()) return *fader;
  return *go.AddComponent<UiFader>();
}

void UiFader::FadeColor(Color to, float seconds, std::function<void()> onDone, FadeClock clock) {
  RectWidget* widget = GetComponent<RectWidget>();
  if (!widget) {
    Log::Error("UiFader on " + gameObject().name + " has no widget to fade");
    // The callback runs even though nothing fades, so a sequence chained on onDone still moves on.
    if (onDone) onDone();
    return;
  }
  // Apply writes to whichever of group_ and widget_ is set, so a group left from an earlier fade
  // would be driven again with its old alphas.
  group_.reset();
  widget_ = widget;
  from_ = widget->color;
  to_ = to;
  Begin(seconds, std::move(onDone), clock);
}

void UiFader::FadeAlpha(float to, float seconds, std::function<void()> onDone, FadeClock clock) {
  // A canvas group takes precedence over a widget on the same object.
  if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
    widget_.reset();
    group_ = group;
    fromAlpha_ = group->alpha;
    toAlpha_ = to;
    Begin(seconds, std::move(onDone), clock);
    return;
  }
  // With no widget, white only fills the argument; FadeColor then logs the error and runs onDone.
  Color target = GetComponent<RectWidget>() ? GetComponent<RectWidget>()->color : Color::White();
  target.a = to;
  FadeColor(target, seconds, std::move(onDone), clock);
}

void UiFader::Begin(float seconds, std::function<void()> onDone, FadeClock clock) {
  seconds_ = seconds;
  elapsed_ = 0;
  clock_ = clock;
  // Replaces the callback of a fade still running, which is then never called.
  onDone_ = std::move(onDone);
  fading_ = true;
  // A zero-length fade ends here, so onDone can run before FadeColor or FadeAlpha returns.
  if (Done(0, seconds)) Finish();
}

// Leaves the colour or alpha where the last step put it and drops the callback uncalled.
void UiFader::Stop() {
  fading_ = false;
  onDone_ = nullptr;
}

void UiFader::Apply(float t) {
  if (RectWidget* widget = widget_.get()) widget->color = Lerp(from_, to_, t);
  // Going from 1 to 0.2, t = 0.5 gives 1 + (-0.8) * 0.5 = 0.6.
  if (CanvasGroup* group = group_.get()) group->alpha = fromAlpha_ + (toAlpha_ - fromAlpha_) * t;
}

void UiFader::Finish() {
  Apply(1);
  fading_ = false;
  // The callback may start the next fade.
  std::function<void()> done = std::move(onDone_);
  // Must be cleared before the call: afterwards it would wipe the callback of a fade begun inside
  // done.
  onDone_ = nullptr;
  if (done) done();
}

void UiFader::Update() {
  if (!fading_) return;
  elapsed_ += FrameDelta(engine(), clock_);
  if (Done(elapsed_, seconds_)) {
    Finish();
  } else {
    Apply(Progress(elapsed_, seconds_));
  }
}

Coroutine FadeWidgetColor(Ref<RectWidget> widget, Color to, float seconds, FadeClock clock) {
  if (!widget) co_return;
  const Color from = widget->color;
  float elapsed = 0;
  while (!Done(elapsed, seconds)) {
    co_await NextFrame{};
    // Looked up again after each wait because the widget may be destroyed between frames; the fade
    // then just ends.
    RectWidget* w = widget.get();
    if (!w) co_return;
    elapsed += FrameDelta(w->engine(), clock);
    w->color = Lerp(from, to, Progress(elapsed, seconds));
  }
  // Sets the target when the duration is zero and the loop never runs.
  widget->color = to;
}

Coroutine FadeCanvasGroup(Ref<CanvasGroup> group, float to, float seconds, FadeClock clock) {
  if (!group) co_return;
  // Read once at the start, so each step interpolates from the same alpha and overwrites changes
  // made elsewhere meanwhile.
  const float from = group->alpha;
  float elapsed = 0;
  while (!Done(elapsed, seconds)) {
    co_await NextFrame{};
    CanvasGroup* g = group.get();
    if (!g) co_return;
    elapsed += FrameDelta(g->engine(), clock);
    g->alpha = from + (to - from) * Progress(elapsed, seconds);
  }
  group->alpha = to;
}

}  // namespace platform
