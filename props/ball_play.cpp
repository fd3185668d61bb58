// The ball game.
#include "props/ball_play.h"

#include "pet/pet_controller.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/focusable.h"
#include "platform/ui/ui_spin.h"
#include "props/ball_rules.h"
#include "props/play_dispatcher.h"

namespace {

// Runs the ball's throws as a small state machine in FixedUpdate, moving the ball with Translate
// from pointA to pointB. StartMove places the ball and starts WalkOut, which raises IsFirst once
// the pet stands ready; a tap then throws, and Back and Forward turn the flight round. Both points
// must be set before Launch, which works out the speed from them. A missed return, a ball outside
// the room and a spent time budget go through MoveToIdlePos, ReturnHome and ActionEnd, while Stop
// ends at once; on both routes the dispatcher is told last.
constexpr float kRayLength = 800;
constexpr float kBudgetStep = 0.01f;
enum Missing { kBall, kThrowPoints, kPet };

bool Inside(platform::Vec3 p, platform::Vec3 min, platform::Vec3 max) {
  return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}

}  // namespace

void BallPlay::Start() {
  if (!Player) {
    if (auto* pet = engine().FindObjectOfType<PetController>()) Player = &pet->transform();
  }
  if (platform::Transform* pet = Player.get()) {
    playerControl = pet->gameObject().GetComponent<PetController>();
    PlayerAni = pet->gameObject().GetComponent<platform::Animator>();
  }
  MoveControl = GetComponent<PlayDispatcher>();
  TargetCamera = platform::Camera::main(engine());
}

// Follows the ball's visibility, so it turns false as soon as MoveToIdlePos hides the ball, while
// the pet is still on its way home.
bool BallPlay::IsPlaying() const {
  const platform::Transform* ball = Ball.get();
  return ball && ball->gameObject().activeSelf();
}

void BallPlay::ShowBall(bool shown) {
  if (platform::Transform* ball = Ball.get()) ball->gameObject().SetActive(shown);
}

void BallPlay::SetPetBool(const char* name, bool value) {
  if (platform::Animator* animator = PlayerAni.get()) animator->SetBool(name, value);
}

void BallPlay::StartMove() {
  if (platform::UISpin* spin = BallRotate.get()) spin->SetEnabled(false);
  HideCircle();
  if (PetController* pet = playerControl.get()) pet->PlayAudio(DogAudio1, false);
  // Taps are ignored until WalkOut, or CameraMoveEnd, sets this again.
  IsFirst = false;
  platform::Transform* ball = Ball.get();
  if (!ball) warning_.Missing(*this, kBall, "MoveItemBall.Ball");
  if (!BallPos || !BallEndPos) warning_.Missing(*this, kThrowPoints, "MoveItemBall.BallPos or BallEndPos");
  if (ball && BallPos) {
    ShowBall(true);
    ball->SetPosition(BallPos->position());
    // Throwing it is what the player does next.
    if (auto* focus = ball->gameObject().GetComponent<platform::Focusable>()) focus->TakeFocus();
  }
  if (BallPos) pointA = BallPos->position();
  // The ball is aimed OffetX short of the end point: with the end at x = 2 and OffetX = 0.5 it
  // lands at 1.5. Forward keeps the same gap between ball and pet.
  if (BallEndPos) pointB = BallEndPos->position() - platform::Vec3(OffetX, 0, 0);
  SetPetBool("Move", true);
  StartCoroutine(WalkOut());
  CurrentTime = MaxMoveTime;
}

platform::Coroutine BallPlay::WalkOut() {
  co_await platform::WaitForSeconds{0};
  platform::TweenSystem& tweens = platform::Tweens(engine());
  platform::Transform* pet = Player.get();
  if (!pet) warning_.Missing(*this, kPet, "MoveItemBall.Player");
  if (pet) tweens.LocalRotate(*pet, {0, 180, 0}, 1);
  co_await platform::WaitForSeconds{0.5f};
  // Player is read again after each wait, since the object may have gone while the coroutine was
  // suspended.
  pet = Player.get();
  if (pet && TargetPlayerPos) tweens.Move(*pet, TargetPlayerPos->position(), 2);
  co_await platform::WaitForSeconds{2};
  if ((pet = Player.get())) tweens.LocalRotate(*pet, {0, 0, 0}, 1);
  co_await platform::WaitForSeconds{1};
  SetPetBool("Move", false);
  // The first throw opens about 3.5 s after the start: 0.5 s into the turn, 2 s of walking and 1 s
  // to turn back.
  IsFirst = true;
}

