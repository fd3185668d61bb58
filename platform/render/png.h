// PNG encoding and decoding of Images, in memory and to files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace platform {

// The PNG bytes of `image` (8-bit RGB or RGBA); empty, with a logged error, for an empty image.
std::vector<std::uint8_t> EncodePng(const Image& image);

// Decodes 8- or 16-bit PNGs of any colour type into RGB (or RGBA when the file has transparency).
// A truncated or corrupt file is a logged error and no image; `error`, when given, receives the reason.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

bool SavePng(const Image& image, const std::filesystem::path& path);
std::optional<Image> LoadPng(const std::filesystem::path& path);

}  // namespace platform
