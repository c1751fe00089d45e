/*
 * Works out the post-processing values to draw with from the quality level and a volume profile.
 * ActiveProfile finds the profile, and PostSettingsFor reads its effects, clamps their values and
 * fades them by the profile's weight. The quality level gates vignette, bloom, motion blur and
 * depth of field; tone mapping and colour grading apply at every level.
 */
#include "platform/view/post_settings.h"

#include <algorithm>
#include <optional>

#include "engine/core/world.h"
#include "engine/render/post_profile.h"

namespace platform {

namespace {

// The share of the last frame at full motion blur: beyond it a fast move leaves a visible double.
constexpr float kMostPreviousFrameShare = 0.3f;
// The blur is full this many world units per f-stop away from the focus (f/5.6: 56 units).
constexpr float kFocusRangePerStop = 10.0f;

// The settings `T` is drawn with: the volume's while it holds T switched on, the defaults when the
// scene has no volume at all, none otherwise.
template <class T>
std::optional<T> Drawn(const engine::PostProfile* profile, bool sceneHasProfile) {
  if (const T* effect = profile ? profile->TryGet<T>() : nullptr)
    return effect->active ? std::optional(*effect) : std::nullopt;
  if (!sceneHasProfile) return T{};
  return std::nullopt;
}

// Weight 0 gives the neutral colour, which leaves the picture unchanged, and 1 gives the authored
// one; alpha is blended as well.
engine::Color Toward(engine::Color neutral, engine::Color c, float w) {
  return {neutral.r + (c.r - neutral.r) * w, neutral.g + (c.g - neutral.g) * w,
          neutral.b + (c.b - neutral.b) * w, neutral.a + (c.a - neutral.a) * w};
}

}  // namespace

const engine::PostProfile* ActiveProfile(const engine::World&) {
  for (const engine::PostProfile* p : engine::EnabledRegistry<engine::PostProfile>::All())
    if (p->isGlobal) return p;
  return nullptr;
}

PostSettings PostSettingsFor(int qualityLevel, const engine::PostProfile* profile, bool sceneHasProfile) {
  PostSettings s;
  // Without a profile the weight is 1, so default effects are drawn at full strength.
  const float w = profile ? std::clamp(profile->weight, 0.0f, 1.0f) : 1.0f;

  const engine::ToneMapping* tone = profile ? profile->TryGet<engine::ToneMapping>() : nullptr;
  if (tone && tone->active) s.aces = tone->mode == engine::ToneMapping::Mode::ACES;

  if (qualityLevel >= 1)
    if (auto v = Drawn<engine::Vignette>(profile, sceneHasProfile)) {
      s.vignette = true;
      // The weight fades the strength only; smoothness and colour keep their authored values, so a
      // half-weighted vignette has the same shape but is fainter.
      s.vignetteIntensity = std::clamp(v->intensity, 0.0f, 1.0f) * w;
      s.vignetteSmoothness = std::clamp(v->smoothness, 0.01f, 1.0f);
      s.vignetteColor = v->color;
    }
  if (qualityLevel >= 2) {
    if (auto b = Drawn<engine::Bloom>(profile, sceneHasProfile)) {
      s.bloom = true;
      s.bloomIntensity = std::max(0.0f, b->intensity) * w;
      s.bloomThreshold = std::max(0.0f, b->threshold);
      s.bloomTint = b->tint;
    }
    if (auto m = Drawn<engine::MotionBlur>(profile, sceneHasProfile)) {
      s.motionBlur = true;
      // Intensity 0.5 at weight 1 keeps 0.3 * 0.5 = 0.15 of the previous frame.
      s.previousFrameShare = kMostPreviousFrameShare * std::clamp(m->intensity, 0.0f, 1.0f) * w;
    }
    if (auto d = Drawn<engine::DepthOfField>(profile, sceneHasProfile)) {
      s.depthOfField = true;
      s.focusDistance = d->focusDistance;
      // The floor of 0.1 on the aperture keeps the range at 1 world unit or more, never zero.
      s.focusRange = kFocusRangePerStop * std::max(0.1f, d->aperture);
      s.focusBlend = w;
    }
  }
  // Grading has no defaults of its own to draw, unlike the effects above, so without a profile it
  // stays as PostSettings starts out.
  if (!profile) return s;

  if (const auto* wb = profile->TryGet<engine::WhiteBalance>(); wb && wb->active) {
    const float t = std::clamp(wb->temperature, -100.0f, 100.0f) / 100.0f * w;
    const float m = std::clamp(wb->tint, -100.0f, 100.0f) / 100.0f * w;
    // Temperature 50 at full weight gives t = 0.5: red 1.1 and blue 0.9, a warmer picture. Tint
    // 100 lowers green to 0.85.
    s.whiteBalance = {1.0f + 0.2f * t, 1.0f - 0.15f * m, 1.0f - 0.2f * t};
  }
  if (const auto* smh = profile->TryGet<engine::ShadowsMidtonesHighlights>(); smh && smh->active) {
    const engine::Color neutral{1, 1, 1, 0};
    s.shadows = Toward(neutral, smh->shadows, w);
    s.midtones = Toward(neutral, smh->midtones, w);
    s.highlights = Toward(neutral, smh->highlights, w);
  }
  if (const auto* split = profile->TryGet<engine::SplitToning>(); split && split->active) {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    s.splitShadows = Toward(grey, split->shadows, w);
    s.splitHighlights = Toward(grey, split->highlights, w);
    // Maps -100..100 to -0.5..0.5 before weighting, so a balance of 50 at weight 1 becomes 0.25.
    s.splitBalance = std::clamp(split->balance, -100.0f, 100.0f) / 200.0f * w;
  }
  return s;
}

}  // namespace platform
