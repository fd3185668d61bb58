// Hierarchy and pose arithmetic of Transform.
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace platform {

// Only the local pose is stored as the source of truth. World setters convert their argument into
// the parent's space, write the local field and call Changed; world readers combine the parent's
// pose with the local one, mostly through the cache that Refresh fills. A method that writes a
// local field must call Changed, or readers keep seeing the old cached pose. The parent pointer
// and the parent's child list are two ends of one link, which SetParent and DetachFromParent edit
// together.
Vec3 Transform::localEulerAngles() const {
  return EulerFromQuat(localRotation_);
}
void Transform::SetLocalEulerAngles(Vec3 degrees) {
  localRotation_ = QuatFromEuler(degrees);
  Changed();
}

void Transform::Changed() {
  if (stale_) return;
  stale_ = true;
  for (Transform* child : children_) child->Changed();
}

void Transform::Refresh() const {
  if (!stale_) return;
  // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
  Mat4 local = glm::mat4_cast(localRotation_);
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = Vec4(localPosition_, 1.0f);
  if (parent_) {
    parent_->Refresh();
    world_ = parent_->world_ * local;
    // Rotation is carried apart from the matrix, which also holds scale; normalizing keeps
    // rounding errors from growing down a deep chain.
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    // A per-axis product that ignores rotation: under a parent scaled (2, 1, 1), a child turned 90
    // degrees about Z still reports x = 2, though its x axis now lies along the parent's unscaled
    // y. Only world_ holds the exact stretch.
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  // Set after the parent's own Refresh, so an up-to-date transform has up-to-date ancestors.
  // Changed relies on that when it stops early.
  stale_ = false;
}

Mat4 Transform::localToWorldMatrix() const {
  Refresh();
  return world_;
}

// An inverse exists only while no scale axis from here to the root is zero.
Mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

// Needs just the parent's matrix, so this transform's own cache may stay stale.
Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return Vec3(parent_->localToWorldMatrix() * Vec4(localPosition_, 1.0f));
}

void Transform::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(world, 1.0f)) : world;
  Changed();
}

Quat Transform::rotation() const {
  if (!parent_) return localRotation_;
  Refresh();
  return worldRotation_;
}

void Transform::SetRotation(Quat world) {
  // Solves parent * local = world for the local rotation.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
  Changed();
}

Vec3 Transform::eulerAngles() const {
  return EulerFromQuat(rotation());
}
void Transform::SetEulerAngles(Vec3 degrees) {
  SetRotation(QuatFromEuler(degrees));
}

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Refresh();
  return worldScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::Translate(Vec3 offset, Space space) {
  // A Self offset is rotated but not scaled: (0, 0, 1) moves one world unit forward even under a
  // parent scaled by 2.
  SetPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
  Quat delta = QuatFromEuler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left.
    localRotation_ = glm::normalize(localRotation_ * delta);
    Changed();
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat q = AngleAxis(degrees, axis);
  // The offset from the pivot is turned, then added back: around (1, 0, 0), an object at (3, 0, 0)
  // turned 180 degrees about Y lands at (-1, 0, 0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
  Vec3 forward = worldTarget - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
  if (glm::dot(forward, forward) < 1e-12f) return;
  SetRotation(LookRotation(forward, worldUp));
}

// Does not mark the cache stale or keep the world pose; SetParent handles both around this call.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make root() and IsChildOf loop forever and Refresh recurse without end.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("Transform.SetParent: '" + gameObject().name +
               "' cannot become a child of its own descendant");
    return;
  }
  // A subtree being torn down keeps its shape: its objects are freed together at the end of the teardown.
  if (gameObject().deleting_) {
    Log::Error("Transform.SetParent: '" + gameObject().name + "' is being destroyed; it stays where it is");
    return;
  }
  if (parent && parent->gameObject().deleting_) {
    Log::Error("Transform.SetParent: '" + gameObject().name + "' cannot become a child of '" +
               parent->gameObject().name + "', which is being destroyed");
    return;
  }
  // Read before the link changes, since these getters go through the old parent.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    // A subtree lives in its root's scene, so a scene switch takes or keeps it whole.
    parent_->gameObject().scene().Adopt(gameObject());
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 6 under a parent of 3 becomes local 2. An axis where the parent's scale is zero
    // takes the world value, avoiding a division by zero.
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1);
    localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }
  // Covers the local-pose case, where no setter ran, and the scale written directly above.
  Changed();
  gameObject().OnParentChanged();
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("Transform.GetChild: index " + std::to_string(index) + " out of range");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

// Takes the first child matching each part and never backtracks: with two children named "A",
// "A/B" looks only under the first. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->gameObject().name == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

}  // namespace platform
