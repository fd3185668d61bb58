// The in-app request record's answer.
#include "platform/services/ad_service.h"

#include "platform/core/log.h"

namespace platform {

void InAppRequest::Resolve(bool success) {
  if (resolved_) {
    Log::Warning("An in-app request was answered twice; the first answer stands");
    return;
  }
  resolved_ = true;
  success_ = success;
}

}  // namespace platform
