// The walk to a tapped floor point.
#include "pet/yard_walk.h"

#include "pet/pet_controller.h"
#include "pet/repeat_state_machine.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/nav/nav_mesh_agent.h"

// Runs the pet to a tapped point and reports the end of the walk to a dispatcher. StartMove
// enables the agent and sets IsMove, Update follows new taps and tests for arrival, and Stop
// undoes both before calling MoveItemEnd. The agent is switched on by StartMove and off again by
// Stop. A MoveControl that is already set is kept.
void YardWalk::Start() {
  if (MoveControl) return;
  for (const auto& component : gameObject().components()) {
    auto* behaviour = dynamic_cast<platform::Behaviour*>(component.get());
    if (behaviour && dynamic_cast<PetPlayEnd*>(behaviour)) {
      MoveControl = behaviour;
      return;
    }
  }
}

platform::Vec3 YardWalk::Target() {
  platform::Vec3 point = PlayerControl ? PlayerControl->ClickPoint : TargetPoint;
  // Stored before the height is replaced, because Update compares it with the raw ClickPoint; a
  // levelled copy could differ every frame and keep resetting the destination.
  TargetPoint = point;
  point.y = transform().position().y;
  return point;
}

void YardWalk::StartMove() {
  if (PetController* pet = PlayerControl.get()) {
    if (platform::AudioSource* voice = pet->AudioSet.get()) voice->Stop();
    if (RepeatStateMachine* repeat = pet->repeatSet.get()) repeat->SetCurrentState(RepeatStates::Stop);
  }
  if (platform::NavMeshAgent* agent = PlayerAgent.get()) {
    // Stop leaves the agent disabled and stopped, so both are reversed before a destination is
    // given.
    agent->SetEnabled(true);
    agent->isStopped = false;
    if (agent->isOnNavMesh()) agent->SetDestination(Target());
    agent->speed = kRunSpeed;
  }
  IsMove = true;
  if (PlayerAni) PlayerAni->SetBool("Run", true);
}

void YardWalk::Update() {
  if (!IsMove) return;
  platform::NavMeshAgent* agent = PlayerAgent.get();
  if (!agent) return;
  if (PlayerControl && TargetPoint != PlayerControl->ClickPoint && agent->isActiveAndEnabled())
    agent->SetDestination(Target());
  // Arrival is not judged until the path for the latest destination is ready.
  if (agent->pathPending()) return;
  const platform::Vec3 destination = agent->destination();
  platform::Vec3 at = agent->transform().position();
  // Levelling the heights leaves only horizontal distance. At the default 0.1, compared with a
  // square, the walk ends within about 0.32 units.
  at.y = destination.y;
  const platform::Vec3 d = destination - at;
  if (d.x * d.x + d.y * d.y + d.z * d.z < arriveDistance) Stop();
}

void YardWalk::Stop() {
  IsMove = false;
  if (platform::NavMeshAgent* agent = PlayerAgent.get(); agent && agent->enabled()) {
    agent->isStopped = true;
    agent->SetEnabled(false);
  }
  if (PlayerAni) PlayerAni->SetBool("Run", false);
  // Called last, so a walk started from within MoveItemEnd is not undone by the lines above.
  if (auto* dispatcher = dynamic_cast<PetPlayEnd*>(MoveControl.get())) dispatcher->MoveItemEnd();
}

const platform::OperationTable* YardWalk::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(YardWalk, StartMove),
      PLATFORM_OP(YardWalk, Stop),
  };
  return &table;
}
