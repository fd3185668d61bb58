// The HideButton table.
#include "pet/action_button_rules.h"

namespace pet_rules {
namespace {

// The buttons that "Item5" and "Item12" leave on screen.
constexpr int kItem5Button = 4;
constexpr int kItem12Button = 6;

ButtonChange OnlyOne(int index, int kept) {
  return index == kept ? ButtonChange::Show : ButtonChange::Hide;
}

}  // namespace

ButtonChange HideButtonChange(std::string_view type, int index) {
  if (type == "Item5_1") return index == kItem5Button ? ButtonChange::Hide : ButtonChange::Keep;
  if (type == "Item5") return OnlyOne(index, kItem5Button);
  if (type == "Item12") return OnlyOne(index, kItem12Button);
  // "Item1" to "Item4", "Default" and anything else hide them all.
  return ButtonChange::Hide;
}

}  // namespace pet_rules
