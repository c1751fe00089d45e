// The screen effects a post-processing profile may hold. Each is drawn only while `active`.
#pragma once

#include "engine/core/math/color.h"

namespace engine {

struct ToneMapping {
  enum class Mode { Neutral, ACES };
  bool active = true;
  Mode mode = Mode::ACES;
};

// Colour lift of the dark, middle and bright tones; alpha is the brightness shift.
struct ShadowsMidtonesHighlights {
  bool active = true;
  Color shadows{1, 1, 1, 0};
  Color midtones{1, 1, 1, 0};
  Color highlights{1, 1, 1, 0};
};

struct WhiteBalance {
  bool active = true;
  float temperature = 0.0f;  // -100..100, warm is positive
  float tint = 0.0f;         // -100..100, magenta is positive
};

struct SplitToning {
  bool active = true;
  Color shadows{0.5f, 0.5f, 0.5f, 1};
  Color highlights{0.5f, 0.5f, 0.5f, 1};
  float balance = 0.0f;  // -100..100
};

struct Bloom {
  bool active = true;
  float intensity = 1.0f;
  float threshold = 0.9f;  // brightness where the glow starts
  Color tint = Color::white();
};

struct Vignette {
  bool active = true;
  float intensity = 0.3f;   // 0..1
  float smoothness = 0.3f;  // 0..1
  Color color = Color::black();
};

struct MotionBlur {
  bool active = true;
  float intensity = 0.5f;  // 0..1
};

struct DepthOfField {
  bool active = true;
  float focusDistance = 10.0f;  // world units
  float aperture = 5.6f;        // f-stop: smaller blurs more
};

}  // namespace engine
