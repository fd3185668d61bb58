// The ball and the frisbee.
#include "house/props/play_props.h"

#include "house/props/ball_play_clock.h"
#include "house/props/prop_sounds.h"
#include "models/play_toys.h"
#include "pet/yard_walk.h"
#include "platform/anim/animator.h"
#include "platform/core/layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_kit.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/focusable.h"
#include "platform/ui/ui_spin.h"
#include "props/ball_play.h"
#include "props/frisbee_fetch.h"
#include "props/frisbee_flight.h"
#include "props/play_dispatcher.h"

namespace scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

// The ball's other measures follow from this: a collider radius of 0.26 * 0.7 = 0.182 and a focus
// square 0.52 wide.
constexpr float kBallSize = 0.26f;

// Makes an unparented marker, so a spot stays put in the world while the ball or the pet moves.
platform::Transform& Spot(platform::Scene& scene, const char* name, Vec3 at) {
  GameObject& spot = scene.CreateGameObject(name);
  spot.transform().SetPosition(at);
  return spot.transform();
}

std::shared_ptr<const platform::AnimatorController> FrisbeeSpin() {
  // Built on the first call and shared by later ones, so a change to the controller would reach
  // each frisbee that uses it.
  static const std::shared_ptr<const platform::AnimatorController> controller = [] {
    platform::AnimatorControllerDesc d;
    d.defaultState = "spin";
    platform::AnimatorState spin{
        .name = "spin", .length = 0.4f, .loop = true, .pose = platform::PoseFamily::Turn};
    // Five keys cover one full turn: 0 degrees at 0 s, 90 at 0.1 s, up to 360 at 0.4 s. The last
    // key falls on the state's length and looks the same as the first, so the loop has no jump.
    // Quarter turns also keep the direction of rotation clear, which a single key pair from 0 to
    // 360 could lose.
    for (int k = 0; k <= 4; ++k)
      spin.rotationKeys.push_back({static_cast<float>(k) * 0.1f, {0, static_cast<float>(k) * 90.0f, 0}});
    d.states.push_back(std::move(spin));
    return platform::AnimatorController::Make(std::move(d));
  }();
  return controller;
}

void BuildBall(platform::Scene& scene, BallPlay& play, const PlayLayout& layout) {
  // Turned about Y so that its own x and z run against the world's, as the launch rule expects.
  GameObject& ball = scene.CreateGameObject("ThrowBall");
  ball.layer = platform::Layers::NameToLayer("Player");
  ball.tag = "ball";
  ball.transform().SetPosition(layout.throwPoint);
  ball.transform().SetEulerAngles({0, 180, 0});
  ball.AddComponent<platform::SphereCollider>()->radius = kBallSize * 0.7f;
  // A stop while it is out, so Enter throws it as a tap does.
  ball.AddComponent<platform::Focusable>()->worldSize = {2 * kBallSize, 2 * kBallSize};
  // The spin is on a child, so the rolling look never turns the ball's own axes or its collider.
  GameObject& spin = scene.CreateGameObject("Spin", &ball.transform());
  auto* rotate = spin.AddComponent<platform::UISpin>();
  rotate->axis = {1, 0, 0};
  // One and a half turns a second.
  rotate->degreesPerSecond = 540;
  models::StripedBall(scene, spin.transform(), kBallSize);
  ball.SetActive(false);

  // The catch marker: a ring on the floor at the throw point, tinted as the ball comes back.
  GameObject& circle = scene.CreateGameObject("CatchCircle");
  // Under the throw point in x and z, but raised 0.02 so the ring does not flicker against a floor
  // at height 0.
  circle.transform().SetPosition({layout.throwPoint.x, 0.02f, layout.throwPoint.z});
  auto* ring = circle.AddComponent<platform::MeshRenderer>();
  ring->mesh = platform::mesh_kit::Torus(0.3f, 0.035f);
  // A glowing ring drawn in its "_TintColor" only.
  ring->material() = platform::Material("Particles/Additive");
  // The tint and emission are set after the assignment above, which replaces the whole material
  // and would discard them.
  ring->material().SetColor("_TintColor", Color(1, 1, 1, 0.9f));
  ring->material().SetFloat("_Emission", 1);
  circle.SetActive(false);

  // From here on the play is handed the objects built above and the layout's numbers; the ball and
  // the ring are both still inactive at this point.
  play.Ball = &ball.transform();
  play.BallRotate = rotate;
  play.Circle = &circle;
  play.CircleRender = ring;
  play.TargetPlayerPos = &Spot(scene, "TargetPlayerPos", layout.waitSpot);
  play.BallPos = &Spot(scene, "BallPos", layout.throwPoint);
  play.BallEndPos = &Spot(scene, "BallEndPos", layout.landing);
  play.Color1 = Color(0.3f, 0.9f, 0.35f, 0.95f);
  play.Color2 = Color(1.0f, 0.85f, 0.2f, 0.95f);
  play.Color3 = Color(0.95f, 0.3f, 0.25f, 0.95f);
  play.time = layout.flightTime;
  play.g = layout.gravity;
  play.RoomMin = layout.roomMin;
  play.RoomMax = layout.roomMax;
}