// Needs pointA and pointB. With time = 3, g = -10 and both points at one height, the upward speed
// is 15; after 3 s Gravity.y has reached -30, so the ball comes down at 15. Gravity and dTime
// restart at zero, or the fall of the last throw would carry over.
void BallPlay::Launch() {
  speed = ball_rules::LaunchSpeed(pointA, pointB, time, g);
  Gravity = {0, 0, 0};
  dTime = 0;
}

bool BallPlay::TappedBall() const {
  platform::Engine& e = engine();
  platform::Input& input = platform::Input::Of(e);
  if (!input.GetMouseButtonDown(0)) return false;
  platform::Camera* camera = TargetCamera.get();
  if (!camera) return false;
  platform::RaycastHit hit;
  // The ball must be on the "Player" layer to be hit at all, and its tag tells it from other
  // objects on that layer.
  if (!platform::Physics::Raycast(e, camera->ScreenPointToRay(input.mousePosition()), kRayLength,
                                  platform::Layers::GetMask({"Player"}), hit))
    return false;
  return hit.gameObject()->tag == "ball";
}

void BallPlay::FixedUpdate() {
  platform::Transform* ball = Ball.get();
  // Both are reported once when the play starts.
  if (!ball || !BallPos) return;
  if (IsFirst && TappedBall()) {
    IsFirst = false;
    IsBackIdle = false;
    // With IsBack cleared, the return check further down cannot take this same tap as a second
    // throw.
    IsBack = false;
    IsMove = true;
    Launch();
    if (PetController* pet = playerControl.get()) pet->PlayAudio(BounceAudio, false);
    if (platform::UISpin* spin = BallRotate.get()) spin->SetEnabled(true);
  }
  if (!IsMove || IsBackIdle) return;
  const float z0 = BallPos->position().z;
  // A return can be tapped only until the ball passes the throw point's depth; after that it can
  // only fall and end the play.
  if (IsBack && ball->position().z >= z0 && TappedBall()) {
    IsMove = false;
    IsBack = false;
    Forward();
    if (PetController* pet = playerControl.get()) pet->PlayAudio(BounceAudio, false);
  }
  const float h = engine().time.fixedDeltaTime;
  dTime += h;
  // Gravity holds the velocity gained so far, not an acceleration: 0.5 s after launch with g = -10
  // it is -5.
  Gravity.y = g * dTime;
  ball->Translate(speed * h);
  ball->Translate(Gravity * h);
  const platform::Vec3 at = ball->position();
  if (!Inside(at, RoomMin, RoomMax)) {
    platform::Log::Warning(ball->gameObject().name + " left the room; the play ends as a missed return");
    MoveToIdlePos();
    return;
  }
  if (IsBack) {
    // Depth and height must both be reached: a ball beyond the throw point but still above it
    // flies on until it has dropped.
    if (at.y <= pointB.y && at.z <= z0) {
      MoveToIdlePos();
      return;
    }
    Tint(at.z, z0, h);
  } else {
    // The jump starts half a unit before the target depth, and IsJump keeps it to one trigger a
    // throw until Back clears it.
    if (at.z >= pointB.z - 0.5f && !IsJump) {
      IsJump = true;
      if (platform::Animator* animator = PlayerAni.get()) animator->SetTrigger("Jump");
    }
    if (at.y <= pointB.y && at.z >= pointB.z) {
      IsMove = false;
      IsBack = true;
      Back();
      if (PetController* pet = playerControl.get()) pet->PlayAudio(BounceAudio, false);
    }
  }
}

void BallPlay::Tint(float z, float z0, float step) {
  platform::Color target;
  switch (ball_rules::MarkerTint(z, z0)) {
    case 1:
      target = Color1;
      break;
    case 2:
      target = Color2;
      break;
    case 3:
      target = Color3;
      // The marker appears only in the far zone, at least 1 unit beyond the throw point, and then
      // stays visible through the nearer colours.
      if (platform::GameObject* circle = Circle.get(); circle && !circle->activeSelf())
        circle->SetActive(true);
      break;
    default:
      return;
  }
  platform::MeshRenderer* render = CircleRender.get();
  if (!render) return;
  const platform::Color from = render->material().GetColor("_TintColor");
  // Each step covers a share of the remaining difference, so the colour eases in: at a step of
  // 0.02 the share is 0.2, and a channel going from 0 to 1 reads 0.2, then 0.36.
  const float k = step * 10;
  SetColor = platform::Color(from.r + (target.r - from.r) * k, from.g + (target.g - from.g) * k,
                             from.b + (target.b - from.b) * k, from.a + (target.a - from.a) * k);
  render->material().SetColor("_TintColor", SetColor);
}

