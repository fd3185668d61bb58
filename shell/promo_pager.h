// PromoPager: the three-page full-screen pager of promoted apps. Next and Previous turn the pages;
// the user may also drag them, and the page dots follow the scroll panel's clip offset every frame.
#pragma once

#include <array>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

namespace platform {
class UIPanel;
}

class PromoPager : public platform::Behaviour {
 public:
  // Each page is this many units wide.
  static constexpr float kPageWidth = 480;

  // Configuration: the lit page dots, one per page (active = lit).
  std::array<platform::Ref<platform::GameObject>, 3> ScrollBarTag;
  // The current page 0 to 2; -1 before the first page is known.
  int ShowTag = -1;
  // The page whose dot was lit last.
  int UpShowTag = -1;
  // The horizontally scrolling panel that holds the pages.
  platform::Ref<platform::UIPanel> scrollViewPanel;
  // Scratch vector for the page offset.
  platform::Vec3 Setvec{0, 0, 0};
  // Configuration: the app of each page.
  std::array<std::string, 3> PageLinks;

  void Update() override;
  const platform::OperationTable* Operations() const override;

  void Next();
  void Previous();
  // Opens the store page of the current page's app (the third before any page is known).
  void DownLoad();
  // Lights the dot of ShowTag and unlights every other lit dot.
  void SetDot();

 private:
  void TurnTo(int page);
};

// The page a clip offset `x` shows: 0 below 240, 1 between 240 and 700, 2 between 700 and 960; -1 at
// exactly 240 or 700 and from 960 on, where the page stays as it is.
int PagerPageAt(float x);
