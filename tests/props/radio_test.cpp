// The radio with its clock, the socket appliance and the pausable prop of the gift show.
#include "props/item_radio.h"

#include "house/props/room_shows.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/wall_clock.h"
#include "platform/render/text_mesh.h"
#include "props/item_anim.h"
#include "props/socket_appliance.h"
#include "props/timed_prop_show.h"
#include "tests/props/play_fixture.h"

namespace {

// FormatClock is called on the class itself, so the text format is checked without loading a
// scene.
TEST(RadioClock, TwoDigitsForHourAndMinuteWithTwoSpacesBetween) {
  struct Row {
    int hour, minute;
    const char* text;
  };
  // 9 and 5 become "09  05", each number padded to two digits. 0:00 and 23:59 are the ends of the
  // day, and 12:30 needs no padding.
  for (const Row& row :
       {Row{9, 5, "09  05"}, Row{0, 0, "00  00"}, Row{23, 59, "23  59"}, Row{12, 30, "12  30"}}) {
    // EXPECT_STREQ reads up to the terminating zero, so what FormatClock returns must be
    // zero-terminated as well as hold the right characters.
    EXPECT_STREQ(ItemRadio::FormatClock(row.hour, row.minute).data(), row.text);
  }
}

// Replaces the wall clock's source for as long as the object lives. The source reads the field at
// each call, so a test moves time by assigning to `now`. It captures `this`, so the object must
// stay where it was built, and the destructor has to take the source out again or later reads
// would go through a dead pointer.
struct FixedClock {
  platform::LocalDateTime now{.hour = 9, .minute = 5};
  FixedClock() {
    platform::WallClock::SetSource([this] { return now; });
  }
  ~FixedClock() { platform::WallClock::SetSource({}); }
};

class LivingRoomRadio : public LivingRoomPlay {
 protected:
  ItemRadio* radio = nullptr;
  void SetUp() override {
    // The base loads the room and fills in the pet and the plays, so it has to run before the
    // radio can be looked up.
    LivingRoomPlay::SetUp();
    radio = h.Find("Radio")->GetComponent<ItemRadio>();
    ASSERT_NE(radio, nullptr);
  }
};

// Uses its own harness rather than the fixture, because the fixture loads the room in SetUp,
// before a FixedClock made in the test body could be in place.
TEST(RadioClockOnTheShelf, ShowsTheTimeAtStartAndUpdatesEverySecondFromOneSecondOn) {
  platform::testing::Harness h;
  FixedClock clock;
  ASSERT_TRUE(h.LoadScene("GameScene"));
  platform::TextMesh* text = h.Find("Radio")->GetComponent<ItemRadio>()->timeMesh.get();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "09  05");
  clock.now.minute = 6;
  // After 0.9 s the old minute must still show, and 0.15 s more brings the total to 1.05 s, past
  // the first update. The last wait ends at about 2.05 s, past the second.
  h.StepSeconds(0.9);
  EXPECT_EQ(text->text, "09  05");
  h.StepSeconds(0.15);
  EXPECT_EQ(text->text, "09  06");
  clock.now = {.hour = 10, .minute = 0};
  h.StepSeconds(1.0);
  EXPECT_EQ(text->text, "10  00");
}

// The pet must be making a sound of its own before the radio is tapped, or finding its source
// silent afterwards would prove nothing.
TEST_F(LivingRoomRadio, MusicCutsThePetsSoundAndHoldsTheVoiceMachineUntilTheRadioIsOff) {
  pet->ClickAniButton("1");
  h.Step();
  ASSERT_TRUE(pet->AudioSet->isPlaying());
  h.TapObject("Radio");
  EXPECT_TRUE(radio->isOn());
  EXPECT_FALSE(pet->AudioSet->isPlaying());
  EXPECT_TRUE(pet->isRadioPlaying);
  EXPECT_FALSE(pet->IsCanSpeak());
  EXPECT_EQ(voice(), RepeatStates::Stop);
  EXPECT_TRUE(radio->AudioSet->isPlaying());
  EXPECT_EQ(radio->AudioSet->group, platform::AudioGroup::Music);
  EXPECT_TRUE(radio->RadioButton->activeSelf());
  const auto& music = radio->Clips;
  // The piece is picked at run time, so the test only asks that it is one of Clips.
  EXPECT_NE(std::find(music.begin(), music.end(), radio->AudioSet->clip), music.end());
  h.StepSeconds(30);
  EXPECT_EQ(voice(), RepeatStates::Stop) << "a piece that ends leaves the radio on";

  h.TapObject("Radio");
  EXPECT_FALSE(radio->isOn());
  EXPECT_FALSE(radio->AudioSet->isPlaying());
  EXPECT_FALSE(radio->RadioButton->activeSelf());
  EXPECT_FALSE(pet->isRadioPlaying);
  EXPECT_EQ(voice(), RepeatStates::Idle);
}