void BuildFrisbee(platform::Scene& scene, FrisbeeFetch& play, PetController& pet, const PlayLayout& layout) {
  GameObject& frisbee = scene.CreateGameObject("FrisBee");
  frisbee.transform().SetPosition(layout.frisbeeLaunch);
  frisbee.AddComponent<platform::BoxCollider>()->size = {0.36f, 0.05f, 0.36f};
  auto* body = frisbee.AddComponent<platform::Rigidbody>();
  // Physics may not tumble the body; the visible spin comes from the animator on the child.
  body->freezeRotation = true;
  // A kinematic body ignores gravity and forces, so the frisbee stays at its launch spot until
  // this is cleared.
  body->isKinematic = true;
  GameObject& spin = scene.CreateGameObject("Spin", &frisbee.transform());
  auto* spinning = spin.AddComponent<platform::Animator>();
  spinning->SetController(FrisbeeSpin());
  // The spin starts switched off; the flight component receives the animator and the body just
  // below.
  spinning->SetEnabled(false);
  models::FrisbeeDisc(scene, spin.transform());
  auto* move = frisbee.AddComponent<FrisbeeFlight>();
  move->FrisBeeAni = spinning;
  move->FrisBeeRigid = body;
  // The same point the object was placed at above, so the flight's stored launch spot and the real
  // starting place agree.
  move->FrisBeePos = layout.frisbeeLaunch;
  move->FrisBeeForce = {0, 2.5f, 0};
  move->FrisBeeForce2 = {0, 0, 0};
  move->force = layout.frisbeeForce;
  frisbee.SetActive(false);

  // The copy the pet carries home, held upright in its mouth.
  platform::Transform* head = pet.transform().Find("Look/HeadLook");
  // Hung from the head so the copy moves with it; a pet without that child carries it from the
  // root, with the offset below measured from there.
  GameObject& mouth = scene.CreateGameObject("MouthFrisBee", head ? head : &pet.transform());
  mouth.transform().SetLocalPosition({0, -0.28f, -0.42f});
  mouth.transform().SetLocalEulerAngles({-70, 0, 0});
  models::FrisbeeDisc(scene, mouth.transform());

  play.FrisBee = &frisbee.transform();
  play.MouthFrisBee = &mouth;
}

}  // namespace

// Puts the dispatcher, both plays and the ball's clock on one object, links them to the pet and
// then builds the toys. The pet has to be complete first, as its walk, its PlayerPos and its head
// are read during this call.
PlayDispatcher& BuildPlayProps(platform::Scene& scene, PetController& pet, const PlayLayout& layout) {
  const PropSounds& sounds = PropSoundBank();
  GameObject& control = scene.CreateGameObject("PlayControl");
  auto* dispatcher = control.AddComponent<PlayDispatcher>();
  auto* ball = control.AddComponent<BallPlay>();
  auto* frisbee = control.AddComponent<FrisbeeFetch>();
  dispatcher->playerControl = &pet;
  dispatcher->BallControl = ball;
  dispatcher->FrisBeeControl = frisbee;
  // Only a pet that already has a YardWalk gets this link. It is set in both directions, so the
  // dispatcher can reach the walk and the walk the dispatcher.
  if (auto* walk = pet.GetComponent<YardWalk>()) {
    dispatcher->playerMoveControl = walk;
    walk->MoveControl = dispatcher;
  }

  ball->Player = &pet.transform();
  // Taken as it stands now, so it has to be set on the pet beforehand.
  ball->PlayerPos = pet.PlayerPos;
  ball->BounceAudio = sounds.bounce;
  ball->DogAudio1 = sounds.start;
  ball->DogAudio2 = sounds.cheer;
  // Fills in the remaining fields of the play, such as the ball, its spots, the flight time and
  // the room's bounds.
  BuildBall(scene, *ball, layout);

  frisbee->Player = &pet.transform();
  frisbee->PlayerPos = pet.PlayerPos;
  frisbee->MoveStartAudio = sounds.start;
  frisbee->DogAudio = sounds.bark;
  frisbee->DogAudio2 = sounds.cheer;
  BuildFrisbee(scene, *frisbee, pet, layout);

  // Added last, once the play and the dispatcher it connects both exist; it reads the time left
  // from one and sets the progress on the other.
  auto* clock = control.AddComponent<BallPlayClock>();
  clock->ball = ball;
  clock->dispatcher = dispatcher;
  return *dispatcher;
}

}  // namespace scenes
