// MemoryGameController: the memory card game. Builds a face-down deck at run time, deals it onto the table,
// lets the player turn two cards per attempt, keeps pairs face up and turns mismatches back. Every attempt
// costs a step; a solved deck pays and is followed by a bigger one every three decks; with no steps left a
// rewarded video may refill them, else the run ends and its coins go to the purse.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/math/types.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/video_ad_service.h"

namespace platform {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
class UILabel;
class UISlider;
}  // namespace platform

class CardProperties;

class MemoryGameController : public platform::Behaviour {
 public:
  // Configuration.
  std::vector<platform::Sprite> spriteCardsBack;
  // Fewer than 256.
  std::vector<platform::Sprite> spriteCardsFront;
  platform::Sprite spriteCardShadow;
  // Optional: drawn over every card back (a pattern); its renderers turn with the back.
  platform::Prefab cardBackPattern;
  // A flip lasts 1 / uncoverTime seconds; each dealt card flies 1 / dealTime seconds.
  float uncoverTime = 4;
  float dealTime = 4;
  // Seconds a mismatched pair stays face up.
  float checkPairTime = 0.5f;
  // In card units (the sprites' pixels).
  int cardsPadding = 4;
  bool shadow = true;
  float shadowOffsetX = 4;
  float shadowOffsetY = -4;
  std::shared_ptr<platform::AudioClip> soundDealCard, soundUncoverCard, soundFoundPair, soundNoPair;
  platform::Ref<platform::UILabel> label_socre, label_bestscore, label_coin, label_step;
  platform::Ref<platform::UISlider> slider_step;
  platform::Ref<platform::UILabel> label_youscore, label_youcoin;
  platform::Ref<platform::GameObject> gamemain, gameover, gameads;

  // State.
  int pairCount = 2;
  int level_add = 0;
  int step = 0;
  int maxstep = 0;
  int coin = 0;
  int score = 0;
  int bestscore = 0;
  int uncoveredCards = 0;
  std::array<platform::Ref<CardProperties>, 2> selectedCards;
  int chosenCardsBack = 0;
  std::vector<int> chosenCardsFront;
  platform::Vec3 dealingStartPosition{-12800, -12800, -8};
  float shadOffsetX = 0;
  float shadOffsetY = 0;
  bool isDealing = false;
  bool isUncovering = false;
  bool isTouching = false;
  bool is_gameover = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  void InitData();
  void CreateDeck();

  // Bound to the scene's buttons.
  void RestartGame();
  void BackTOSelectGameScene();
  void ShowRewardedAd();
  void CloseGameAds();

  // The cards of the deck on the table, in the order they were made.
  const std::vector<platform::Ref<CardProperties>>& cards() const { return cards_; }

 private:
  platform::Coroutine DealCards(std::uint32_t deck);
  platform::Coroutine Flip(int index, bool faceUp, std::uint32_t deck);
  int IndexOf(const CardProperties& card) const;
  void HandlePointer();
  void TurnUp(CardProperties& card);
  void EndCheck();
  void GameOver();
  void ShowPanels(bool main, bool over, bool ads);
  void ShowSteps();
  void ShowScores();
  void OnRewardedResult(platform::ShowResult result);
  void Play(const std::shared_ptr<platform::AudioClip>& clip);
  platform::GameObject* ShadowOf(int index) const;
  static void NegateDrawOrder(platform::Transform& child);

  platform::Ref<platform::AudioSource> audio_;
  platform::Ref<platform::GameObject> deckParent_, temp_;
  std::vector<platform::Ref<CardProperties>> cards_;
  std::vector<platform::Ref<platform::GameObject>> shadows_, destinations_;
  // Counts decks, so that a sequence of a replaced deck stops instead of moving the new one.
  std::uint32_t deck_ = 0;
  // Flip sequences still running: a card turning back must not be picked again mid-turn.
  int flipping_ = 0;
  platform::CoroutineHandle dealing_;
};
