// A behaviour that writes its hooks into a shared trace, for lifecycle-order tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace platform::test {

class Tracer : public Behaviour {
 public:
  std::vector<std::string>* trace = nullptr;
  std::string label;

  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override {
    if (updates++ == 0) Add("Update");
  }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

  int updates = 0;

 private:
  void Add(const char* hook) {
    if (trace) trace->push_back((label.empty() ? gameObject().name : label) + "." + hook);
  }
};

}  // namespace platform::test
