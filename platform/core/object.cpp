// Object identity and the anchor that Refs watch.
#include "platform/core/object.h"

namespace platform {
namespace {
std::int64_t nextId = 1;
}

Object::Object() : anchor_(std::make_shared<detail::Anchor>()), id_(nextId++) {
  anchor_->target = this;
}

Object::~Object() {
  anchor_->target = nullptr;
}

}  // namespace platform
