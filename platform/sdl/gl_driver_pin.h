// Sanitizer builds keep the OpenGL driver mapped until the process ends. The driver leaks a few hundred
// bytes that it frees nowhere; once it is unloaded the leak checker cannot name it, and so could not tell
// that leak (suppressed by library name in the tests) from one of ours.
#pragma once

namespace platform::sdl {

// Marks every loaded driver module (…/dri/*.so) as never to be unloaded. Does nothing outside sanitizer
// builds.
void PinGlDriver();

}  // namespace platform::sdl