void BallPlay::Back() {
  platform::Transform* ball = Ball.get();
  if (!ball || !BallPos) return;
  // The return starts from where the ball really is, as a fixed step can carry it a little past
  // the old target.
  pointA = ball->position();
  pointB = BallPos->position();
  pointB.x = BallPos->position().x + platform::Random::Range(-0.2f, 0.2f);
  Launch();
  IsMove = true;
  IsJump = false;
}

// The marker goes with the ball: it is not left on the floor once the play is over.
void BallPlay::HideCircle() {
  if (platform::GameObject* circle = Circle.get(); circle && circle->activeSelf()) circle->SetActive(false);
}

void BallPlay::Forward() {
  HideCircle();
  platform::Transform* ball = Ball.get();
  if (!ball || !BallEndPos) return;
  pointA = ball->position();
  pointB = BallEndPos->position();
  pointB.x = BallEndPos->position().x + platform::Random::Range(-1.0f, 1.0f);
  Launch();
  IsMove = true;
  platform::Transform* pet = Player.get();
  if (!pet) return;
  // The pet moves along x only, to stand OffetX from the landing point.
  SetPos = {pointB.x + OffetX, pet->position().y, pet->position().z};
  SetPetBool("Run", true);
  // The run takes 0.2 s less than the flight, 2.8 s for a time of 3, so the pet is in place before
  // the ball. The tween is linked to this component because its callback uses it.
  platform::Tweens(engine()).Move(*pet, SetPos, time - 0.2f).SetLink(*this).OnComplete([this] {
    SetPetBool("Run", false);
  });
}

void BallPlay::MoveToIdlePos() {
  platform::Log::Info("----------MoveToIdlePos-----------");
  ShowBall(false);
  SetPetBool("Run", true);
  // Stops the flight in FixedUpdate and keeps DecreaseTime from starting a second walk home.
  IsBackIdle = true;
  StartCoroutine(ReturnHome());
}

platform::Coroutine BallPlay::ReturnHome() {
  if (platform::Transform* pet = Player.get(); pet && PlayerPos) {
    platform::Tweens(engine()).Move(*pet, PlayerPos->position(), 2);
  }
  // Matches the 2 s of the move, so ActionEnd resets the pet after it has arrived. The wait also
  // runs when there is no pet, and the play still ends.
  co_await platform::WaitForSeconds{2};
  ActionEnd();
}

void BallPlay::ActionEnd() {
  PetController* pet = playerControl.get();
  if (pet) pet->ResetPlayerIdlePos();
  SetPetBool("Run", false);
  if (platform::Animator* animator = PlayerAni.get()) animator->SetTrigger("Happy");
  IsMove = false;
  if (pet) pet->PlayAudio(DogAudio2, false);
  ShowBall(false);
  HideCircle();
  if (PlayDispatcher* dispatcher = MoveControl.get()) dispatcher->MoveItemEnd();
}

void BallPlay::Stop() {
  IsMove = false;
  ShowBall(false);
  HideCircle();
  SetPetBool("Run", false);
  if (PlayDispatcher* dispatcher = MoveControl.get()) dispatcher->MoveItemEnd();
}

void BallPlay::DecreaseTime() {
  // A budget of 40 lasts about 4000 calls, however far apart they come.
  CurrentTime -= kBudgetStep;
  if (CurrentTime <= 0 && !IsBackIdle) MoveToIdlePos();
}

void BallPlay::CameraMoveEnd() {
  IsFirst = true;
}

void BallPlay::OnMoveEnd() {
  ShowBall(false);
}

const platform::OperationTable* BallPlay::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(BallPlay, StartMove),    PLATFORM_OP(BallPlay, Stop),
      PLATFORM_OP(BallPlay, DecreaseTime), PLATFORM_OP(BallPlay, CameraMoveEnd),
      PLATFORM_OP(BallPlay, OnMoveEnd),
  };
  return &table;
}
