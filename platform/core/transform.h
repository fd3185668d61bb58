// Transform: an object's place in the hierarchy and its local and world position, rotation and scale. The
// world pose is cached: a change of a local pose or of the parent marks the transform and its subtree stale,
// and the next read computes it again (parents first), so reading a deep object's pose every frame costs
// one matrix product per change instead of one per ancestor per read.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/math.h"

namespace platform {

enum class Space { Self, World };

class Transform final : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Changed();
  }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    Changed();
  }
  // Euler angles in degrees (applied Z, then X, then Y), read back in [0, 360).
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Changed();
  }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 degrees);
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  void Translate(Vec3 offset, Space space = Space::Self);
  void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  // Turns the object so that its +Z points at `worldTarget`.
  void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3(0, 1, 0));
  void LookAt(const Transform& target, Vec3 worldUp = Vec3(0, 1, 0)) { LookAt(target.position(), worldUp); }

  Transform* parent() const { return parent_; }
  // Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one. nullptr makes a
  // root.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Room for `count` more children than it has, so that adding them later in play allocates nothing (a
  // seat that will carry a rider, a lane its traffic).
  void ReserveChildren(std::size_t count) { children_.reserve(children_.size() + count); }
  int GetSiblingIndex() const;
  bool IsChildOf(const Transform& ancestor) const;
  // Finds a descendant by a slash-separated path of child names ("UI Root/Camera"), inactive ones included.
  Transform* Find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class Lifecycle;
  void DetachFromParent();
  // Marks this transform's world pose and its subtree's stale. A stale transform's subtree is stale too
  // (a pose is only computed after its parent's), so the walk stops at one that already is.
  void Changed();
  // Brings the cached world pose up to date.
  void Refresh() const;

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  mutable bool stale_ = true;
  mutable Mat4 world_{1.0f};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace platform
