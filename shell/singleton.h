// Singleton<T>: finds or makes the one T component of the process, kept through scene switches. Its only use
// is the ad facade.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/reset_registry.h"

// The class name of `type` without its namespaces ("MobileAdsManager").
std::string SingletonTypeName(const std::type_info& type);

template <class T>
class Singleton : public platform::Behaviour {
 public:
  // Set by the base's destruction handler; from then on Instance refuses to make a new T.
  static inline bool applicationIsQuitting = false;

  // The one T: the one already found, else the first in the loaded scenes, else a new "(singleton) T" object
  // that survives scene switches. nullptr once applicationIsQuitting is set, or without an engine.
  static T* Instance();

  void OnDestroy() override {
    RegisterReset();
    applicationIsQuitting = true;
  }

 protected:
  static inline platform::Ref<T> _instance;
  // Recursive: T's creation handler runs inside the lock and may ask for Instance again.
  static std::recursive_mutex& _lock() {
    static std::recursive_mutex lock;
    return lock;
  }

 private:
  // Each test harness starts "a new process": forget the instance and the quitting flag.
  static void RegisterReset() {
    static const platform::ResetHook hook([] {
      _instance.reset();
      applicationIsQuitting = false;
    });
  }
};

template <class T>
T* Singleton<T>::Instance() {
  RegisterReset();
  const std::string& typeName = []() -> const std::string& {
    static const std::string name = SingletonTypeName(typeid(T));
    return name;
  }();
  if (applicationIsQuitting) {
    platform::Log::Warning("[Singleton] Instance '" + typeName +
                           "' already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }
  std::lock_guard<std::recursive_mutex> guard(_lock());
  if (T* existing = _instance.get()) return existing;
  platform::Engine* engine = platform::Engine::Current();
  if (!engine) {
    platform::Log::Error("[Singleton] No engine to look for '" + typeName + "' in");
    return nullptr;
  }
  _instance = engine->FindObjectOfType<T>();
  std::vector<T*> all;
  engine->FindObjectsOfType<T>(all);
  if (all.size() > 1) {
    platform::Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
        "the scene might fix it.");
    return _instance.get();
  }
  if (!_instance) {
    platform::GameObject& go = engine->CreateGameObject("(singleton) " + typeName);
    // The component's creation handler runs inside AddComponent, before the instance is stored.
    T* created = go.AddComponent<T>();
    _instance = created;
    engine->DontDestroyOnLoad(go);
  }
  return _instance.get();
}
