// The contact pairs of one step against those of the step before: which began touching and which stopped.
// Pairs are keyed by the two colliders' serials, so a collider that leaves the world takes its pairs along.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/types.h"

namespace platform {

class Collider;

struct ContactPair {
  std::uint64_t key = 0;
  // `a` has the lower serial.
  Collider* a = nullptr;
  Collider* b = nullptr;
  Vec3 point{0, 0, 0};
  // From b towards a.
  Vec3 normal{0, 0, 0};
  float separation = 0;
  bool trigger = false;
};

inline std::uint64_t ContactKey(std::uint32_t a, std::uint32_t b) {
  return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}

class ContactTracker {
 public:
  // Room for a busy scene's pairs from the start, so steps do not grow the lists mid-play.
  static constexpr std::size_t kExpectedPairs = 1024;
  ContactTracker() {
    pairs_.reserve(kExpectedPairs);
    current_.reserve(kExpectedPairs);
  }
  void Begin() { current_.clear(); }
  void Add(const ContactPair& pair) { current_.push_back(pair); }
  // Ends the step: appends the pairs that began to `entered` and those that ended to `exited`.
  void End(std::vector<ContactPair>& entered, std::vector<ContactPair>& exited);
  // Drops every pair of the collider with that serial, without reporting an exit.
  void Forget(std::uint32_t serial);
  // The pairs touching after the last step, sorted by key.
  const std::vector<ContactPair>& pairs() const { return pairs_; }

 private:
  std::vector<ContactPair> pairs_;
  std::vector<ContactPair> current_;
};

}  // namespace platform
