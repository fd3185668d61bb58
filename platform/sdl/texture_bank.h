// TextureBank: the procedural textures on the GPU, built once when the renderer starts, found by the name a
// material gives in `mainTexture`.
#pragma once

#include "platform/sdl/gl.h"

#include <string_view>
#include <utility>
#include <vector>

namespace platform::sdl {

class TextureBank {
 public:
  TextureBank() = default;
  ~TextureBank();
  TextureBank(const TextureBank&) = delete;
  TextureBank& operator=(const TextureBank&) = delete;

  void Init();
  // The texture of that name; 0 (draw untextured) for an empty or unknown name.
  GLuint Find(std::string_view name) const;

 private:
  GLuint Upload(int width, int height, const unsigned char* rgba, bool repeat);

  std::vector<std::pair<std::string_view, GLuint>> textures_;
};

}  // namespace platform::sdl
