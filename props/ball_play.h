// BallPlay: the ball game. The pet walks out, the player taps the ball to throw it in an arc to the pet,
// the pet jumps as it arrives and the ball bounces back; tapping it on the way back throws it again and the
// pet runs sideways to meet it; a ball that gets past the throw point ends the game.
#pragma once

#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/math/types.h"
#include "props/prop_warning.h"

namespace platform {
class Animator;
class AudioClip;
class Camera;
class MeshRenderer;
class UISpin;
}  // namespace platform

class PlayDispatcher;
class PetController;

class BallPlay : public platform::Behaviour {
 public:
  // Configuration.
  platform::Ref<platform::Transform> PlayerPos;
  // When unset at start, the pet controller's object.
  platform::Ref<platform::Transform> Player;
  platform::Ref<platform::Transform> TargetPlayerPos;
  platform::Ref<platform::Transform> Ball;
  platform::Ref<platform::Transform> BallPos;
  platform::Ref<platform::Transform> BallEndPos;
  platform::Ref<platform::UISpin> BallRotate;
  platform::Color Color1, Color2, Color3;
  platform::Ref<platform::GameObject> Circle;
  platform::Ref<platform::MeshRenderer> CircleRender;
  std::shared_ptr<platform::AudioClip> BounceAudio, DogAudio1, DogAudio2;
  float time = 3;
  float g = -10;
  float OffetX = 0;
  // The room's box: a ball outside it (after a frame-time spike, say) counts as a missed return.
  platform::Vec3 RoomMin{-100, -20, -100}, RoomMax{100, 100, 100};

  // State.
  platform::Ref<PetController> playerControl;
  platform::Ref<platform::Animator> PlayerAni;
  platform::Ref<PlayDispatcher> MoveControl;
  platform::Ref<platform::Camera> TargetCamera;
  bool IsFirst = true;
  bool IsMove = false;
  bool IsBack = false;
  bool IsJump = false;
  bool IsBackIdle = false;
  platform::Vec3 pointA{0, 0, 0}, pointB{0, 0, 0};
  platform::Vec3 speed{0, 0, 0};
  platform::Vec3 Gravity{0, 0, 0};
  float dTime = 0;
  platform::Color SetColor;
  platform::Vec3 SetPos{0, 0, 0};
  float MaxMoveTime = 40;
  float CurrentTime = 0;

  void Start() override;
  void FixedUpdate() override;
  const platform::OperationTable* Operations() const override;

  void StartMove();
  void Stop();
  // The play-time budget: lowers CurrentTime by 0.01 and ends the play when it runs out.
  void DecreaseTime();
  void CameraMoveEnd();
  void OnMoveEnd();

  // The ball is out: from StartMove until the ball gets past the player or the play stops.
  bool IsPlaying() const;

 private:
  void Launch();
  void Back();
  void Forward();
  void MoveToIdlePos();
  void ActionEnd();
  // Blends the marker towards the colour for a returning ball at depth `z` (`z0` the throw point's).
  void Tint(float z, float z0, float step);
  bool TappedBall() const;
  void ShowBall(bool shown);
  void HideCircle();
  void SetPetBool(const char* name, bool value);
  platform::Coroutine WalkOut();
  platform::Coroutine ReturnHome();

  PropWarning warning_;
};
