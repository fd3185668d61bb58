// PNG encoding and decoding through libspng.
#include "platform/render/png.h"

#include <spng.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/core/log.h"

namespace platform {
namespace {

// Converts between Image and PNG bytes, with the file functions layered on the in-memory ones:
// SavePng writes what EncodePng returns, and LoadPng hands a whole file to DecodePng. DecodePng
// reads the header first, because it settles the size and channel count of the Image that the
// pixels are then decoded into. Failures reported by libspng are logged and come back as an empty
// vector, false or nullopt.
constexpr std::uint32_t kMaxSide = 16384;
// Generous for text and colour-profile chunks, small enough that a hostile file cannot exhaust memory.
constexpr std::size_t kMaxChunkBytes = 64u << 20;

struct ContextDeleter {
  void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

// Returns nullopt itself so that a caller can log, fill `error` and leave in one statement.
std::optional<Image> Fail(const std::string& reason, std::string* error) {
  Log::Error("PNG decode failed: " + reason);
  if (error) *error = reason;
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
  if (image.empty()) {
    Log::Error("PNG encode failed: the image is empty");
    return {};
  }
  Context ctx(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!ctx) {
    Log::Error("PNG encode failed: out of memory");
    return {};
  }
  // Must come before encoding starts: it makes the encoder collect its output in memory for
  // spng_get_png_buffer to hand over.
  spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr ihdr{};
  ihdr.width = static_cast<std::uint32_t>(image.width());
  ihdr.height = static_cast<std::uint32_t>(image.height());
  ihdr.bit_depth = 8;
  ihdr.color_type = image.channels() == 4 ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
  int ret = spng_set_ihdr(ctx.get(), &ihdr);
  if (ret == 0) {
    // SPNG_FMT_PNG means the pixels already have the header's layout, so their byte count must
    // match its width, height and channels. The finalize flag writes the closing chunk.
    ret = spng_encode_image(ctx.get(), image.pixels().data(), image.pixels().size(), SPNG_FMT_PNG,
                            SPNG_ENCODE_FINALIZE);
  }
  if (ret != 0) {
    Log::Error(std::string("PNG encode failed: ") + spng_strerror(ret));
    return {};
  }
  std::size_t length = 0;
  void* buffer = spng_get_png_buffer(ctx.get(), &length, &ret);
  if (!buffer) {
    Log::Error(std::string("PNG encode failed: ") + spng_strerror(ret));
    return {};
  }
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  std::vector<std::uint8_t> out(bytes, bytes + length);
  // spng_get_png_buffer passes ownership to the caller, so the context's deleter does not release
  // this buffer.
  std::free(buffer);
  return out;
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.empty()) return Fail("no data", error);
  Context ctx(spng_ctx_new(0));
  if (!ctx) return Fail("out of memory", error);
  // Set before the header is read, so an oversized image fails there and no pixels are allocated
  // for it. At the limit an RGBA image takes 1 GiB.
  spng_set_image_limits(ctx.get(), kMaxSide, kMaxSide);
  spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxChunkBytes);
  int ret = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
  spng_ihdr ihdr{};
  if (ret == 0) ret = spng_get_ihdr(ctx.get(), &ihdr);
  if (ret != 0) return Fail(spng_strerror(ret), error);

  spng_trns trns{};
  // A tRNS chunk gives transparency to files whose colour type has no alpha, such as palette
  // images; spng_get_trns returns 0 only when there is one.
  const bool alpha = ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ||
                     ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
                     spng_get_trns(ctx.get(), &trns) == 0;
  const int format = alpha ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8;
  std::size_t size = 0;
  ret = spng_decoded_image_size(ctx.get(), format, &size);
  if (ret != 0) return Fail(spng_strerror(ret), error);

  Image image(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height), alpha ? 4 : 3);
  // The decoder fills `size` bytes, so the Image's storage must match exactly: 100 x 50 in RGB is
  // 15000 on both sides.
  if (image.pixels().size() != size) return Fail("unexpected decoded size", error);
  ret = spng_decode_image(ctx.get(), image.pixels().data(), size, format, alpha ? SPNG_DECODE_TRNS : 0);
  if (ret != 0) return Fail(spng_strerror(ret), error);
  return image;
}

bool SavePng(const Image& image, const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes = EncodePng(image);
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open ignores the write and stays failed, so this test covers that case
  // too.
  if (!out) {
    Log::Error("Could not write the PNG file " + path.string());
    return false;
  }
  return true;
}

std::optional<Image> LoadPng(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Could not read the PNG file " + path.string());
    return std::nullopt;
  }
  // The extra parentheses keep this from being parsed as a function declaration. An empty file
  // gives no bytes, which DecodePng rejects.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string reason;
  std::optional<Image> image = DecodePng(bytes, &reason);
  if (!image) Log::Error("Could not decode the PNG file " + path.string() + ": " + reason);
  return image;
}

}  // namespace platform
