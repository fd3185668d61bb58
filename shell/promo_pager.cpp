// The promoted-app pager: page turns, dot tracking and its store links.
#include "shell/promo_pager.h"

#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/ui/ui_panel.h"
#include "shell/package_check.h"

// Keeps the page number, the scroll panel and the page dots of a three-page pager in step. Next
// and Previous go through TurnTo, which sets ShowTag, moves the panel and relights the dots at
// once. A drag changes only the panel's clip offset, so Update reads that each frame, turns it
// into a page here and moves the lit dot itself. ShowTag is shared by both paths and also picks
// the link DownLoad opens.
int PagerPageAt(float x) {
  if (x < 240) return 0;
  if (x > 240 && x < 700) return 1;
  if (x > 700 && x < 960) return 2;
  return -1;
}

void PromoPager::Next() {
  // 0 -> 1, 1 -> 2, 2 -> 0; from no page, the first.
  TurnTo(ShowTag == 0 ? 1 : ShowTag == 1 ? 2 : 0);
}

void PromoPager::Previous() {
  // 0 -> 2, 1 -> 0, 2 -> 1; from no page, the last.
  TurnTo(ShowTag == 1 ? 0 : ShowTag == 2 ? 1 : 2);
}

void PromoPager::TurnTo(int page) {
  ShowTag = page;
  // Page 2 gives x = 960: the panel moves to -960 and its clip offset to +960, so the clipped
  // window stays in place while the content slides. PagerPageAt(960) is -1, so Update leaves the
  // page set here alone.
  const float x = kPageWidth * static_cast<float>(page);
  Setvec = platform::Vec3(x, 0, 0);
  if (platform::UIPanel* panel = scrollViewPanel.get()) {
    panel->transform().SetLocalPosition(-Setvec);
    panel->clipOffset = platform::Vec2(x, 0);
  }
  SetDot();
}

void PromoPager::DownLoad() {
  const std::string& app = ShowTag == 0 ? PageLinks[0] : ShowTag == 1 ? PageLinks[1] : PageLinks[2];
  engine().System<platform::Services>().urls().OpenURL(StoreLink(app));
}

void PromoPager::SetDot() {
  for (int i = 0; i < static_cast<int>(ScrollBarTag.size()); ++i) {
    platform::GameObject* dot = ScrollBarTag[static_cast<std::size_t>(i)].get();
    if (!dot) continue;
    if (i == ShowTag) {
      dot->SetActive(true);
    } else if (dot->activeSelf()) {
      dot->SetActive(false);
    }
  }
}

void PromoPager::Update() {
  const platform::UIPanel* panel = scrollViewPanel.get();
  if (!panel) return;
  const int page = PagerPageAt(panel->clipOffset.x);
  if (page != -1 && page != ShowTag) {
    UpShowTag = ShowTag;
    ShowTag = page;
    if (platform::GameObject* dot = ScrollBarTag[static_cast<std::size_t>(page)].get()) dot->SetActive(true);
  }
  // Also true in the frame after TurnTo, which leaves UpShowTag behind; SetDot has already unlit
  // the old dot by then, so only the bookkeeping catches up.
  if (UpShowTag != ShowTag) {
    if (UpShowTag >= 0 && UpShowTag <= 2) {
      platform::GameObject* old = ScrollBarTag[static_cast<std::size_t>(UpShowTag)].get();
      if (old && old->activeSelf()) old->SetActive(false);
    }
    UpShowTag = ShowTag;
  }
}

const platform::OperationTable* PromoPager::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(PromoPager, Next),
      PLATFORM_OP(PromoPager, Previous),
      PLATFORM_OP(PromoPager, DownLoad),
      PLATFORM_OP(PromoPager, SetDot),
  };
  return &table;
}
