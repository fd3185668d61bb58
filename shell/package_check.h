// PackageCheck: one "is this app installed?" question to the native utility, whose answers reach only the
// asker. The utility tells every registered handler about every answer; a handler here hears only the
// answers about the package it asked for, so one promoted-app button never takes another app's answer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/object.h"
#include "platform/services/native_utility.h"

class PackageCheck {
 public:
  using Handler = std::function<void(const platform::PackageCheckResult&)>;

  // Registers `handler` for the answers about `package`, then asks. The registration lasts until Unregister
  // (or until `owner` is destroyed); a registration this check made before is dropped first.
  void Ask(platform::Behaviour& owner, std::string_view package, Handler handler);
  void Unregister();
  bool registered() const { return static_cast<bool>(handle_); }

 private:
  platform::Ref<platform::Behaviour> owner_;
  platform::CallbackHandle handle_;
};

// The store page of `package`: "market://details?id=" + package.
std::string StoreLink(std::string_view package);
