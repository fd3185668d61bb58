// The memory card game's controller.
#include "minigames/memory/memory_game_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "minigames/memory/card_properties.h"
#include "minigames/memory/memory_deck_shuffle.h"
#include "minigames/memory/memory_rules.h"
#include "minigames/shared/stored_int.h"
#include "pet/player_prefs_key.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/services/services.h"
#include "platform/ui/focusable.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_widget.h"
#include "shell/ad_show_result.h"
#include "shell/mini_game_exit.h"

namespace {

// Runs a memory game as a series of decks. CreateDeck clears the old table, shuffles faces and
// pairs, lays out the slots and starts DealCards; after that HandlePointer passes a tapped card to
// TurnUp, and the Flip of the second card judges the pair. EndCheck then deals the next deck, or
// ends the round when the steps run out. The coroutines outlive single frames, so each carries the
// number of its deck and quits when deck_ has moved on.
constexpr const char* kBestScoreKey = "Memory_Score";
constexpr const char* kRewardedPlacement = "rewardedVideo";
// Shadows darken the table under a card whatever their sprite.
const platform::Color kShadowTint{0, 0, 0, 0.35f};

// Writes `value` into the label's text without allocating once the text has room for it.
void ShowNumber(const platform::Ref<platform::UILabel>& label, int value) {
  platform::UILabel* l = label.get();
  if (!l) return;
  // The longest int, -2147483648, takes 11 characters, so the conversion can't run out of room.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  l->text.assign(digits, end);
}

void SetActive(const platform::Ref<platform::GameObject>& go, bool active) {
  if (platform::GameObject* g = go.get()) g->SetActive(active);
}

platform::GameObject& MakeSprite(platform::Engine& engine, const char* name, platform::Transform& parent,
                                 const platform::Sprite& sprite, int order) {
  platform::GameObject& go = engine.CreateGameObject(name, &parent);
  auto* renderer = go.AddComponent<platform::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->sortingOrder = order;
  return go;
}

}  // namespace

void MemoryGameController::Awake() {
  audio_ = gameObject().GetComponent<platform::AudioSource>();
}

void MemoryGameController::Start() {
  InitData();
}

// Used for the first round and for every restart. The totals are cleared before ShowScores prints
// them, and CreateDeck comes last because it sets the steps and begins dealing.
void MemoryGameController::InitData() {
  coin = 0;
  score = 0;
  step = 0;
  maxstep = 0;
  bestscore = minigames::ReadStoredInt(platform::Prefs::Of(engine()), kBestScoreKey, 0, 0,
                                       std::numeric_limits<int>::max());
  is_gameover = false;
  ShowPanels(true, false, false);
  ShowScores();
  CreateDeck();
}

