// The frisbee game, the pet's side.
#include "props/frisbee_fetch.h"

#include "pet/pet_controller.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_mesh_agent.h"
#include "props/frisbee_flight.h"
#include "props/play_dispatcher.h"

namespace {

// Drives the pet through a chase and a trip home, with IsMove switching the checks in Update on
// and IsFrisBeeBack choosing the leg. StartMove launches the frisbee and begins the chase; Update
// detects each arrival, calls Bow and schedules the next steps with Invoke. PickUp and GoHome join
// the two legs, and End closes the play. Stop can cut in at any point, so it also cancels the
// steps still waiting.
constexpr float kAngularSpeed = 120;
// Compared with a squared distance, so the pet stops about 1.41 units from the frisbee.
constexpr float kChaseStop = 2;
// Also squared: about 0.32 units from home.
constexpr float kReturnStop = 0.1f;
constexpr float kLowEnough = 0.5f;

}  // namespace

void FrisbeeFetch::Start() {
  if (!Player) {
    if (auto* pet = engine().FindObjectOfType<PetController>()) Player = &pet->transform();
  }
  if (platform::Transform* pet = Player.get()) {
    playerControl = pet->gameObject().GetComponent<PetController>();
    PlayerAni = pet->gameObject().GetComponent<platform::Animator>();
    PlayerAgent = pet->gameObject().GetComponent<platform::NavMeshAgent>();
  }
  if (platform::Transform* frisbee = FrisBee.get())
    FrisMoveSet = frisbee->gameObject().GetComponent<FrisbeeFlight>();
  if (!MouthFrisBee) MouthFrisBee = engine().Find("MouthFrisBee");
  if (platform::GameObject* mouth = MouthFrisBee.get()) mouth->SetActive(false);
}

void FrisbeeFetch::ShowFrisBee(bool shown) {
  if (platform::Transform* frisbee = FrisBee.get()) frisbee->gameObject().SetActive(shown);
}

void FrisbeeFetch::RunTo(platform::Vec3 target) {
  platform::NavMeshAgent* agent = PlayerAgent.get();
  if (!agent) return;
  // Bow switches the agent off, so the run home has to switch it on again before setting a
  // destination.
  if (!agent->enabled()) agent->SetEnabled(true);
  agent->angularSpeed = kAngularSpeed;
  agent->SetDestination(target);
}

void FrisbeeFetch::StartMove() {
  platform::Transform* frisbee = FrisBee.get();
  if (!frisbee || !FrisMoveSet) {
    warning_.Missing(*this, 0, "MoveItemFrisBee.FrisBee");
  } else {
    ShowFrisBee(true);
    FrisMoveSet->StartMove();
  }
  IsMove = true;
  IsFrisBeeBack = false;
  if (platform::Animator* animator = PlayerAni.get()) animator->SetBool("Run", true);
  // Read after the launch, which moves the frisbee to its starting position, so the pet does not
  // head for where the last play left it.
  const platform::Vec3 at = frisbee ? frisbee->position() : platform::Vec3(0, 0, 0);
  SetPos = {at.x, 0, at.z};
  RunTo(at);
  if (PetController* pet = playerControl.get()) pet->PlayAudio(MoveStartAudio, false);
  Invoke("Bark", 0.5f);
}

void FrisbeeFetch::Bark() {
  if (PetController* pet = playerControl.get()) pet->PlayAudio(DogAudio, false);
}

void FrisbeeFetch::Bow() {
  if (platform::Animator* animator = PlayerAni.get()) {
    animator->SetBool("Run", false);
    animator->SetTrigger("Bows");
  }
  if (platform::NavMeshAgent* agent = PlayerAgent.get()) agent->SetEnabled(false);
  // Stops Update from seeing the same arrival again in the next frame and scheduling the following
  // steps twice.
  IsMove = false;
}

void FrisbeeFetch::Update() {
  if (!IsMove) return;
  platform::NavMeshAgent* agent = PlayerAgent.get();
  platform::Transform* pet = Player.get();
  if (!agent || !pet) return;
  platform::Transform* frisbee = FrisBee.get();
  if (!IsFrisBeeBack && frisbee) {
    const platform::Vec3 at = frisbee->position();
    // The destination is set again only when the frisbee moves sideways; a change in height alone
    // does not matter.
    if (SetPos.x != at.x || SetPos.z != at.z) {
      SetPos = {at.x, 0, at.z};
      RunTo(SetPos);
    }
  }
  const platform::Vec3 destination = agent->destination();
  platform::Vec3 here = pet->position();
  // Levels the heights so that only the horizontal distance counts.
  here.y = destination.y;
  const platform::Vec3 d = here - destination;
  const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
  if (!IsFrisBeeBack) {
    // The height check keeps the pet from bowing under a frisbee that is still flying above 0.5.
    if (frisbee && d2 <= kChaseStop && frisbee->position().y <= kLowEnough) {
      Bow();
      Invoke("PickUp", 0.5f);
      // Half a second after PickUp, so the frisbee is in the mouth before the run starts.
      Invoke("GoHome", 1);
    }
  } else if (d2 <= kReturnStop) {
    Bow();
    if (platform::GameObject* mouth = MouthFrisBee.get()) {
      mouth->SetActive(false);
      ShowFrisBee(true);
      // The mouth object is hidden by now but still gives the pose, so the real frisbee drops from
      // where the carried one was.
      if (FrisbeeFlight* body = FrisMoveSet.get()) body->ShowWithGravity(mouth->transform());
    }
    Invoke("End", 1);
  }
}

void FrisbeeFetch::PickUp() {
  ShowFrisBee(false);
  if (platform::GameObject* mouth = MouthFrisBee.get()) mouth->SetActive(true);
}

void FrisbeeFetch::GoHome() {
  // Bow cleared this; without it Update would not notice the arrival at home.
  IsMove = true;
  IsFrisBeeBack = true;
  if (platform::Animator* animator = PlayerAni.get()) animator->SetBool("Run", true);
  const platform::Vec3 home = PlayerPos ? PlayerPos->position() : platform::Vec3(0, 0, 0);
  SetPos = {home.x, 0, home.z};
  RunTo(SetPos);
}

void FrisbeeFetch::End() {
  IsMove = false;
  if (PetController* pet = playerControl.get()) pet->PlayAudio(DogAudio2, false);
  ShowFrisBee(false);
  EndPlay();
}

void FrisbeeFetch::EndPlay() {
  if (PlayDispatcher* dispatcher = GetComponent<PlayDispatcher>()) dispatcher->MoveItemEnd();
}

void FrisbeeFetch::Stop() {
  IsMove = false;
  if (platform::Animator* animator = PlayerAni.get()) animator->SetBool("Run", false);
  // Otherwise a waiting GoHome would set the pet running again after the play had ended.
  CancelInvoke();
  if (platform::GameObject* mouth = MouthFrisBee.get()) mouth->SetActive(false);
  ShowFrisBee(false);
  EndPlay();
}

const platform::OperationTable* FrisbeeFetch::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(FrisbeeFetch, StartMove), PLATFORM_OP(FrisbeeFetch, Stop),
      PLATFORM_OP(FrisbeeFetch, Bark),      PLATFORM_OP(FrisbeeFetch, PickUp),
      PLATFORM_OP(FrisbeeFetch, GoHome),    PLATFORM_OP(FrisbeeFetch, End),
  };
  return &table;
}
