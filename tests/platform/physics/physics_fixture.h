// Helpers for the physics tests: objects made with their colliders configured before they wake, and a
// behaviour that records the contact callbacks it gets.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics.h"

namespace platform::test {

// Makes an object at `position` on `layer`; `configure` adds its components before any of them wakes.
inline GameObject& Spawn(Engine& engine, std::string name, Vec3 position, int layer,
                         const std::function<void(GameObject&)>& configure) {
  Engine::ConstructionScope scope(engine);
  GameObject& go = engine.CreateGameObject(std::move(name));
  go.layer = layer;
  go.transform().SetPosition(position);
  configure(go);
  return go;
}

inline GameObject& Box(Engine& engine, std::string name, Vec3 position, Vec3 size, int layer = 0) {
  return Spawn(engine, std::move(name), position, layer,
               [&](GameObject& go) { go.AddComponent<BoxCollider>()->size = size; });
}

inline GameObject& Ball(Engine& engine, std::string name, Vec3 position, float radius, int layer = 0) {
  return Spawn(engine, std::move(name), position, layer, [&](GameObject& go) {
    go.AddComponent<SphereCollider>()->radius = radius;
    go.AddComponent<Rigidbody>();
  });
}

class ContactLog : public Behaviour {
 public:
  struct Entry {
    std::string kind;
    std::string other;
    Vec3 normal{0};
    Vec3 relativeVelocity{0};
  };
  std::vector<Entry> entries;
  // Runs after each recorded callback.
  std::function<void(ContactLog&, Collider& other)> react;

  void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
  void OnCollisionExit(const Collision& c) override { Add("exit", c); }
  void OnTriggerEnter(Collider& other) override {
    entries.push_back({"trigger", other.gameObject().name});
    if (react) react(*this, other);
  }

  int Count(std::string_view kind) const {
    int n = 0;
    for (const Entry& e : entries) n += e.kind == kind ? 1 : 0;
    return n;
  }

 private:
  void Add(const char* kind, const Collision& c) {
    entries.push_back({kind, c.gameObject().name, c.contact.normal, c.relativeVelocity});
    if (react) react(*this, *c.collider);
  }
};

inline ContactLog& Log(GameObject& go) {
  if (auto* log = go.GetComponent<ContactLog>()) return *log;
  return *go.AddComponent<ContactLog>();
}

}  // namespace platform::test
