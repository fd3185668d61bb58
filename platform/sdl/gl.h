// The OpenGL entry points the renderer draws with: OpenGL 3.3 core through libepoxy on the desktop, WebGL2
// (OpenGL ES 3.0) through the GLES3 headers in the browser. The renderer keeps to what both have.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
