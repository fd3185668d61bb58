// Single-producer single-consumer ring: each side owns one counter and reads the other's with acquire order.
#include "platform/audio/audio_ring_buffer.h"

#include <algorithm>

namespace platform {

// A capacity of 0 is raised to 1, because Write and Read take their counters modulo the capacity.
AudioRingBuffer::AudioRingBuffer(std::size_t capacity)
    : data_(std::make_unique<float[]>(std::max<std::size_t>(capacity, 1))),
      capacity_(std::max<std::size_t>(capacity, 1)) {}

std::size_t AudioRingBuffer::available() const {
  return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

std::size_t AudioRingBuffer::Write(std::span<const float> data) {
  const std::size_t w = written_.load(std::memory_order_relaxed);
  // Pairs with the release store in Read: slots counted as free here have already been copied out
  // by the consumer.
  const std::size_t r = read_.load(std::memory_order_acquire);
  const std::size_t n = std::min(data.size(), capacity_ - (w - r));
  const std::size_t at = w % capacity_;
  // The copy splits at the buffer's end: with capacity 8, 14 floats written so far and 5 to add, 2
  // go to slots 6 and 7 and 3 to slots 0 to 2.
  const std::size_t first = std::min(n, capacity_ - at);
  std::copy_n(data.begin(), first, data_.get() + at);
  std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(first), n - first, data_.get());
  // Stored only after both copies, so a consumer that sees the new count also sees the floats.
  written_.store(w + n, std::memory_order_release);
  return n;
}

std::size_t AudioRingBuffer::Read(std::span<float> out) {
  const std::size_t r = read_.load(std::memory_order_relaxed);
  const std::size_t w = written_.load(std::memory_order_acquire);
  const std::size_t n = std::min(out.size(), w - r);
  const std::size_t at = r % capacity_;
  const std::size_t first = std::min(n, capacity_ - at);
  std::copy_n(data_.get() + at, first, out.begin());
  std::copy_n(data_.get(), n - first, out.begin() + static_cast<std::ptrdiff_t>(first));
  read_.store(r + n, std::memory_order_release);
  return n;
}

void AudioRingBuffer::Clear() {
  // Skips ahead by moving the consumer's own counter; the floats themselves stay until they are
  // overwritten.
  read_.store(written_.load(std::memory_order_acquire), std::memory_order_release);
}

}  // namespace platform
