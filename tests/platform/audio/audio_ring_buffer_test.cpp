// The ring buffer between the engine and a sound callback: order, overflow, short reads, and a real
// producer/consumer pair.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/audio/audio_ring_buffer.h"

namespace platform {
namespace {

// The first test follows a five-slot ring step by step on one thread; the second streams a long
// count from a writer thread to a reader. Both rely on Write and Read returning how many values
// they really moved.
TEST(AudioRingBuffer, KeepsOrderAcrossTheWrapDropsOverflowAndReadsShort) {
  AudioRingBuffer ring(5);
  const float first[] = {1, 2, 3, 4};
  EXPECT_EQ(ring.Write(first), 4u);
  float out[3];
  EXPECT_EQ(ring.Read(out), 3u);
  EXPECT_EQ(out[2], 3.0f);
  const float second[] = {5, 6, 7, 8, 9};
  // One value is still unread, so four slots are free: 5 to 8 go in and 9 is dropped.
  EXPECT_EQ(ring.Write(second), 4u) << "only the room there is";
  float all[8];
  EXPECT_EQ(ring.Read(all), 5u);
  EXPECT_EQ(std::vector<float>(all, all + 5), (std::vector<float>{4, 5, 6, 7, 8}));
  ring.Write(first);
  ring.Clear();
  EXPECT_EQ(ring.available(), 0u);
}

TEST(AudioRingBuffer, AProducerAndAConsumerThreadSeeEveryValueInOrder) {
  // Whole numbers of this size are exact in a float, so the values can be compared for equality.
  constexpr int kCount = 200000;
  AudioRingBuffer ring(1024);
  std::thread producer([&] {
    float chunk[100];
    int next = 0;
    while (next < kCount) {
      int n = 0;
      for (; n < 100 && next + n < kCount; ++n) chunk[n] = static_cast<float>(next + n);
      std::size_t done = 0;
      while (done < static_cast<std::size_t>(n)) {
        // A full ring may take just part of the chunk; the rest is offered again from chunk +
        // done.
        done += ring.Write(std::span<const float>(chunk + done, static_cast<std::size_t>(n) - done));
        if (done < static_cast<std::size_t>(n)) std::this_thread::yield();
      }
      next += n;
    }
  });
  int expected = 0;
  bool inOrder = true;
  float out[77];
  while (expected < kCount) {
    const std::size_t n = ring.Read(out);
    // &= does not short-circuit, so expected advances after a mismatch too and the loop still
    // ends.
    for (std::size_t i = 0; i < n; ++i) inOrder &= out[i] == static_cast<float>(expected++);
    if (n == 0) std::this_thread::yield();
  }
  producer.join();
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(ring.available(), 0u);
}

}  // namespace
}  // namespace platform
