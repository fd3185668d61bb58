// TextureBank: the procedural textures on the GPU, built once (all together, at the first look-up or when
// asked), found by the name a material gives in `mainTexture`.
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

  // Makes and uploads them unless that is done. The first mipmap a software driver makes costs it a
  // shader of its own, so this is left until the first picture is shown.
  void Build();
  // The texture of that name; 0 (draw untextured) for an empty or unknown name.
  GLuint Find(std::string_view name);

 private:
  GLuint Upload(int width, int height, const unsigned char* rgba, bool repeat);

  std::vector<std::pair<std::string_view, GLuint>> textures_;
  bool built_ = false;
};

}  // namespace platform::sdl
