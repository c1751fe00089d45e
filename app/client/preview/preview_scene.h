// "ClientPreview": a scene of our own for trying the client without the game: every primitive, two
// posed fighters (the right one mirrored) cycling through the pose set, a body swinging on the physics
// step, a particle fountain, and a canvas with bars, fills, portraits, labels, a slider, a button that
// steps the quality level, the joystick and a fade-in.
#pragma once

namespace preview {

inline constexpr const char* kPreviewScene = "ClientPreview";
// "PatternPreview": the painted texture patterns, drifting as a texture offset slides.
inline constexpr const char* kPatternPreviewScene = "PatternPreview";
// "PostPreview": stripes in and out of focus, a see-through pane in focus, and a lamp and a HUD badge
// blinking every frame, under a volume with motion blur and depth of field (focused this far in front
// of the camera).
inline constexpr const char* kPostPreviewScene = "PostPreview";
inline constexpr float kPostPreviewFocus = 10.0f;

void RegisterPreviewScene();

}  // namespace preview
