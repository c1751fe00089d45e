// AnimationEvent: a call by name that a state's clip makes when its playhead crosses the event's time.
#pragma once

#include <string>

namespace engine {

enum class AnimationEventKind { None, Int, Float };

struct AnimationEvent {
  std::string functionName;
  AnimationEventKind kind = AnimationEventKind::None;
  int intParameter = 0;
  float floatParameter = 0.0f;
  float time = 0.0f;  // seconds into the clip
};

}  // namespace engine