// Replaces the table with the next deck. It is called for a new round and also from inside a Flip,
// through EndCheck, so it must leave no state behind that belongs to the old cards.
void MemoryGameController::CreateDeck() {
  const memory_rules::DeckSize next = memory_rules::NextDeck({pairCount, level_add});
  pairCount = next.pairCount;
  level_add = next.level_add;
  // Every pair needs a face of its own, so the deck shrinks to the faces there are.
  if (pairCount > static_cast<int>(spriteCardsFront.size())) {
    platform::Log::Warning("The memory deck wants " + std::to_string(pairCount) + " pairs but only " +
                           std::to_string(spriteCardsFront.size()) + " card faces are configured");
    pairCount = static_cast<int>(spriteCardsFront.size());
  }
  // Two attempts per pair: 4 pairs give 8 steps.
  step = maxstep = 2 * pairCount;
  ShowSteps();

  isDealing = true;
  isUncovering = false;
  flipping_ = 0;
  // Flips still waiting on the old deck see a different number when they resume and stop, before
  // they touch the new cards.
  ++deck_;
  if (dealing_) StopCoroutine(dealing_);
  dealing_ = {};
  for (platform::Ref<platform::GameObject>* old : {&deckParent_, &temp_}) {
    if (platform::GameObject* go = old->get()) {
      // Gone for the player at once; the engine frees it at the end of the frame.
      go->SetActive(false);
      engine().Destroy(*go);
    }
  }
  selectedCards = {};
  uncoveredCards = 0;
  cards_.clear();
  shadows_.clear();
  destinations_.clear();
  // Leaving here keeps isDealing true, so Update ignores taps on the empty table; Escape still
  // works.
  if (spriteCardsBack.empty() || pairCount <= 0) {
    platform::Log::Error("The memory game has no card backs or faces to deal");
    return;
  }

  chosenCardsBack = platform::Random::Range(0, static_cast<int>(spriteCardsBack.size()));
  std::vector<int> faces(spriteCardsFront.size());
  for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = static_cast<int>(i);
  memory_deck::Shuffle(faces);
  // The first pairCount entries of the shuffled list give distinct faces, since the list holds
  // each index once.
  chosenCardsFront.assign(faces.begin(), faces.begin() + pairCount);

  platform::Engine& e = engine();
  platform::GameObject& deckParent = e.CreateGameObject("DeckParent");
  platform::GameObject& temp = e.CreateGameObject("Temp");
  deckParent_ = deckParent;
  temp_ = temp;
  const int n = 2 * pairCount;
  const memory_rules::Layout layout = memory_rules::LayoutOf(n);
  std::vector<int> pairs(static_cast<std::size_t>(n));
  // Halving the index gives each number twice: 0, 0, 1, 1, 2, 2 for six cards. The shuffle then
  // decides which slot gets which.
  for (int c = 0; c < n; ++c) pairs[static_cast<std::size_t>(c)] = c / 2;
  memory_deck::Shuffle(pairs);

  const platform::Sprite& back = spriteCardsBack[static_cast<std::size_t>(chosenCardsBack)];
  const float w = std::round(back.pixelSize.x);
  const float h = std::round(back.pixelSize.y);
  const float pad = static_cast<float>(cardsPadding);
  platform::Vec2 boxMin(std::numeric_limits<float>::max()), boxMax(std::numeric_limits<float>::lowest());
  // The card a reader starts at: the top row's leftmost (rows count up the screen).
  std::size_t firstRead = 0;
  platform::Vec2 firstReadPlace(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
  for (int c = 0; c < n; ++c) {
    const int pair = pairs[static_cast<std::size_t>(c)];
    platform::GameObject& card = e.CreateGameObject("Card", &deckParent.transform());
    card.tag = "Card";
    card.AddComponent<platform::BoxCollider2D>()->size = {w, h};
    // The keyboard and the pad turn cards as a tap does: through the focus.
    card.AddComponent<platform::Focusable>()->priority = 1;
    auto* props = card.AddComponent<CardProperties>();
    props->Pair = pair;
    // Two look-ups: the pair number selects an entry of chosenCardsFront, and that entry is the
    // index of the sprite.
    const platform::Sprite& face =
        spriteCardsFront[static_cast<std::size_t>(chosenCardsFront[static_cast<std::size_t>(pair)])];
    // The face starts at order -1 under the back at 1, so the card lies face down. Flip changes
    // places by negating these orders.
    MakeSprite(e, "CardFront", card.transform(), face, -1).transform().SetLocalScale(platform::Vec3(1.15f));
    platform::GameObject& cardBack = MakeSprite(e, "CardBack", card.transform(), back, 1);
    if (cardBackPattern) e.Instantiate(cardBackPattern, &cardBack.transform());
    card.transform().SetPosition(dealingStartPosition);
    cards_.emplace_back(props);

    // Slots are laid out in card pixels here; the scale that fits them to the table is applied to
    // their parent after the loop.
    const platform::Vec3 place(static_cast<float>(memory_rules::ColumnOf(c, layout)) * (w + pad),
                               static_cast<float>(memory_rules::RowOf(c, layout)) * (h + pad), 0);
    platform::GameObject& destination = e.CreateGameObject("Destination", &temp.transform());
    destination.tag = "Destination";
    destination.transform().SetLocalPosition(place);
    if (place.y > firstReadPlace.y || (place.y == firstReadPlace.y && place.x < firstReadPlace.x)) {
      firstRead = static_cast<std::size_t>(c);
      firstReadPlace = {place.x, place.y};
    }
    destinations_.emplace_back(destination);

    if (shadow) {
      // The shadow is a sibling of the card, not its child, so NegateDrawOrder leaves it at -2,
      // under both sides. It is stored at the card's index, which is how ShadowOf finds it.
      platform::GameObject& s = MakeSprite(e, "CardShadow", deckParent.transform(), spriteCardShadow, -2);
      s.GetComponent<platform::SpriteRenderer>()->color = kShadowTint;
      s.tag = "CardShadow";
      s.transform().SetPosition(dealingStartPosition);
      shadows_.emplace_back(s);
    }
    boxMin = glm::min(boxMin, platform::Vec2(place.x - w, place.y - h));
    boxMax = glm::max(boxMax, platform::Vec2(place.x + w + shadowOffsetX, place.y + h + shadowOffsetY));
  }

  const platform::GameObject* table = e.Find("Table");
  const float tableWidth = table ? table->transform().localScale().x : 1.0f;
  // The scale from card pixels to world units. If boxMax.x + pad were 620, a table 6.2 wide would
  // give 0.01, and a 100-pixel card would be 1 unit wide.
  const float k = tableWidth / (boxMax.x + pad);
  const platform::Vec2 centre = (boxMin + boxMax) * 0.5f;
  // A slot ends up at k * (place - centre), which puts the middle of the box at the origin.
  temp.transform().SetLocalPosition(platform::Vec3(-k * centre, 0));
  temp.transform().SetLocalScale(platform::Vec3(k));
  // The cards hang under another parent than the slots, so it needs the same scale for them to
  // fit.
  deckParent.transform().SetLocalScale(platform::Vec3(k));
  for (const platform::Ref<CardProperties>& card : cards_) {
    card->GetComponent<platform::Focusable>()->worldSize = {k * w, k * h};
  }
  // A new deck: the focus waits for its first card as a reader sees it.
  cards_[firstRead]->GetComponent<platform::Focusable>()->TakeFocus();
  // DealCards adds the offsets to world positions, so they have to be scaled as well.
  shadOffsetX = k * shadowOffsetX;
  shadOffsetY = k * shadowOffsetY;
  dealing_ = StartCoroutine(DealCards(deck_));
}

// Sends the cards out one by one. dealTime is a rate, not a duration: at 4 a card needs a quarter
// of a second. The blend is capped at 1, so the last frame puts the card exactly on its slot.
platform::Coroutine MemoryGameController::DealCards(std::uint32_t deck) {
  const platform::Vec3 shadowShift(shadOffsetX, shadOffsetY, 0);
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    Play(soundDealCard);
    float t = 0;
    while (t < 1) {
      t += engine().time.deltaTime * dealTime;
      const float blend = std::min(t, 1.0f);
      platform::GameObject* destination = destinations_[i].get();
      CardProperties* card = cards_[i].get();
      if (!destination || !card) co_return;
      const platform::Vec3 to = destination->transform().position();
      card->transform().SetPosition(glm::mix(dealingStartPosition, to, blend));
      if (platform::GameObject* s = ShadowOf(static_cast<int>(i))) {
        s->transform().SetPosition(glm::mix(dealingStartPosition, to + shadowShift, blend));
      }
      co_await platform::NextFrame{};
      if (deck != deck_) co_return;
    }
  }
  isDealing = false;
  dealing_ = {};
}

