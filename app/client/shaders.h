// GLSL sources of the client's programs, without the version line (gl_program.cpp adds it).
#pragma once

namespace client::shaders {

// Lit primitives into the linear HDR scene buffer.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Additive soft particles, already facing the camera.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// One triangle covering the screen, for the post passes.
extern const char* const kFullscreenVertex;
extern const char* const kBrightFragment;     // bloom: the bright parts, blurred, a quarter of the size
extern const char* const kCompositeFragment;  // bloom, grading, tone mapping, vignette, gamma
// Widgets: shapes by signed distance, fills, and text from single-channel textures.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace client::shaders
