// GLSL sources of the client's programs, without the version line (gl_program.cpp adds it).
#pragma once

namespace platform::shaders {

// Lit primitives into the linear HDR scene buffer.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Additive soft particles, already facing the camera.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// One triangle covering the screen, for the post passes.
extern const char* const kFullscreenVertex;
// The post passes' fragment shaders each start with this part: precision, and how far out of focus
// the scene is at a point, from the depth buffer. Each effect is compiled in only when defined
// (MOTION_BLUR, DEPTH_OF_FIELD, BLOOM): a software renderer runs both sides of a branch, so an effect
// switched off by a uniform would still cost its texture reads.
extern const char* const kOutOfFocusFragmentPart;
extern const char* const kGatherFragment;     // a quarter of the size: the bright parts and the soft copy
extern const char* const kCompositeFragment;  // motion blur, depth of field, bloom, grading, tone mapping,
                                              // vignette, gamma
// Widgets: shapes by signed distance, fills, and text from single-channel textures.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace platform::shaders
