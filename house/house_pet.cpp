// Builds the pet object tree.
#include "house/house_pet.h"

#include "house/pet_outfit.h"
#include "models/model_kit.h"
#include "pet/look/pet_animator.h"
#include "pet/look/pet_poser.h"
#include "pet/look/pet_sounds.h"
#include "pet/repeat_state_machine.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/layers.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/focusable.h"

namespace scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

// Builds the pet as two trees under one root: touch boxes that hold still, and a Look tree of
// coloured spheres for the poser to move. BuildHousePet lays down the boxes first, because the
// look reads the positions of the belly and the head from them. It then adds the sound, animation
// and control components and links them to one another by pointer. The outfit comes last, once the
// head and body it is given exist.
const Color kFur{0.96f, 0.86f, 0.66f};
const Color kPale{1.0f, 0.95f, 0.86f};
const Color kPaw{0.9f, 0.72f, 0.55f};
const Color kInnerEar{0.98f, 0.7f, 0.7f};
const Color kEye{0.08f, 0.07f, 0.1f};
const Color kNose{0.42f, 0.24f, 0.2f};
const Color kMouth{0.5f, 0.14f, 0.18f};

// The scale goes on the blob's own transform, so whatever is placed under a blob gives its
// position and size as fractions of that blob, not in the pet's units.
GameObject& Blob(platform::Scene& scene, const char* name, platform::Transform& parent, Vec3 position,
                 Vec3 scale, Color color) {
  GameObject& go = scene.CreateGameObject(name, &parent);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalScale(scale);
  auto* mesh = go.AddComponent<platform::MeshRenderer>();
  mesh->shape = platform::PrimitiveType::Sphere;
  mesh->material().SetColor(color);
  return go;
}

// A body part the player touches: an unscaled box collider on "PlayerAni", with its fur as a child.
GameObject& Part(platform::Scene& scene, const char* name, platform::Transform& parent, Vec3 position,
                 Vec3 size) {
  GameObject& go = scene.CreateGameObject(name, &parent);
  // The layer goes on the touch box alone. The spheres that show the part hang under Look and are
  // not given it.
  go.layer = platform::Layers::NameToLayer("PlayerAni");
  go.transform().SetLocalPosition(position);
  go.AddComponent<platform::BoxCollider>()->size = size;
  return go;
}

// The highlight shown while the pet is dragged: a glowing ring under it and sparkles rising round it.
void BuildSelectParticle(platform::Scene& scene, platform::Transform& pet) {
  GameObject& highlight = scene.CreateGameObject("SelectParticle", &pet);
  GameObject& ring = scene.CreateGameObject("Ring", &highlight.transform());
  ring.transform().SetLocalPosition({0, 0.02f, 0});
  ring.transform().SetLocalScale({1.5f, 0.02f, 1.5f});
  auto* glow = ring.AddComponent<platform::MeshRenderer>();
  glow->shape = platform::PrimitiveType::Cylinder;
  glow->material().SetColor(Color(1.0f, 0.9f, 0.35f, 0.6f));
  auto* sparkles = highlight.AddComponent<platform::ParticleSystem>();
  sparkles->startLifetime = 0.8f;
  sparkles->startSpeed = 1.2f;
  sparkles->startSize = 0.1f;
  sparkles->emissionRate = 25;
  sparkles->shapeAngle = 30;
  sparkles->startColor = Color(1.0f, 0.95f, 0.5f);
  // The two turns cancel out: -90 tips the sparkle emitter, and 90 on the ring below it brings the
  // ring level again. Change one and the other must follow, or the ring stands on edge.
  highlight.transform().SetLocalEulerAngles({-90, 0, 0});
  ring.transform().SetLocalEulerAngles({90, 0, 0});
  // Hidden from the start. No pointer to it leaves this function, so code that shows it has to
  // find it in the pet's tree.
  highlight.SetActive(false);
}

}  // namespace