void MemoryGameController::Update() {
  platform::Input& input = platform::Input::Of(engine());
  // Tested before the dealing and game-over checks, so the player can leave at any moment.
  if (input.GetKeyDown("escape")) {
    BackTOSelectGameScene();
    return;
  }
  if (isDealing || is_gameover) return;
  HandlePointer();
}

void MemoryGameController::HandlePointer() {
  platform::Input& input = platform::Input::Of(engine());
  const bool pressed = input.GetMouseButtonDown(0) || input.touchCount() > 0;
  // A press is refused while a card turns, while a pair is being judged or when two cards are up.
  // After an accepted press the next pass only clears isTouching.
  if (!pressed || isTouching || isUncovering || flipping_ > 0 || uncoveredCards >= 2) {
    isTouching = false;
    return;
  }
  isTouching = true;
  const platform::Camera* camera = platform::Camera::main(engine());
  if (!camera) return;
  const platform::Vec2 pointer = input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
  const platform::Ray ray = camera->ScreenPointToRay(pointer);
  const platform::RaycastHit2D hit = engine().System<platform::PhysicsWorld2D>().Raycast2D(
      platform::Vec2(ray.origin), platform::Vec2(ray.direction));
  if (!hit) return;
  CardProperties* card = hit.gameObject()->GetComponent<CardProperties>();
  // Skipping a selected card keeps one card from being tapped twice and matched with itself.
  if (card && !card->Selected && !card->Solved) TurnUp(*card);
}

