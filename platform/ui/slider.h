// Slider: the engine UI's slider, a value between a minimum and a maximum that the pointer drags, shown as
// the fill amount of an image.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace platform {

class Slider final : public Behaviour, public UiPointerHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  // Bottom to top instead of left to right.
  bool vertical = false;
  // Shows the normalised value as its fill amount; may be empty.
  Ref<UiImage> fillImage;
  // Called with the new value whenever it changes.
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  // Clamped to [minValue, maxValue] (and rounded with wholeNumbers).
  void SetValue(float value);
  // 0..1 between minValue and maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void Awake() override;

  UiFamily pointerFamily() const override { return UiFamily::Engine; }
  void OnUiPress(bool pressed, Vec2 screenPos) override;
  void OnUiDrag(Vec2 screenDelta, Vec2 screenPos) override;

 private:
  void Apply(float value, bool notify);
  void SetFromScreen(Vec2 screenPos);
  float value_ = 0;
};

}  // namespace platform
