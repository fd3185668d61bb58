// Package checks routed to their asker, and store links.
#include "shell/package_check.h"

#include "platform/core/engine.h"
#include "platform/services/services.h"

namespace {

// Sends package checks through a result list shared by the whole engine and passes on only the
// answers about the package asked for.
platform::CallbackList<const platform::PackageCheckResult&>& Answers(platform::Behaviour& owner) {
  return owner.engine().System<platform::Services>().native().packageChecked();
}

}  // namespace

void PackageCheck::Ask(platform::Behaviour& owner, std::string_view package, Handler handler) {
  // One question at a time: asking again drops the previous handler, even if its answer is still
  // due.
  Unregister();
  owner_ = &owner;
  // The name is copied into the handler because the view may be gone when the answer arrives.
  handle_ = Answers(owner).Add(owner, [asked = std::string(package), handler = std::move(handler)](
                                          const platform::PackageCheckResult& result) {
    if (result.package == asked) handler(result);
  });
  owner.engine().System<platform::Services>().native().IsInstalled(package);
}

void PackageCheck::Unregister() {
  // An owner that is gone took its registration with it.
  if (platform::Behaviour* owner = owner_.get(); owner && handle_) Answers(*owner).Remove(handle_);
  handle_ = {};
  owner_.reset();
}

std::string StoreLink(std::string_view package) {
  return "market://details?id=" + std::string(package);
}
