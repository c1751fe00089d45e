// The OpenGL entry points the client uses. We link libGL (GLVND) and take the core prototypes from
// Khronos' glcorearb.h: no loader library, and on Linux every core function is exported directly.
// Only what OpenGL ES 3.0 also has is used (no geometry shaders, no polygon modes, no GL_QUADS), so
// a port swaps this header and the shader version line (see gl_program.cpp).
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
