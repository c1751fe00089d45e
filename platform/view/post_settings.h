// Which screen effects a frame gets, from the quality level and the scene's post-processing volume:
//   tone mapping always (the volume's mode, else ACES);
//   vignette from quality 1; bloom, motion blur and depth of field from quality 2 — each only if the
//   volume holds it switched on, or with its default settings when the scene has no volume at all;
//   colour grading (white balance, shadows / midtones / highlights, split toning) whenever the volume
//   holds it. The volume's weight blends every effect towards none.
// Motion blur and depth of field are cheap stand-ins (post_process.h), kept mild: the moves must stay
// readable.
#pragma once

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"

namespace engine {
class PostProfile;
class World;
}  // namespace engine

namespace platform {

struct PostSettings {
  bool aces = true;  // else the neutral curve
  bool bloom = false;
  float bloomIntensity = 0.0f, bloomThreshold = 1.0f;
  engine::Color bloomTint = engine::Color::white();
  bool vignette = false;
  float vignetteIntensity = 0.0f, vignetteSmoothness = 0.3f;
  engine::Color vignetteColor = engine::Color::black();
  bool motionBlur = false;
  float previousFrameShare = 0.0f;  // how much of the last frame's picture each pixel keeps
  bool depthOfField = false;
  float focusDistance = 10.0f;            // world units in front of the camera
  float focusRange = 56.0f;               // distance from the focus at which the blur is full
  float focusBlend = 0.0f;                // 0..1, how far a fully blurred pixel goes towards its blurred copy
  engine::Vector3 whiteBalance{1, 1, 1};  // channel gains
  engine::Color shadows{1, 1, 1, 0}, midtones{1, 1, 1, 0}, highlights{1, 1, 1, 0};
  engine::Color splitShadows{0.5f, 0.5f, 0.5f, 1}, splitHighlights{0.5f, 0.5f, 0.5f, 1};
  float splitBalance = 0.0f;  // −0.5..0.5
};

PostSettings PostSettingsFor(int qualityLevel, const engine::PostProfile* profile, bool sceneHasProfile);
// The volume that applies: the first shown, enabled, global PostProfile, or nullptr.
const engine::PostProfile* ActiveProfile(const engine::World& world);

}  // namespace platform