// uncoveredCards doubles as the slot index, 0 for the first card and 1 for the second, so it must
// be below 2 on entry; HandlePointer sees to that.
void MemoryGameController::TurnUp(CardProperties& card) {
  const int index = IndexOf(card);
  if (index < 0) return;
  selectedCards[static_cast<std::size_t>(uncoveredCards)] = card;
  card.Selected = true;
  ++uncoveredCards;
  StartCoroutine(Flip(index, true, deck_));
}

int MemoryGameController::IndexOf(const CardProperties& card) const {
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    if (cards_[i].get() == &card) return static_cast<int>(i);
  }
  return -1;
}

// Null for an index out of range, which includes every index when shadows are turned off and the
// list is empty.
platform::GameObject* MemoryGameController::ShadowOf(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= shadows_.size()) return nullptr;
  return shadows_[static_cast<std::size_t>(index)].get();
}

// Turns -1 into 1 and 1 into -1, so the hidden side comes to the front; a second call restores the
// order.
void MemoryGameController::NegateDrawOrder(platform::Transform& child) {
  // The child's pattern or marks go with it, so the whole side changes places.
  if (auto* renderer = child.gameObject().GetComponent<platform::Renderer>()) {
    renderer->sortingOrder = -renderer->sortingOrder;
  }
  for (platform::Transform* grandchild : child.children()) NegateDrawOrder(*grandchild);
}

// Turns a card from 0 to 180 degrees for face up, or on from 180 to 360 for face down. Past the
// halfway point, at 90 or 270, it negates one child per frame, so the sides change places while
// the card is edge-on or beyond. Once two cards are up it also judges them, and it always finishes
// by running EndCheck unless the deck or a card is gone.
platform::Coroutine MemoryGameController::Flip(int index, bool faceUp, std::uint32_t deck) {
  isUncovering = true;
  // Counts running flips, including the time spent judging a pair; HandlePointer refuses taps
  // until it is 0 again.
  ++flipping_;
  const float start = faceUp ? 0.0f : 180.0f;
  Play(soundUncoverCard);
  int negated = 0;
  float t = 0;
  while (t < 1) {
    CardProperties* card = cards_[static_cast<std::size_t>(index)].get();
    if (!card) co_return;
    t += engine().time.deltaTime * uncoverTime;
    const float angle = start + 180.0f * std::min(t, 1.0f);
    card->transform().SetEulerAngles({0, angle, 0});
    if (platform::GameObject* s = ShadowOf(index)) s->transform().SetEulerAngles({0, angle, 0});
    const bool sideways = (angle >= 90 && angle < 180) || (angle >= 270 && angle < 360);
    if (sideways && negated < card->transform().childCount()) {
      NegateDrawOrder(*card->transform().GetChild(negated++));
    }
    co_await platform::NextFrame{};
    // Leaves flipping_ alone, because CreateDeck has already set it to 0 for the new deck.
    if (deck != deck_) co_return;
  }
  // A flip that took fewer frames than the card has sides still ends showing the right one.
  if (CardProperties* card = cards_[static_cast<std::size_t>(index)].get()) {
    while (negated < card->transform().childCount()) NegateDrawOrder(*card->transform().GetChild(negated++));
  }

  // Only the second card's flip gets in here: a tap is refused while the first still turns, and
  // that one ends with the count at 1.
  if (uncoveredCards == 2) {
    CardProperties* first = selectedCards[0].get();
    CardProperties* second = selectedCards[1].get();
    if (!first || !second) co_return;
    if (first->Pair == second->Pair) {
      Play(soundFoundPair);
      first->Solved = true;
      second->Solved = true;
    } else {
      Play(soundNoPair);
      co_await platform::WaitForSeconds{checkPairTime};
      // first and second are plain pointers to cards of this deck. A new deck destroys those, so
      // this test has to come before they are used again.
      if (deck != deck_) co_return;
      // Both flips wait at least one frame, and uncoveredCards is cleared below in the meantime,
      // so they don't judge the pair a second time.
      StartCoroutine(Flip(IndexOf(*first), false, deck));
      StartCoroutine(Flip(IndexOf(*second), false, deck));
    }
    first->Selected = false;
    second->Selected = false;
    selectedCards = {};
    uncoveredCards = 0;
    // A match costs a step as well: a flawless game with 4 pairs uses 4 of its 8.
    --step;
    ShowSteps();
    co_await platform::WaitForSeconds{0.1f};
    if (deck != deck_) co_return;
  }
  // Has to come before EndCheck, which may deal a new deck and reset the counter to 0; a later
  // decrement would take it to -1.
  --flipping_;
  EndCheck();
  isUncovering = false;
}

