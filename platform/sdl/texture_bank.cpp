// Generating and uploading the procedural textures.
#include "platform/sdl/texture_bank.h"

#include "platform/render/procedural_texture.h"

namespace platform::sdl {

// Makes the procedural textures on the GPU and finds them by name. The first Find with a non-empty
// name runs Build, which uploads the whole set once and stores name and id pairs for Find to scan.
// Uploading and this destructor both need the GL context current.
TextureBank::~TextureBank() {
  for (const auto& [name, id] : textures_) glDeleteTextures(1, &id);
}

GLuint TextureBank::Upload(int width, int height, const unsigned char* rgba, bool repeat) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  // The minifying filter above reads mipmaps; without them the texture would be incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  return id;
}

void TextureBank::Build() {
  if (built_) return;
  built_ = true;
  // The bank keeps these views, not copies of the characters, so the names must outlive it.
  for (std::string_view name : ProceduralTextureNames()) {
    const Image image = MakeProceduralTexture(name);
    // A shadow must not wrap round into its neighbour's edge.
    textures_.emplace_back(name,
                           Upload(image.width(), image.height(), image.pixels().data(), name != "blob"));
  }
}

GLuint TextureBank::Find(std::string_view name) {
  if (name.empty()) return 0;
  Build();
  for (const auto& [known, id] : textures_) {
    if (known == name) return id;
  }
  return 0;
}

}  // namespace platform::sdl
