// The 2D queries: oriented rectangles against points and rays, nearest first, topmost on ties.
#include "platform/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/math/vector.h"

namespace platform {
namespace {

// A collider's rectangle in world space, rebuilt from its Transform for each query so that moves
// need no notification. The two axes are perpendicular unit vectors and `half` is never negative,
// which Contains and Enter rely on.
struct WorldBox {
  Vec2 center;
  Vec2 axisX, axisY;
  Vec2 half;
  float z;
};

WorldBox BoxOf(const BoxCollider2D& c) {
  const Transform& t = c.transform();
  const Vec3 p = t.position();
  const Vec3 s = t.lossyScale();
  WorldBox box;
  box.axisX = Normalized(Vec2(t.rotation() * Vec3(1, 0, 0)));
  // Local X turned onto world Z leaves nothing in the XY plane; the box then counts as unrotated.
  if (box.axisX == Vec2(0)) box.axisX = Vec2(1, 0);
  // Derived from axisX rather than from the rotation, so the box stays a true rectangle when its
  // object is tilted out of the plane.
  box.axisY = Vec2(-box.axisX.y, box.axisX.x);
  const Vec2 off = c.offset * Vec2(s);
  box.center = Vec2(p) + box.axisX * off.x + box.axisY * off.y;
  // A mirrored object has a negative scale: size 2 at scale -3 must give a half extent of 3, not
  // -3.
  box.half = glm::abs(c.size * Vec2(s)) * 0.5f;
  box.z = p.z;
  return box;
}

// The point in the box's own axes.
Vec2 Local(const WorldBox& box, Vec2 point) {
  const Vec2 d = point - box.center;
  return Vec2(glm::dot(d, box.axisX), glm::dot(d, box.axisY));
}

// Points exactly on an edge count as inside.
bool Contains(const WorldBox& box, Vec2 point) {
  const Vec2 l = Local(box, point);
  return std::abs(l.x) <= box.half.x && std::abs(l.y) <= box.half.y;
}

// Where a ray from outside enters the box (slab test); false when it misses it.
bool Enter(const WorldBox& box, Vec2 origin, Vec2 direction, float& t, Vec2& normal) {
  const Vec2 o = Local(box, origin);
  const Vec2 d(glm::dot(direction, box.axisX), glm::dot(direction, box.axisY));
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int axis = 0;
  float side = 0;
  for (int i = 0; i < 2; ++i) {
    // A ray parallel to this pair of edges never crosses them: it misses if it starts outside
    // them, otherwise they set no limit. This also avoids dividing by almost zero.
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > box.half[i]) return false;
      continue;
    }
    const float t1 = (-box.half[i] - o[i]) / d[i];
    const float t2 = (box.half[i] - o[i]) / d[i];
    const float enter = std::min(t1, t2);
    if (enter > tNear) {
      tNear = enter;
      axis = i;
      // The normal faces against the ray, so moving towards +axis means entering through the
      // negative side.
      side = d[i] > 0 ? -1.0f : 1.0f;
    }
    tFar = std::min(tFar, std::max(t1, t2));
  }
  // With half extents (1, 1), a ray from (-3, 0) along +X gets tNear 2 and tFar 4 and enters at 2.
  // A negative tNear means the box lies behind or around the origin.
  if (tNear > tFar || tNear < 0) return false;
  t = tNear;
  normal = (axis == 0 ? box.axisX : box.axisY) * side;
  return true;
}

bool OnMask(const BoxCollider2D& c, int layerMask) {
  const int layer = c.gameObject().layer;
  // The range test comes first because shifting by a negative count or by 32 and more is
  // undefined.
  return layer >= 0 && layer < 32 && (layerMask & static_cast<int>(1u << layer)) != 0;
}

}  // namespace

void BoxCollider2D::OnEnable() {
  engine().System<PhysicsWorld2D>().Add(*this);
}

void BoxCollider2D::OnDisable() {
  engine().System<PhysicsWorld2D>().Remove(*this);
}

void PhysicsWorld2D::Add(BoxCollider2D& c) {
  // slot_ is the collider's index in colliders_, negative while it is not listed, so a repeated
  // Add does nothing.
  if (c.slot_ >= 0) return;
  c.slot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
}

void PhysicsWorld2D::Remove(BoxCollider2D& c) {
  if (c.slot_ < 0) return;
  const auto slot = static_cast<std::size_t>(c.slot_);
  // The last collider fills the gap, which keeps removal constant time but changes the list order.
  // slot_ is cleared last because `c` may itself be the last one.
  colliders_[slot] = colliders_.back();
  colliders_[slot]->slot_ = static_cast<int>(slot);
  colliders_.pop_back();
  c.slot_ = -1;
}

BoxCollider2D* PhysicsWorld2D::OverlapPoint2D(Vec2 point, int layerMask) const {
  BoxCollider2D* best = nullptr;
  float bestZ = 0;
  for (BoxCollider2D* c : colliders_) {
    if (!OnMask(*c, layerMask)) continue;
    const WorldBox box = BoxOf(*c);
    if (!Contains(box, point)) continue;
    // On equal z the collider earlier in the list stays, and Remove can change that order.
    if (!best || box.z < bestZ) {
      best = c;
      bestZ = box.z;
    }
  }
  return best;
}

RaycastHit2D PhysicsWorld2D::Raycast2D(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
  RaycastHit2D hit;
  const Vec2 dir = Normalized(direction);
  if (dir == Vec2(0)) {
    hit.collider = OverlapPoint2D(origin, layerMask);
    hit.point = origin;
    return hit;
  }
  // Written as a negation so that a NaN distance also returns no hit.
  if (!(distance >= 0)) return hit;
  float bestZ = 0;
  for (BoxCollider2D* c : colliders_) {
    if (!OnMask(*c, layerMask)) continue;
    const WorldBox box = BoxOf(*c);
    float t = 0;
    Vec2 normal(0);
    if (Contains(box, origin)) {
      normal = -dir;
    } else if (!Enter(box, origin, dir, t, normal) || t > distance) {
      continue;
    }
    // Boxes holding the origin all have t = 0, so z alone decides between them.
    if (hit.collider && (t > hit.distance || (t == hit.distance && box.z >= bestZ))) continue;
    hit.collider = c;
    hit.distance = t;
    hit.normal = normal;
    bestZ = box.z;
  }
  if (hit.collider) {
    hit.point = origin + dir * hit.distance;
    // A hit at 2.5 on a ray of length 10 gives 0.25; the test for zero length prevents 0 / 0.
    hit.fraction = std::isinf(distance) || distance <= 0 ? 0.0f : hit.distance / distance;
  }
  return hit;
}

}  // namespace platform