// Solved is tested first, so finding the last pair with the last step still wins. The empty check
// is needed because all_of is true for an empty list.
void MemoryGameController::EndCheck() {
  const bool solved = !cards_.empty() && std::all_of(cards_.begin(), cards_.end(),
                                                     [](const auto& card) { return card && card->Solved; });
  if (solved) {
    coin += memory_rules::CoinsFor(pairCount);
    score += memory_rules::ScoreFor(pairCount, maxstep, step);
    if (score > bestscore) {
      bestscore = score;
      platform::Prefs::Of(engine()).SetInt(kBestScoreKey, bestscore);
    }
    ShowScores();
    // coin, score and bestscore carry over to the next deck; only InitData starts them afresh.
    CreateDeck();
  } else if (step <= 0 && !is_gameover) {
    GameOver();
  }
}

// Opens the continue offer, not the game-over panel, and is_gameover makes Update ignore the cards
// meanwhile.
void MemoryGameController::GameOver() {
  is_gameover = true;
  ShowPanels(false, false, true);
  PlayerPrefsKey::AddGameCoins(coin);
}

void MemoryGameController::RestartGame() {
  InitData();
}

void MemoryGameController::BackTOSelectGameScene() {
  MiniGameExit(engine()).ShowAd().ToHubNow();
}

void MemoryGameController::ShowRewardedAd() {
  platform::VideoAdService& video = engine().System<platform::Services>().videoAds();
  // With no video ready nothing changes: the offer stays open and can still be declined.
  if (!video.IsReady(kRewardedPlacement)) return;
  // The callback holds a Ref instead of this, as the controller may be gone by the time the video
  // ends.
  video.Show(kRewardedPlacement,
             [self = platform::Ref<MemoryGameController>(this)](platform::ShowResult result) {
               if (MemoryGameController* controller = self.get()) controller->OnRewardedResult(result);
             });
}

// An accepted result refills the steps and returns to the same deck, with the pairs found so far
// still solved. Otherwise the offer stays on screen.
void MemoryGameController::OnRewardedResult(platform::ShowResult result) {
  if (!LogShowResult(result)) return;
  is_gameover = false;
  step = maxstep;
  ShowSteps();
  ShowPanels(true, false, false);
}

// Declining leaves is_gameover set, so the cards stay locked until RestartGame goes through
// InitData.
void MemoryGameController::CloseGameAds() {
  ShowPanels(false, true, false);
  ShowNumber(label_youscore, score);
  ShowNumber(label_youcoin, coin);
}

// The arguments run main, over, ads, and each call in this class sets exactly one of them to true.
void MemoryGameController::ShowPanels(bool main, bool over, bool ads) {
  SetActive(gamemain, main);
  SetActive(gameover, over);
  SetActive(gameads, ads);
}

void MemoryGameController::ShowSteps() {
  ShowNumber(label_step, step);
  if (platform::UISlider* slider = slider_step.get()) {
    // 6 of 8 steps left fill the bar to 0.75. The test avoids dividing by zero when there are no
    // faces to deal.
    slider->SetValue(maxstep > 0 ? static_cast<float>(step) / static_cast<float>(maxstep) : 0.0f);
  }
}

void MemoryGameController::ShowScores() {
  ShowNumber(label_socre, score);
  ShowNumber(label_bestscore, bestscore);
  ShowNumber(label_coin, coin);
}

void MemoryGameController::Play(const std::shared_ptr<platform::AudioClip>& clip) {
  platform::AudioSource* source = audio_.get();
  if (clip && source) source->PlayOneShot(clip);
}

// The names the scene's buttons call. Renaming one of these methods means changing the strings in
// the scene as well.
const platform::OperationTable* MemoryGameController::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(MemoryGameController, RestartGame),
                                              PLATFORM_OP(MemoryGameController, BackTOSelectGameScene),
                                              PLATFORM_OP(MemoryGameController, ShowRewardedAd),
                                              PLATFORM_OP(MemoryGameController, CloseGameAds)};
  return &table;
}
