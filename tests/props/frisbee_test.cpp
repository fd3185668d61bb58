// The frisbee play: the chase that follows the flying frisbee, the stops at the frisbee and at home, the
// landing rule, the drop from the mouth and the stop.
#include "props/frisbee_flight.h"

#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "tests/props/play_fixture.h"

namespace {

using platform::Vec3;

float HorizontalSquared(Vec3 a, Vec3 b) {
  return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
}

TEST_F(LivingRoomPlay, ThePetChasesTheFlyingFrisbeeAndStopsOnlyWhenItIsLowAndNear) {
  pet->ClickAniButton("12");
  h.Step();
  platform::Transform& disc = *frisbee->FrisBee;
  ASSERT_TRUE(disc.gameObject().activeSelf());
  h.Step(3);
  const Vec3 early = frisbee->SetPos;
  EXPECT_TRUE(frisbee->IsMove);
  ASSERT_TRUE(StepUntil([&] { return !frisbee->IsMove; }, 6));
  EXPECT_NE(frisbee->SetPos.z, early.z) << "the run target followed the frisbee";
  EXPECT_LE(disc.position().y, 0.5f);
  EXPECT_LE(HorizontalSquared(pet->transform().position(), pet->PlayerAgent->destination()), 2.0f);
  EXPECT_FALSE(pet->PlayerAgent->enabled());

  // Into the mouth half a second after the bow, home from the next half second.
  h.StepSeconds(0.55);
  EXPECT_FALSE(disc.gameObject().activeSelf());
  EXPECT_TRUE(frisbee->MouthFrisBee->activeSelf());
  h.StepSeconds(0.5);
  EXPECT_TRUE(frisbee->IsFrisBeeBack);
  ASSERT_TRUE(StepUntil([&] { return !frisbee->IsMove; }, 8));
  EXPECT_LE(HorizontalSquared(pet->transform().position(), pet->PlayerPos->position()), 0.1f);

  // The dropped frisbee falls from the mouth and is gone a second later, with the play.
  EXPECT_FALSE(frisbee->MouthFrisBee->activeSelf());
  ASSERT_TRUE(disc.gameObject().activeSelf());
  const float dropped = disc.position().y;
  h.StepSeconds(0.3);
  EXPECT_LT(disc.position().y, dropped);
  h.StepSeconds(0.75);
  EXPECT_FALSE(disc.gameObject().activeSelf());
  EXPECT_FALSE(pet->isMove);
  EXPECT_EQ(voice(), RepeatStates::Idle);
  EXPECT_TRUE(Shown("MainPanel"));
}

TEST_F(LivingRoomPlay, StoppingTheFrisbeePlayCancelsItsStepsAndHidesBothFrisbees) {
  pet->ClickAniButton("12");
  h.Step();
  ASSERT_TRUE(StepUntil([&] { return !frisbee->IsMove; }, 6));
  dispatcher->SetEnabled(false);
  h.StepSeconds(1.5);
  EXPECT_FALSE(frisbee->MouthFrisBee->activeSelf()) << "the pickup was cancelled";
  EXPECT_FALSE(frisbee->FrisBee->gameObject().activeSelf());
  EXPECT_FALSE(frisbee->IsFrisBeeBack);
  EXPECT_FALSE(pet->isMove);
}

// A frisbee over a box on a layer of its own and a floor on "MoveLand".
class FrisbeeLanding : public ::testing::Test {
 protected:
  platform::testing::Harness h;
  FrisbeeFlight* move = nullptr;
  platform::Rigidbody* body = nullptr;

  void SetUp() override {
    ASSERT_TRUE(h.LoadScene("GameScene"));
    platform::Engine& e = h.engine();
    platform::GameObject& crate = e.CreateGameObject("Crate");
    crate.transform().SetPosition({10, 0.5f, 10});
    crate.AddComponent<platform::BoxCollider>()->size = {2, 1, 2};
    platform::GameObject& disc = e.CreateGameObject("Disc");
    disc.AddComponent<platform::BoxCollider>()->size = {0.36f, 0.05f, 0.36f};
    body = disc.AddComponent<platform::Rigidbody>();
    move = disc.AddComponent<FrisbeeFlight>();
    move->FrisBeeRigid = body;
    move->FrisBeePos = {10, 1.3f, 10};
    move->force = 0;
    h.Step();
  }
};

TEST_F(FrisbeeLanding, ACollisionOffTheFloorLeavesItFlyingAndTheFloorStopsIt) {
  move->StartMove();
  h.StepSeconds(0.6);
  EXPECT_TRUE(move->IsMove) << "the crate is not the floor";
  EXPECT_FALSE(body->isKinematic);
  move->transform().SetPosition({5, 0.5f, 0});
  body->SetVelocity({0, -2, 0});
  h.StepSeconds(0.6);
  EXPECT_FALSE(move->IsMove);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(body->velocity(), Vec3(0, 0, 0));
}

TEST_F(FrisbeeLanding, DisablingTheFrisbeeCancelsItsPendingPush) {
  move->StartMove();
  move->gameObject().SetActive(false);
  EXPECT_FALSE(move->IsMove);
  EXPECT_FALSE(move->IsInvoking("AddForce2"));
}

}  // namespace
