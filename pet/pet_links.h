// How the pet reaches the subsystems built on top of it (props, walking, the ad facade, the room menu)
// without including them: props and the walk implement the small interfaces below on their behaviours, and
// the scenes layer fills the process-wide links at start-up. Until then the links answer "nothing".
#pragma once

#include <functional>

// The walking component of the pet (to a tapped point).
class PetWalk {
 public:
  virtual ~PetWalk() = default;
  virtual bool IsMoving() const = 0;
  virtual void Stop() = 0;
};

// The play dispatcher's end of a play or walk (it restores the pet controller and the voice machine).
class PetPlayEnd {
 public:
  virtual ~PetPlayEnd() = default;
  virtual void MoveItemEnd() = 0;
};

// An animated prop that an item tap toggles.
class PetItemAnim {
 public:
  virtual ~PetItemAnim() = default;
  virtual void ToggleAnim() = 0;
};

// The radio socket appliance.
class PetSocketAppliance {
 public:
  virtual ~PetSocketAppliance() = default;
  virtual void ClickDiantai() = 0;
};

// The radio.
class PetItemRadio {
 public:
  virtual ~PetItemRadio() = default;
  virtual void ClickRadio() = 0;
};

struct PetLinks {
  // The ad facade's readiness of its "video" placement; false until the facade links itself.
  static std::function<bool()> isVideoAdReady2;
  // The main room menu hides its main panel while the entrance camera move plays.
  static std::function<void()> resetCameraAnim;
};
