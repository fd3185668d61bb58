// PhysicsWorld's contacts: which pairs may form, the step's touching pairs turned into enter and exit
// events, and their delivery to behaviours.
#include "platform/physics/collision.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {
namespace {

using detail::EntryOf;
using detail::FromBt;
using detail::PhysicsEntry;

}  // namespace

// Both directions must agree: each proxy's group has to be in the other's mask, so a parked
// object, which has neither, pairs with nothing. Colliders of the same GameObject never pair, nor
// does an object without an entry.
bool LayerPairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask)) return false;
  if (!(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) return false;
  const PhysicsEntry* a = EntryOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const PhysicsEntry* b = EntryOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  return a && b && a->owner != b->owner;
}

// Runs after the simulation step. Each touching manifold becomes one pair, the tracker compares
// these with the previous step's, and the differences are queued in `events` for Deliver.
void PhysicsWorld::Impl::CollectContacts() {
  contacts.Begin();
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    // Bullet can keep a manifold while only the bounds overlap; without points the shapes are not
    // touching.
    if (count == 0) continue;
    const PhysicsEntry* ea = EntryOf(m->getBody0());
    const PhysicsEntry* eb = EntryOf(m->getBody1());
    if (!ea || !eb || !ea->collider || !eb->collider) continue;
    // The smallest distance is the deepest overlap: for 0.01, -0.03 and -0.01 the second point
    // stands for the whole pair.
    int deepest = 0;
    for (int k = 1; k < count; ++k) {
      if (m->getContactPoint(k).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = k;
    }
    const btManifoldPoint& pt = m->getContactPoint(deepest);
    ContactPair pair;
    // Bullet's body order carries no meaning here, so the serials fix which collider is `a`; the
    // normal below must then be turned to match.
    const bool aFirst = ea->collider->serial_ < eb->collider->serial_;
    pair.a = aFirst ? ea->collider : eb->collider;
    pair.b = aFirst ? eb->collider : ea->collider;
    pair.key = ContactKey(ea->collider->serial_, eb->collider->serial_);
    pair.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
    // Bullet's normal points from body 1 towards body 0.
    pair.normal = aFirst ? FromBt(pt.m_normalWorldOnB) : -FromBt(pt.m_normalWorldOnB);
    pair.separation = pt.getDistance();
    pair.trigger = ea->trigger || eb->trigger;
    contacts.Add(pair);
  }
  // End appends, so the previous step's results have to go first.
  entered.clear();
  exited.clear();
  contacts.End(entered, exited);

  events.clear();
  auto add = [this](const ContactPair& p, ContactEvent::Kind kind) {
    ContactEvent ev;
    ev.kind = kind;
    ev.a = Ref<Collider>(p.a);
    ev.b = Ref<Collider>(p.b);
    // The serials let Deliver recognise a collider whose registration changed after the event was
    // queued.
    ev.serialA = p.a->serial_;
    ev.serialB = p.b->serial_;
    ev.point = p.point;
    ev.normal = p.normal;
    ev.separation = p.separation;
    const PhysicsEntry* ea = p.a->entry_;
    const PhysicsEntry* eb = p.b->entry_;
    if (kind == ContactEvent::Kind::CollisionExit) {
      ev.relativeVelocity = (eb ? eb->velocity() : Vec3(0)) - (ea ? ea->velocity() : Vec3(0));
    } else {
      // The solver has already altered the velocities, so a dynamic body gives its speed from
      // before the step. With `a` falling at -5 onto a static `b`, the result is 0 - (-5) = 5
      // upwards.
      ev.relativeVelocity = (eb ? eb->impactVelocity() : Vec3(0)) - (ea ? ea->impactVelocity() : Vec3(0));
    }
    events.push_back(std::move(ev));
  };
  for (const ContactPair& p : entered) {
    if (p.trigger) add(p, ContactEvent::Kind::TriggerEnter);
  }
  for (const ContactPair& p : entered) {
    if (!p.trigger) add(p, ContactEvent::Kind::CollisionEnter);
  }
  // Trigger pairs that end produce no event.
  for (const ContactPair& p : exited) {
    if (!p.trigger) add(p, ContactEvent::Kind::CollisionExit);
  }
}

void PhysicsWorld::Impl::Deliver() {
  auto live = [](const Ref<Collider>& ref, std::uint32_t serial) {
    Collider* c = ref.get();
    return c && c->serial_ == serial && !c->IsDestroyRequested() && !c->gameObject().IsDestroyRequested();
  };
  // The stored normal and velocity are from `a`'s side. Flipping both for `b` makes the normal
  // point towards the receiver and the velocity be the other's relative to it.
  auto send = [](const ContactEvent& ev, Collider& receiver, Collider& other, bool flip) {
    const Collision collision{&other, ContactPoint{ev.point, flip ? -ev.normal : ev.normal, ev.separation},
                              flip ? -ev.relativeVelocity : ev.relativeVelocity};
    const auto& components = receiver.gameObject().components();
    // Behaviours added by a callback wait for the next contact.
    const std::size_t count = components.size();
    // The current size is checked as well, because a callback may shorten the list.
    for (std::size_t k = 0; k < count && k < components.size(); ++k) {
      auto* b = dynamic_cast<Behaviour*>(components[k].get());
      if (!b || b->IsDestroyRequested()) continue;
      switch (ev.kind) {
        case ContactEvent::Kind::TriggerEnter:
          b->OnTriggerEnter(other);
          break;
        case ContactEvent::Kind::CollisionEnter:
          b->OnCollisionEnter(collision);
          break;
        case ContactEvent::Kind::CollisionExit:
          b->OnCollisionExit(collision);
          break;
      }
    }
  };
  for (std::size_t i = 0; i < events.size(); ++i) {
    const ContactEvent& ev = events[i];
    if (!live(ev.a, ev.serialA) || !live(ev.b, ev.serialB)) continue;
    send(ev, *ev.a, *ev.b, false);
    // The first receiver's callbacks may have destroyed or disabled either collider, so both are
    // checked again before the second is told.
    if (!live(ev.a, ev.serialA) || !live(ev.b, ev.serialB)) continue;
    send(ev, *ev.b, *ev.a, true);
  }
  events.clear();
}

std::size_t PhysicsWorld::contactPairCount() const {
  return impl_->contacts.pairs().size();
}

}  // namespace platform
