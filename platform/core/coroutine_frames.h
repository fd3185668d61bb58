// Where coroutine frames live: behaviours start coroutines on events during play (a pickup, a hit), so
// frames are recycled by size instead of coming from the heap each time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::coroutine_frames {

// A frame of at least `size` bytes, aligned for any coroutine (16 bytes); from the recycled ones when one of
// its size class is free.
void* Take(std::size_t size);
// Gives back a frame Take returned for `size`.
void Give(void* frame, std::size_t size) noexcept;
// Frames taken from the heap since the process started (recycled ones not counted).
std::uint64_t HeapTakes();

}  // namespace platform::coroutine_frames
