// The legacy clip player: layers and weights, backwards play, Stop, wrap modes, clip events, fading.
#include "platform/anim/animation.h"

#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// The tests drive an Animation by stepping the Harness through frames, then compare each state's
// time, weight and playing flag with worked-out values. SetUp gives the player three clips, one
// for each wrap mode used here. A clip event names its operation as a string, which is looked up
// on a behaviour of the same GameObject; Hopper appends the argument to got, so both the order and
// the number of events can be checked. The last test uses a receiver that changes the Animation
// while it is dispatching.
class Hopper : public Behaviour {
 public:
  std::vector<std::string> got;
  void Mark(std::string what) { got.push_back(what); }
  const OperationTable* Operations() const override {
    // A function-local static is built once and shared by all Hoppers, so returning its address is
    // fine. The name registered here must match the "Mark" string in the clip events.
    static const OperationTable table{PLATFORM_OP(Hopper, Mark)};
    return &table;
  }
};

std::shared_ptr<const AnimationClip> Clip(std::string name, float length, WrapMode wrap,
                                          std::vector<AnimationEvent> events = {}) {
  return std::make_shared<const AnimationClip>(
      AnimationClip{std::move(name), length, wrap, std::move(events)});
}

class AnimationTest : public ::testing::Test {
 protected:
  Harness h;
  // Members are initialised in declaration order, so the harness has to stay first, then the
  // object, then its components.
  GameObject& player = h.engine().CreateGameObject("Player");
  Animation* animation = player.AddComponent<Animation>();
  Hopper* hopper = player.AddComponent<Hopper>();

  void SetUp() override {
    // The marks sit on either side of the middle, so half a second of play passes exactly one:
    // "lift" going forwards from 0, "land" going backwards from 1.
    animation->AddClip(Clip("Move", 1, WrapMode::Once,
                            {{.time = 0.2f, .operation = "Mark", .arg = "lift"},
                             {.time = 0.8f, .operation = "Mark", .arg = "land"}}));
    animation->AddClip(
        Clip("Coin", 0.5f, WrapMode::Loop, {{.time = 0.25f, .operation = "Mark", .arg = "coin"}}));
    animation->AddClip(Clip("Victory", 2, WrapMode::ClampForever));
  }
};

TEST_F(AnimationTest, ClipsOnTwoLayersPlayTogetherWithTheirWeights) {
  animation->Play("Move");
  AnimationState* coin = (*animation)["Coin"];
  ASSERT_NE(coin, nullptr);
  // The layer has to change before Play: on the layer Move uses, starting Coin would stop Move.
  coin->layer = 1;
  animation->Play("Coin");
  coin->weight = 0.5f;
  h.Step(3);
  EXPECT_TRUE(animation->IsPlaying("Move"));
  EXPECT_TRUE(animation->IsPlaying("Coin"));
  // Weights on separate layers are not normalised against each other; they stay at 1 and 0.5
  // although the sum is 1.5.
  EXPECT_FLOAT_EQ(animation->GetState("Move")->weight, 1.0f);
  EXPECT_FLOAT_EQ(coin->weight, 0.5f);

  // Play stops the other clips of its own layer only.
  animation->Play("Victory");
  EXPECT_FALSE(animation->IsPlaying("Move"));
  EXPECT_TRUE(animation->IsPlaying("Coin"));
}

TEST_F(AnimationTest, NegativeSpeedPlaysBackwardsFromTheEnd) {
  AnimationState* move = animation->GetState("Move");
  move->speed = -1;
  animation->Play("Move");
  // With a negative speed, Play places a rewound clip at its length, before any frame has run.
  EXPECT_FLOAT_EQ(move->time, 1.0f);
  h.StepSeconds(0.5);
  // Half a second takes the time from 1 to about 0.5, past 0.8 but not 0.2. The next 0.6 s passes
  // 0.2 and runs into the start.
  EXPECT_NEAR(move->time, 0.5f, 0.01f);
  EXPECT_EQ(hopper->got, std::vector<std::string>{"land"});
  h.StepSeconds(0.6);
  EXPECT_EQ(hopper->got, (std::vector<std::string>{"land", "lift"}));
  // A clip played once stops and rewinds at its start.
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FLOAT_EQ(move->time, 0.0f);
}

TEST_F(AnimationTest, ReversingMidwayPlaysBackFromWhereItIs) {
  animation->Play("Move");
  h.StepSeconds(0.5);
  EXPECT_EQ(hopper->got, std::vector<std::string>{"lift"});
  // Changing the speed of a playing state does not restart it. From 0.5 it passes 0.2 a second
  // time, hence two "lift" marks and no "land", and 0.6 s is enough to reach the start.
  animation->GetState("Move")->speed = -1;
  h.StepSeconds(0.6);
  EXPECT_EQ(hopper->got, (std::vector<std::string>{"lift", "lift"}));
  EXPECT_FALSE(animation->IsPlaying("Move"));
}

