// The PNG decoder on any bytes: an image whose pixel buffer matches its size, or none.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/core/log.h"
#include "platform/render/png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetEcho(false);
  platform::Log::Clear();
  const auto image = platform::DecodePng(std::span(data, size));
  if (image && image->pixels().size() != image->stride() * static_cast<std::size_t>(image->height()))
    std::abort();
  return 0;
}
