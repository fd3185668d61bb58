// NativeUtility: the phone-side helpers the game uses: is another app installed, start it, and the share
// sheet.
#pragma once

#include <string_view>

#include "platform/core/callback_list.h"

namespace platform {

struct PackageCheckResult {
  std::string_view package;
  bool installed;
};

class NativeUtility {
 public:
  virtual ~NativeUtility() = default;

  // Each answer of IsInstalled goes to every handler registered when it is delivered (the handlers are not
  // told apart by what they asked).
  virtual CallbackList<const PackageCheckResult&>& packageChecked() = 0;
  virtual void IsInstalled(std::string_view package) = 0;
  virtual void StartApp(std::string_view package) = 0;
  // `imagePath` empty: text only.
  virtual void Share(std::string_view title, std::string_view message, std::string_view imagePath) = 0;
};

}  // namespace platform