TEST_F(AnimationTest, StopRewinds) {
  animation->Play("Move");
  animation->Play("Victory");  // same layer: Move stops and rewinds
  EXPECT_FLOAT_EQ(animation->GetState("Move")->time, 0);
  h.StepSeconds(0.5);
  animation->Stop("Victory");
  EXPECT_FALSE(animation->isPlaying());
  // Victory had run for half a second, so a time of zero can come only from Stop rewinding it.
  EXPECT_FLOAT_EQ(animation->GetState("Victory")->time, 0);

  animation->Play("Move");
  h.StepSeconds(0.5);
  // Without a name, Stop ends whatever is playing. Move was at about 0.5, and the following Play
  // must begin at 0, not resume there.
  animation->Stop();
  animation->Play("Move");
  EXPECT_FLOAT_EQ(animation->GetState("Move")->time, 0);
  EXPECT_FLOAT_EQ(animation->GetState("Move")->normalizedTime(), 0);
}

TEST_F(AnimationTest, WrapModesAtTheEndOfTheClip) {
  animation->Play("Move");
  h.StepSeconds(1.1);
  EXPECT_FALSE(animation->IsPlaying("Move"));
  EXPECT_EQ(hopper->got, (std::vector<std::string>{"lift", "land"}));

  hopper->got.clear();
  animation->Play("Coin");
  h.StepSeconds(1.1);  // 2.2 loops
  EXPECT_TRUE(animation->IsPlaying("Coin"));
  // The marks fall at 0.25 and 0.75 s; the third would be due at 1.25 s, after the 1.1 s played.
  EXPECT_EQ(hopper->got, (std::vector<std::string>{"coin", "coin"}));
  // The normalized time of a looping clip keeps its count of finished loops: 1.1 / 0.5 = 2.2, not
  // 0.2.
  EXPECT_NEAR(animation->GetState("Coin")->normalizedTime(), 2.2f, 0.05f);

  animation->Play("Victory");
  h.StepSeconds(3);
  // ClampForever still counts as playing a second after its 2 s length, where Once would have
  // stopped.
  EXPECT_TRUE(animation->IsPlaying("Victory"));
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyWhenEnabled) {
  auto& block = h.engine().CreateGameObject("Block");
  Animation* woggle = nullptr;
  {
    // The clip is assigned after AddComponent, so automatic play has to wait until the scope
    // closes. The check right after it passes without a frame being stepped.
    Engine::ConstructionScope scope(h.engine());
    woggle = block.AddComponent<Animation>();
    woggle->clip = Clip("Woggle", 0.5f, WrapMode::Loop);
  }
  EXPECT_TRUE(woggle->IsPlaying("Woggle"));
  // Assigning the clip field is enough to register the clip; AddClip was not called.
  EXPECT_EQ(woggle->GetClipCount(), 1);
  woggle->SetEnabled(false);
  const float held = woggle->GetState("Woggle")->time;
  h.Step(3);
  EXPECT_FLOAT_EQ(woggle->GetState("Woggle")->time, held);
}

TEST_F(AnimationTest, CrossFadeMovesTheWeightsAndStopsTheFadedClip) {
  animation->Play("Victory");
  animation->CrossFade("Move", 0.3f);
  h.StepSeconds(0.15);
  // Halfway through the 0.3 s fade both weights are near 0.5; the tolerance leaves room for whole
  // frames.
  EXPECT_NEAR(animation->GetState("Move")->weight, 0.5f, 0.1f);
  EXPECT_NEAR(animation->GetState("Victory")->weight, 0.5f, 0.1f);
  h.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(animation->GetState("Move")->weight, 1.0f);
  // Victory is ClampForever and would play on, so it is the finished fade that stops it.
  EXPECT_FALSE(animation->IsPlaying("Victory"));
}

TEST_F(AnimationTest, UnknownClipIsAWarning) {
  EXPECT_FALSE(animation->Play("Fly"));
  EXPECT_EQ(animation->GetState("Fly"), nullptr);
  EXPECT_TRUE(h.Logged("Animation.Play: clip 'Fly' does not exist (Player)"));
}

// Adds a pile of clips to its own Animation from an event, while the player walks its clips.
class ClipAdder : public Behaviour {
 public:
  int calls = 0;
  void AddClips() {
    ++calls;
    auto* animation = GetComponent<Animation>();
    // Two hundred additions are likely to make a growing container reallocate, so a reference or
    // iterator held across the event call would dangle.
    for (int i = 0; i < 200; ++i) {
      animation->AddClip(std::make_shared<const AnimationClip>(
          AnimationClip{"Extra" + std::to_string(i), 1, WrapMode::Once, {}}));
    }
  }
  const OperationTable* Operations() const override {
    static const OperationTable table{PLATFORM_OP(ClipAdder, AddClips)};
    return &table;
  }
};

TEST_F(AnimationTest, AnEventReceiverMayAddClipsToTheAnimationThatCallsIt) {
  GameObject& grower = h.engine().CreateGameObject("Grower");
  auto* own = grower.AddComponent<Animation>();
  auto* adder = grower.AddComponent<ClipAdder>();
  // The clip with the event comes first, so the walk has more clips to visit after it fires.
  own->AddClip(Clip("Grow", 1, WrapMode::Once, {{.time = 0.01f, .operation = "AddClips"}}));
  for (int i = 0; i < 5; ++i) own->AddClip(Clip("Idle" + std::to_string(i), 1, WrapMode::Once));
  own->Play("Grow");
  h.Step(3);
  EXPECT_EQ(adder->calls, 1);
  // One Grow, five Idle and 200 Extra clips. The event must fire once, since a second call would
  // add another 200.
  EXPECT_EQ(own->GetClipCount(), 206);
  EXPECT_TRUE(own->IsPlaying("Grow"));
}

}  // namespace
}  // namespace platform
