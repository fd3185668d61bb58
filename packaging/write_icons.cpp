// Writes the pet's face, the window's icon, as PNG files for the desktop's icon theme (run by the build):
// write_icons DIR SIZE... makes DIR/SIZE.png for each size.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/render/png.h"
#include "platform/sdl/window_icon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: write_icons DIR SIZE...\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const std::filesystem::path file = dir / (std::string(argv[i]) + ".png");
    if (size < 8 || !platform::SavePng(platform::sdl::PetFaceIcon(size), file)) {
      std::cerr << "write_icons: cannot write " << file << "\n";
      return 1;
    }
  }
}
