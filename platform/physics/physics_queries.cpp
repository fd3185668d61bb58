// Ray tests of PhysicsWorld: layer masks, trigger filtering, one-sided planes, and no hits from inside a
// shape.
#include <algorithm>
#include <cmath>

#include "platform/math/vector.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {
namespace {

using detail::EntryOf;
using detail::FromBt;
using detail::PhysicsEntry;
using detail::ToBt;

// Filters candidates by layer and trigger flag, and rejects hits that face away from the ray: those come from
// a ray that starts inside the shape, or from under a plane.
struct LayerRay : btCollisionWorld::RayResultCallback {
  LayerRay(Vec3 direction, int layerMask, bool hitTriggers)
      : direction(direction), layerMask(layerMask), hitTriggers(hitTriggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(proxy->m_collisionFilterGroup & layerMask)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return hitTriggers || object->hasContactResponse();
  }

  // The world normal of an acceptable hit, or zero.
  Vec3 Accept(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) const {
    const btCollisionObject* object = r.m_collisionObject;
    const btVector3 n =
        normalInWorldSpace ? r.m_hitNormalLocal : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const Vec3 normal = Normalized(FromBt(n));
    if (r.m_hitFraction <= 0 || glm::dot(normal, direction) >= 0) return Vec3(0);
    const PhysicsEntry* e = EntryOf(object);
    if (e && e->shapeDesc.kind == ColliderShape::Kind::Slab) {
      const Vec3 up = FromBt(object->getWorldTransform().getBasis().getColumn(1));
      if (glm::dot(normal, up) < 0.5f) return Vec3(0);
    }
    return normal;
  }

  Vec3 direction;
  int layerMask;
  bool hitTriggers;
};

struct ClosestRay final : LayerRay {
  using LayerRay::LayerRay;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const Vec3 n = Accept(r, normalInWorldSpace);
    if (n == Vec3(0)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = n;
    return r.m_hitFraction;
  }
  Vec3 normal{0};
};

struct AllRay final : LayerRay {
  AllRay(const Ray& ray, float length, int layerMask, bool hitTriggers, std::vector<RaycastHit>& hits)
      : LayerRay(ray.direction, layerMask, hitTriggers), ray(ray), length(length), hits(hits) {}
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const Vec3 n = Accept(r, normalInWorldSpace);
    const PhysicsEntry* e = EntryOf(r.m_collisionObject);
    if (n == Vec3(0) || !e || !e->collider) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    const float distance = r.m_hitFraction * length;
    hits.push_back(RaycastHit{ray.GetPoint(distance), n, distance, e->collider});
    // Keep going: every object along the ray counts.
    return m_closestHitFraction;
  }
  const Ray& ray;
  float length;
  std::vector<RaycastHit>& hits;
};

// The ray with a unit direction and its usable length; false when there is nothing to test.
bool Prepare(const Ray& in, float maxDistance, Ray& out, float& length) {
  out.origin = in.origin;
  out.direction = Normalized(in.direction);
  length = std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
  return out.direction != Vec3(0) && length > 0;  // also false for a NaN distance
}

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
                           QueryTriggerInteraction triggers) {
  hit = RaycastHit{};
  Ray r;
  float length = 0;
  if (!Prepare(ray, maxDistance, r, length)) return false;
  impl_->PrepareQuery();
  const btVector3 from = ToBt(r.origin);
  const btVector3 to = ToBt(r.GetPoint(length));
  ClosestRay callback(r.direction, layerMask, triggers == QueryTriggerInteraction::Collide);
  impl_->world->rayTest(from, to, callback);
  if (!callback.hasHit()) return false;
  const PhysicsEntry* e = EntryOf(callback.m_collisionObject);
  if (!e || !e->collider) return false;
  hit.distance = callback.m_closestHitFraction * length;
  hit.point = r.GetPoint(hit.distance);
  hit.normal = callback.normal;
  hit.collider = e->collider;
  return true;
}

int PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& hits,
                             QueryTriggerInteraction triggers) {
  hits.clear();
  Ray r;
  float length = 0;
  if (!Prepare(ray, maxDistance, r, length)) return 0;
  impl_->PrepareQuery();
  AllRay callback(r, length, layerMask, triggers == QueryTriggerInteraction::Collide, hits);
  impl_->world->rayTest(ToBt(r.origin), ToBt(r.GetPoint(length)), callback);
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return static_cast<int>(hits.size());
}

}  // namespace platform