PetController& BuildHousePet(platform::Scene& scene, PetController::SceneType room, Vec3 position,
                             const HouseConfig& config) {
  GameObject& pet = scene.CreateGameObject(kPetObjectName);
  pet.tag = "Player";
  pet.transform().SetPosition(position);
  platform::Transform& root = pet.transform();

  // The touchable parts: colliders on "PlayerAni" that stay put while the look moves.
  GameObject& belly = Part(scene, "Belly", root, {0, 0.6f, 0}, {1.0f, 0.6f, 0.7f});
  // The boxes leave gaps, so one touch point does not lie in two parts: the feet reach from 0 to
  // 0.2 in height, the belly from 0.3 to 0.9 and the head from 0.975 to 1.725.
  GameObject& head = Part(scene, "Head", root, {0, 1.35f, 0}, {1.0f, 0.75f, 0.7f});
  GameObject& leftFoot = Part(scene, "LeftFeet", root, {-0.28f, 0.1f, -0.1f}, {0.32f, 0.2f, 0.4f});
  GameObject& rightFoot = Part(scene, "RightFeet", root, {0.28f, 0.1f, -0.1f}, {0.32f, 0.2f, 0.4f});
  // Keys and pads touch the same parts; the head is the likely first touch.
  head.AddComponent<platform::Focusable>()->priority = 1;
  belly.AddComponent<platform::Focusable>();
  for (GameObject* foot : {&leftFoot, &rightFoot}) foot->AddComponent<platform::Focusable>()->size = {70, 70};

  // The look, which PetPoser moves: the body, the belly patch, the head with its ears and face, the paws.
  GameObject& look = scene.CreateGameObject("Look", &root);
  platform::Transform& body = look.transform();
  Blob(scene, "Body", body, {0, 0.62f, 0}, {1.0f, 0.9f, 0.8f}, kFur);
  // Placed from the belly's touch box, so the two move together when that box is changed. At z
  // -0.36 and 0.15 deep, the patch reaches -0.435, just past the body's front at -0.4, and so
  // shows through the fur.
  Blob(scene, "BellyPatch", body, belly.transform().localPosition() + Vec3(0, -0.02f, -0.36f),
       {0.55f, 0.45f, 0.15f}, kPale);
  // An unscaled pivot at the head box's position. Ears and face hang on it, so moving it carries
  // the whole head, and their numbers stay in the pet's units.
  GameObject& headLook = scene.CreateGameObject("HeadLook", &body);
  headLook.transform().SetLocalPosition(head.transform().localPosition());
  platform::Transform& skull = headLook.transform();
  Blob(scene, "HeadFur", skull, {0, 0, 0}, {0.95f, 0.8f, 0.75f}, kFur);
  GameObject& earLeft = Blob(scene, "EarLeft", skull, {-0.36f, 0.4f, 0}, {0.25f, 0.35f, 0.2f}, kFur);
  GameObject& earRight = Blob(scene, "EarRight", skull, {0.36f, 0.4f, 0}, {0.25f, 0.35f, 0.2f}, kFur);
  // Given in the ear's scaled space: 0.55 of an ear 0.25 wide is about 0.14, and -0.3 of its 0.2
  // depth sets the centre 0.06 forward. The x offset is mirrored for the other ear.
  Blob(scene, "EarInner", earLeft.transform(), {0.05f, -0.05f, -0.3f}, {0.55f, 0.6f, 0.4f}, kInnerEar);
  Blob(scene, "EarInner", earRight.transform(), {-0.05f, -0.05f, -0.3f}, {0.55f, 0.6f, 0.4f}, kInnerEar);
  // The face: blend shape 1 opens the mouth, 4 closes the eyes. Its parts sit on its front in its own space.
  GameObject& face = scene.CreateGameObject("Face", &skull);
  face.transform().SetLocalPosition({0, -0.02f, -0.33f});
  // This scale shrinks the eyes, nose and mouth too. An eye at x -0.22 lands 0.121 from the
  // middle, and its z of -0.5 comes to -0.38 in head space, right at the front of the fur.
  face.transform().SetLocalScale({0.55f, 0.35f, 0.1f});
  auto* faceMesh = face.AddComponent<platform::SkinnedMeshRenderer>();
  // The order is the index by which the shapes are addressed, so a new shape belongs at the end;
  // inserting one earlier would shift MouthOpen from 1 or EyesClosed from 4.
  faceMesh->SetBlendShapes({"Smile", "MouthOpen", "BrowUp", "Blush", "EyesClosed"});
  faceMesh->material().SetColor(kPale);
  platform::Transform& front = face.transform();
  GameObject& eyeLeft = Blob(scene, "EyeLeft", front, {-0.22f, 0.16f, -0.5f}, {0.15f, 0.3f, 0.2f}, kEye);
  GameObject& eyeRight = Blob(scene, "EyeRight", front, {0.22f, 0.16f, -0.5f}, {0.15f, 0.3f, 0.2f}, kEye);
  for (GameObject* eye : {&eyeLeft, &eyeRight}) {
    // The offset is the same for both eyes, not mirrored, so both glints sit on the same side, as
    // from one light. As a child of the eye, the glint follows any change to the eye's transform.
    Blob(scene, "Shine", eye->transform(), {0.2f, 0.22f, -0.42f}, {0.35f, 0.25f, 0.2f}, Color::White());
  }
  Blob(scene, "Nose", front, {0, -0.08f, -0.5f}, {0.16f, 0.12f, 0.14f}, kNose);
  // Built open; PetPoser closes it to a line until the voice or a giggle opens it.
  GameObject& mouth = Blob(scene, "Mouth", front, {0, -0.4f, -0.42f}, {0.26f, 0.36f, 0.12f}, kMouth);
  // The paws repeat the feet's box positions, 0.28 to either side, 0.1 up and 0.1 forward. Nothing
  // links them, so move both together or touches will miss the visible paws.
  for (float x : {-0.28f, 0.28f}) Blob(scene, "Paw", body, {x, 0.1f, -0.1f}, {0.3f, 0.2f, 0.38f}, kPaw);
  // Hung on the root, not on the look, so the shadow stays on the floor when the pose lifts or
  // tilts the body.
  models::BlobShadow(scene, root, {1.8f, 1.3f}, 0.6f);

  BuildSelectParticle(scene, root);

  // The pet's own sounds and, apart from them, the higher voice that repeats the user.
  auto* sounds = pet.AddComponent<platform::AudioSource>();
  sounds->playOnAwake = false;
  // A source of its own, because pitch and group are set per source: the raised pitch must not
  // change the pet's other sounds.
  GameObject& voiceObject = scene.CreateGameObject("Voice", &root);
  auto* voice = voiceObject.AddComponent<platform::AudioSource>();
  voice->playOnAwake = false;
  voice->pitch = config.voicePitch;
  voice->group = platform::AudioGroup::Voice;

  auto* animator = pet.AddComponent<platform::Animator>();
  animator->SetController(PetAnimatorController());
  // Posing is left to PetPoser, which gets this animator below, so the animator's own procedural
  // pose is off.
  animator->proceduralPose = false;
  pet.AddComponent<platform::NavMeshAgent>();
  auto* repeat = pet.AddComponent<RepeatStateMachine>();
  // PetPoser is given this same source below; the two must stay the same for the mouth to move
  // with the repeated speech.
  repeat->AudioSouceSet = voice;

  auto* controller = pet.AddComponent<PetController>();
  controller->CurrentScene = room;
  const PetSounds& bank = PetSoundBank();
  controller->TouchActions = bank.touchActions;
  controller->TouchMultAudios = bank.touchMultAudios;
  controller->BigActions = bank.bigActions;
  controller->AudioSet = sounds;
  controller->BlendShapes = faceMesh;
  controller->SmallGamePackages = config.smallGamePackages;

  auto* poser = pet.AddComponent<PetPoser>();
  poser->animator = animator;
  poser->voice = voice;
  poser->face = faceMesh;
  // The transforms handed over here all lie under Look. None is a touch box, so posing does not
  // shift where the player has to tap.
  poser->look = &look.transform();
  poser->head = &headLook.transform();
  poser->earLeft = &earLeft.transform();
  poser->earRight = &earRight.transform();
  poser->eyeLeft = &eyeLeft.transform();
  poser->eyeRight = &eyeRight.transform();
  poser->mouth = &mouth.transform();
  DressHousePet(scene, *controller, headLook.transform(), look.transform());
  return *controller;
}

}  // namespace scenes
