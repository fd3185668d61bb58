// The window's icon: the pet's face, drawn in code (round plush head, ears, eyes, nose and a smile), so the
// game ships no image files.
#pragma once

#include <SDL.h>

#include "platform/render/image.h"

namespace platform::sdl {

// The face as a square RGBA picture `size` pixels wide, transparent around the head.
Image PetFaceIcon(int size);
// Gives `window` the face as its icon.
void SetPetFaceIcon(SDL_Window* window);

}  // namespace platform::sdl