TEST_F(LivingRoomRadio, WithTheMusicOnThePetDoesNotRepeatWhatItHearsAndWithItOffItDoesAgain) {
  // Feeds the microphone a level of 0.3 for the first second of the signal and silence after it,
  // and reports whether the voice machine was in Speak on any frame. It looks after every step
  // because the state may have come and gone by the end of the wait.
  auto speakFor = [&](double seconds) {
    h.microphone().SetSignal([](double t) { return t < 1.0 ? 0.3f : 0.0f; });
    bool spoke = false;
    for (double t = 0; t < seconds; t += 1.0 / 30) {
      h.Step();
      spoke = spoke || voice() == RepeatStates::Speak;
    }
    // Takes the signal away so that the next call starts from a quiet microphone.
    h.microphone().Silence();
    return spoke;
  };
  radio->ClickRadio();
  EXPECT_FALSE(speakFor(4)) << "the pet stays silent while the radio plays";
  EXPECT_EQ(voice(), RepeatStates::Stop);
  radio->ClickRadio();
  h.StepSeconds(0.5);
  EXPECT_TRUE(speakFor(5)) << "the pet listens and repeats again";
}

// Each round turns the radio on, notes the piece and turns it off, so the 24 rounds give 24 picks.
// The set keeps distinct clips, and its size matches Clips only if every piece came up. With three
// pieces and even, independent picks, one would be missed about twice in ten thousand runs.
TEST_F(LivingRoomRadio, TheRadioPicksAmongItsPieces) {
  std::set<const platform::AudioClip*> heard;
  for (int i = 0; i < 24; ++i) {
    radio->ClickRadio();
    heard.insert(radio->AudioSet->clip.get());
    radio->ClickRadio();
  }
  EXPECT_EQ(heard.size(), radio->Clips.size());
  EXPECT_GE(radio->Clips.size(), 3u);
}

// The first toggle comes through the pet's action and the second through a tap on the object. The
// tap can only switch the appliance off if both work on the same isOn.
TEST_F(LivingRoomPlay, ActionFourAndASocketTapToggleTheSameAppliance) {
  auto* appliance = h.Find("Socket")->GetComponent<SocketAppliance>();
  ASSERT_NE(appliance, nullptr);
  platform::GameObject& glow = *appliance->diantaiObj;
  pet->ClickAniButton("4");
  h.Step();
  EXPECT_TRUE(appliance->isOn);
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_EQ(appliance->socketSR->sprite.name, "socket_on");
  h.TapObject("Socket");
  EXPECT_FALSE(appliance->isOn);
  EXPECT_FALSE(glow.activeSelf());
  EXPECT_EQ(appliance->socketSR->sprite.name, "socket_off");
}

TEST_F(LivingRoomPlay, APausedPropOutlivesItsShowAndResumingDoesNotHideItAgain) {
  auto* show = h.FindObjectOfType<TimedPropShow>();
  auto* prop = h.Find("Box002")->GetComponent<ItemAnim>();
  ASSERT_TRUE(show && prop);
  pet->ClickAniButton(std::to_string(scenes::kGiftShowAction));
  h.StepSeconds(1);
  h.TapObject("Box002");
  EXPECT_TRUE(prop->isOn);
  EXPECT_EQ(prop->anim->speed, 0);
  // Counted from the tap, this wait is longer than the whole show, so a hide timer still running
  // would have fired by now.
  h.StepSeconds(show->MoveTime + 1);
  EXPECT_TRUE(show->ChildItem->activeSelf()) << "the hide timer was cancelled";
  prop->ToggleAnim();
  EXPECT_EQ(prop->anim->speed, 1);
  // A second full wait shows that resuming does not start a new hide timer. From here the prop
  // goes away only through HideChild, which also ends the show's IsMove.
  h.StepSeconds(show->MoveTime + 1);
  EXPECT_TRUE(show->ChildItem->activeSelf());
  prop->HideChild();
  EXPECT_FALSE(show->ChildItem->activeSelf());
  EXPECT_FALSE(show->IsMove);
}

}  // namespace
