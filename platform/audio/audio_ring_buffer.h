// AudioRingBuffer: a fixed-size queue of floats between one producer thread (the engine pushing mixed output,
// or a capture callback) and one consumer thread (the sound callback, or the engine). Neither side blocks or
// allocates; what does not fit is dropped and a short read is the caller's to fill with silence.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <span>

namespace platform {

class AudioRingBuffer {
 public:
  explicit AudioRingBuffer(std::size_t capacity);

  std::size_t capacity() const { return capacity_; }
  // Floats waiting to be read (exact on the consumer's side, a lower bound on the producer's).
  std::size_t available() const;
  // Producer: appends as much of `data` as fits; returns how many floats went in.
  std::size_t Write(std::span<const float> data);
  // Consumer: takes up to out.size() floats; returns how many it took.
  std::size_t Read(std::span<float> out);
  // Consumer: drops everything waiting.
  void Clear();

 private:
  std::unique_ptr<float[]> data_;
  std::size_t capacity_;
  // Counters that only grow; the slot is the counter modulo the capacity.
  std::atomic<std::size_t> written_{0};
  std::atomic<std::size_t> read_{0};
};

}  // namespace platform
